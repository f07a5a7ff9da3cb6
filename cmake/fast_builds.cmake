# Build time, after every target is defined.
#
# Most of compiling a command of the command line is CLI11 and JSON and the
# inline code they bring, the same for each; most of compiling a test source is
# GoogleTest's and the core's headers. A unity build compiles the sources of
# fe_cli and of the two test runners in batches, that part once per batch (a
# tenth of fe_cli's time, near half of a runner's).
#
# In a batch the sources share one translation unit, so the file-local names
# of its sources (in `namespace {`) meet: two helpers of one name do not
# compile, and a local alias or overload can even be found instead of the
# core's (a test's own `Json` over tools/file_reports.h's). Give such helpers
# distinct names, or share them through tests/support.
#
# The sanitize preset sets FE_SOURCES_ALONE: there the runners' sources compile
# alone, so that the tests run as their sources were written, and each of
# fe_cli's sources is also compiled alone for its syntax, so that one lacking
# an include of its own still fails.
# (Precompiled headers are no help with GCC 12: with the standard headers
# precompiled it reports false out-of-bounds warnings about std::string inside
# them.)
option(FE_SOURCES_ALONE "Compile the runners' sources alone, and check fedit's alone" OFF)

# fe_check_sources_alone(TARGET): each source of TARGET compiled alone, syntax
# only (no code, a third of the time), with TARGET's flags: a source that
# lacks an include of its own fails the build even when TARGET compiles in
# batches.
function(fe_check_sources_alone target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    # The compiler's own folders stay out, as in the target's own commands.
    list(JOIN CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES "|" implicit)
    string(REGEX REPLACE "([+.])" "\\\\\\1" implicit "${implicit}")
    set(includes "$<FILTER:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,EXCLUDE,^(${implicit})$>")
    set(stamps "")
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${source_dir}/${source}")
        endif()
        file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR} ${source})
        set(stamp ${CMAKE_BINARY_DIR}/alone/${name}.checked)
        add_custom_command(OUTPUT ${stamp}
            COMMAND ${CMAKE_CXX_COMPILER} -std=c++${CMAKE_CXX_STANDARD} -fsyntax-only
                    "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
                    "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
                    "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>"
                    -MD -MF ${stamp}.d -MT ${stamp} ${source}
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
            DEPFILE ${stamp}.d
            COMMENT "Compiling ${name} alone"
            COMMAND_EXPAND_LISTS VERBATIM)
        list(APPEND stamps ${stamp})
    endforeach()
    add_custom_target(${target}_alone ALL DEPENDS ${stamps})
endfunction()

set_target_properties(fe_cli PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
if(FE_SOURCES_ALONE)
    fe_check_sources_alone(fe_cli)
else()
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
