# Warnings on and treated as errors, for every target of ours.
add_library(fe_warnings INTERFACE)
target_compile_options(fe_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Wunused -Woverloaded-virtual -Wformat=2
    -Werror)
