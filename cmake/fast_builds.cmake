# Build time, after every target is defined.
#
# Most of compiling a command of the command line is CLI11 and JSON and the
# inline code they bring, the same for each: a unity build compiles fe_cli's
# sources in batches, that part once per batch (a tenth of the time). The
# sanitize preset turns it off, so that a source lacking an include of its
# own still fails there. (Precompiled headers are no help with GCC 12: with
# the standard headers precompiled it reports false out-of-bounds warnings
# about std::string inside them.)
option(FE_UNITY_BUILD "Compile the command line's sources in batches" ON)
if(FE_UNITY_BUILD)
    set_target_properties(fe_cli PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # A source whose file-local names are another source's too compiles alone.
    set_source_files_properties(${CMAKE_SOURCE_DIR}/cli/file_batch.cpp DIRECTORY ${CMAKE_SOURCE_DIR}/cli
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endif()
if(FE_UNITY_BUILD AND TARGET fe_tests)
    set_target_properties(fe_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endif()
