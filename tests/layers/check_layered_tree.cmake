# Runs the build's layer check on the small tree beside this file and expects
# it to fail with exactly these refusals, in this order: the relative and
# absolute forms as well as the plain upward ones, the core including a
# front-end, an operating-system header outside platform/, the crypter
# including the core, a ui/ folder including a later one. The allowed
# includes of the tree (its own layer, the layers below, platform/ including
# the system's headers, the front-ends including the core, a ui/ folder
# including the earlier ones) must not be listed.
#   cmake -DFE_CHECK=<check_layer_includes.cmake> -P check_layered_tree.cmake
set(expected
"support/hash.h: refused #include model/record.h: support/ may not include model/ (only support/)
platform/files.h: refused #include model/record.h: platform/ may not include model/ (only support/, platform/)
model/record.h: refused #include ../tools/squad.h: a relative path (write it as folder/file)
model/text.h: refused #include tools/squad.h: model/ may not include tools/ (only support/, platform/, model/)
model/text.h: refused #include /usr/include/stdio.h: an absolute path (write it as folder/file)
model/text.h: refused #include windows.h: an operating-system header (only platform/ may include one)
edit_io/codec.h: refused #include aatf/rules.h: edit_io/ may not include aatf/ (only support/, platform/, model/, edit_io/)
edit_io/codec.h: refused #include sys/mman.h: an operating-system header (only platform/ may include one)
aatf/rules.h: refused #include ../edit_io/codec.h: a relative path (write it as folder/file)
tools/squad.h: refused #include ui/window.h: tools/ may not include ui/ (only support/, platform/, model/, edit_io/, aatf/, tools/)
tools/squad.h: refused #include cli/command.h: tools/ may not include cli/ (only support/, platform/, model/, edit_io/, aatf/, tools/)
tools/squad.h: refused #include SQUAD_HEADER: a computed name (write it as \"folder/file\")
crypter/keys.h: refused #include model/record.h: crypter/ may not include model/ (only crypter/)
ui/form/pane.h: refused #include ui/window/frame.h: ui/form/ may not include ui/window/ (only the core, ui/win32/, ui/app/, ui/form/)
ui/form/pane.h: refused #include ../window/frame.h: ui/form/ may not include ui/window/ (only the core, ui/win32/, ui/app/, ui/form/)
")

include(${CMAKE_CURRENT_LIST_DIR}/expect_refusals.cmake)
expect_refusals("a tree with refused includes" ": refused #include " "${expected}"
    ${CMAKE_COMMAND} -DFE_TREE=${CMAKE_CURRENT_LIST_DIR}/layered_tree -P ${FE_CHECK})
