# Build time, after every target is defined.
#
# Most of compiling a command of the command line is CLI11 and JSON and the
# inline code they bring, the same for each; most of compiling a test source is
# GoogleTest's and the core's headers. A unity build compiles the sources of
# fe_cli and of the two test runners in batches, that part once per batch (a
# tenth of fe_cli's time, near half of a runner's). The sanitize preset turns
# it off: there every source compiles alone, so that one lacking an include of
# its own still fails, and the tests run as their sources were written.
#
# In a batch the sources share one translation unit, so the file-local names
# of its sources (in `namespace {`) meet: two helpers of one name do not
# compile, and a local alias or overload can even be found instead of the
# core's (a test's own `Json` over tools/file_reports.h's). Give such helpers
# distinct names, or share them through tests/support.
# (Precompiled headers are no help with GCC 12: with the standard headers
# precompiled it reports false out-of-bounds warnings about std::string inside
# them.)
option(FE_UNITY_BUILD "Compile the command line's and the test runners' sources in batches" ON)
if(FE_UNITY_BUILD)
    set_target_properties(fe_cli PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    foreach(runner fe_tests fe_ui_tests)
        if(TARGET ${runner})
            set_target_properties(${runner} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        endif()
    endforeach()
endif()

# The runners' own code (the tests and GoogleTest) needs no speed, only the
# code under test does: in the optimised presets the runners' sources compile
# at -Og, in about half the time, and the libraries they test (and the
# fixtures, and the benchmarks) keep the preset's level. (The sanitize
# preset's -O0 compiles quickest there, with its checks.)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
    foreach(runner fe_tests fe_ui_tests gtest gtest_main)
        if(TARGET ${runner})
            target_compile_options(${runner} PRIVATE -Og)
        endif()
    endforeach()
endif()
