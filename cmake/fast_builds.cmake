# Build time, after every target is defined.
#
# Most of compiling a command of the command line or a test source is the
# headers it shares with its neighbours (CLI11, JSON, GoogleTest, the
# standard library's) and the inline code they bring: a unity build compiles
# fe_cli's and fe_tests' sources in batches of eight, that part once per
# batch (fe_cli in a tenth of the time, fe_tests in two thirds). A source
# whose file-local names (or using-declarations) clash with a neighbour's is
# listed below and compiles alone. The sanitize preset turns unity builds
# off, so that a source lacking an include of its own still fails there.
# (Precompiled headers are no help with GCC 12: with the standard headers
# precompiled it reports false out-of-bounds warnings inside them.)
option(FE_UNITY_BUILD "Compile the command line's and the core test runner's sources in batches" ON)
if(FE_UNITY_BUILD)
    set_target_properties(fe_cli fe_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/cli/file_batch.cpp DIRECTORY ${CMAKE_SOURCE_DIR}/cli
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    file(GLOB alone CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/edit_io/pes*_codec_test.cpp)
    list(APPEND alone ${CMAKE_SOURCE_DIR}/tests/edit_io/layout_tables_test.cpp
         ${CMAKE_SOURCE_DIR}/tests/platform/file_replacement_test.cpp ${CMAKE_SOURCE_DIR}/tests/aatf/aatf_rules_test.cpp
         ${CMAKE_SOURCE_DIR}/tests/aatf/aatf_report_test.cpp
         ${CMAKE_SOURCE_DIR}/tests/edit_io/generation_detection_test.cpp)
    set_source_files_properties(${alone} DIRECTORY ${CMAKE_SOURCE_DIR}/tests PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endif()
