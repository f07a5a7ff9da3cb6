# Runs the build's check of compiled sources on the small tree of
# layered_tree/ with the listing beside this file, which leaves out the one
# source in a sub-folder of model/, and expects it to fail naming exactly that
# file: the other system's half of platform/ is not expected.
#   cmake -DFE_CHECK=<check_compiled_sources.cmake> -P check_left_out_source.cmake
set(expected "model/deep/sub_record.cpp: not compiled by any target\n")

include(${CMAKE_CURRENT_LIST_DIR}/expect_refusals.cmake)
expect_refusals("a tree with a file left out" ": not compiled by any target" "${expected}"
    ${CMAKE_COMMAND} -DFE_TREE=${CMAKE_CURRENT_LIST_DIR}/layered_tree
    -DFE_LISTING=${CMAKE_CURRENT_LIST_DIR}/layered_tree_sources.txt "-DFE_SKIP=_win32\\.cpp$" -P ${FE_CHECK})
