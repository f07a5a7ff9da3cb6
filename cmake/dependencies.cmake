# Third-party libraries, all from Debian packages.
#
# Native builds use the installed packages. Cross builds must not see the
# host's /usr/include as a whole, so the two header-only libraries are staged
# into an include folder of their own, and GoogleTest is built from the
# sources of Debian's googletest package.
if(CMAKE_CROSSCOMPILING)
    set(FE_STAGED_INCLUDE ${CMAKE_BINARY_DIR}/staged-include)
    foreach(header_dir CLI nlohmann)
        if(NOT EXISTS /usr/include/${header_dir})
            message(FATAL_ERROR "/usr/include/${header_dir} is missing: run scripts/install-deps.sh")
        endif()
        file(COPY /usr/include/${header_dir} DESTINATION ${FE_STAGED_INCLUDE})
    endforeach()
    add_library(fe_header_libs INTERFACE)
    target_include_directories(fe_header_libs SYSTEM INTERFACE ${FE_STAGED_INCLUDE})
    if(FE_BUILD_TESTS)
        set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
        add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
        if(NOT TARGET GTest::gtest)  # newer googletest sources define these themselves
            add_library(GTest::gtest ALIAS gtest)
            add_library(GTest::gtest_main ALIAS gtest_main)
            add_library(GTest::gmock ALIAS gmock)
        endif()
    endif()
else()
    find_package(CLI11 CONFIG REQUIRED)
    find_package(nlohmann_json 3 REQUIRED)
    add_library(fe_header_libs INTERFACE)
    target_link_libraries(fe_header_libs INTERFACE CLI11::CLI11 nlohmann_json::nlohmann_json)
    if(FE_BUILD_TESTS OR FE_BUILD_BENCH)
        find_package(GTest REQUIRED)
    endif()
    if(FE_BUILD_BENCH)
        find_package(benchmark REQUIRED)
    endif()
endif()
