# Refuses a source file that lies in a folder of the build but that no target
# compiles (one put in a sub-folder that a glob does not reach, say), so that
# a file can never look part of the program while it is not.
#
#   cmake -DFE_TREE=<source tree> -DFE_LISTING=<file> [-DFE_SKIP=<regex>]
#         -P check_compiled_sources.cmake
#
# FE_LISTING has one line per folder, "FOLDER=SOURCE|SOURCE|...", the sources
# that the targets of FOLDER compile (absolute, or relative to FE_TREE).
# Files whose name matches FE_SKIP (the other system's halves) are not
# expected. Every file missed is listed as "FOLDER/FILE: not compiled by any
# target" and the script fails.

cmake_minimum_required(VERSION 3.25)

foreach(variable FE_TREE FE_LISTING)
    if(NOT ${variable})
        message(FATAL_ERROR "check_compiled_sources: ${variable} is not set")
    endif()
endforeach()
set(tree "${FE_TREE}")
file(STRINGS "${FE_LISTING}" lines)

set(missed "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([^=]+)=(.*)$")
        continue()
    endif()
    set(folder "${CMAKE_MATCH_1}")
    string(REPLACE "|" ";" listed "${CMAKE_MATCH_2}")
    set(compiled "")
    foreach(source IN LISTS listed)
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${tree}/${source}")
        endif()
        list(APPEND compiled "${source}")
    endforeach()
    file(GLOB_RECURSE on_disk LIST_DIRECTORIES false "${tree}/${folder}/*.cpp" "${tree}/${folder}/*.c")
    list(SORT on_disk)
    foreach(file IN LISTS on_disk)
        get_filename_component(name "${file}" NAME)
        if(FE_SKIP AND name MATCHES "${FE_SKIP}")
            continue()
        endif()
        if(NOT file IN_LIST compiled)
            file(RELATIVE_PATH shown "${tree}" "${file}")
            string(APPEND missed "${shown}: not compiled by any target\n")
        endif()
    endforeach()
endforeach()

if(missed)
    message("${missed}")
    message(FATAL_ERROR "A source file of the tree is left out of the build (listed above).")
endif()
