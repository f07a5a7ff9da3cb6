# Runs the build's layer check on the small tree beside this file and expects
# it to fail with exactly these refusals, in this order: the relative and
# absolute forms as well as the plain upward ones, the core including a
# front-end, the crypter including the core. The allowed includes of the tree
# (its own layer, the layers below, the front-ends including anything) must not
# be listed.
#   cmake -DFE_CHECK=<check_layer_includes.cmake> -P check_layered_tree.cmake
set(expected
"support/hash.h: refused #include model/record.h: support/ may not include model/ (only support/)
model/record.h: refused #include ../tools/squad.h: a relative path (write it as folder/file)
model/text.h: refused #include tools/squad.h: model/ may not include tools/ (only support/, model/)
model/text.h: refused #include /usr/include/stdio.h: an absolute path (write it as folder/file)
edit_io/codec.h: refused #include aatf/rules.h: edit_io/ may not include aatf/ (only support/, model/, edit_io/)
aatf/rules.h: refused #include ../edit_io/codec.h: a relative path (write it as folder/file)
tools/squad.h: refused #include ui/window.h: tools/ may not include ui/ (only support/, model/, edit_io/, aatf/, tools/)
tools/squad.h: refused #include cli/command.h: tools/ may not include cli/ (only support/, model/, edit_io/, aatf/, tools/)
tools/squad.h: refused #include SQUAD_HEADER: a computed name (write it as \"folder/file\")
crypter/keys.h: refused #include model/record.h: crypter/ may not include model/ (only crypter/)
")

execute_process(
    COMMAND ${CMAKE_COMMAND} -DFE_TREE=${CMAKE_CURRENT_LIST_DIR}/layered_tree -P ${FE_CHECK}
    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "the layer check passed a tree with refused includes")
endif()
string(REGEX MATCHALL "[^\n]*: refused #include [^\n]*\n" listed "${output}")
string(REPLACE ";" "" listed "${listed}")
if(NOT listed STREQUAL expected)
    message(FATAL_ERROR "the layer check listed:\n${listed}\nexpected:\n${expected}")
endif()
