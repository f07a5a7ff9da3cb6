# Refuses an #include in the core that runs against the layers, however it is
# written. The per-layer include folders already stop "tools/x.h" from model/,
# but a quoted include is looked up beside the including file first, so
# "../tools/x.h" would still be found; this check reads the includes as text
# and refuses both.
#
#   cmake -DFE_TREE=<source tree> [-DFE_STAMP=<file>] -P check_layer_includes.cmake
#
# Layers, each allowed its own folder and the ones before it:
#   support <- platform <- model <- edit_io <- aatf <- tools <- check <- session
# Of these only platform/ talks to the operating system: an operating-system
# header (<windows.h>, <unistd.h>, <sys/...>, ...) anywhere else in the core
# is refused. crypter/ is a library of its own and includes only itself.
# ui/ is grouped by role; a file in one of its folders may include the core
# and the folders before its own:
#   win32 <- app <- form <- editing <- browse <- dialogs <- commands <- window
# Everything else (cli/, tests/, bench/, fuzz/, ui/main.cpp) may include anything.
# Every refused include is listed as "FILE: refused #include NAME: WHY"
# and the script fails; on success it touches FE_STAMP when given.

cmake_minimum_required(VERSION 3.25)

if(NOT FE_TREE)
    message(FATAL_ERROR "check_layer_includes: FE_TREE (the source tree) is not set")
endif()
file(REAL_PATH "${FE_TREE}" tree)

set(layers support platform model edit_io aatf tools check session)
set(os_layer platform)
set(below "")
foreach(layer IN LISTS layers)
    list(APPEND below ${layer})
    set(allowed_${layer} ${below})
endforeach()
set(allowed_crypter crypter)
set(ui_folders win32 app form editing browse dialogs commands window)
# The headers of the operating system's own interfaces (Win32 and POSIX).
set(os_header "^(windows|win[a-z0-9]*|shlwapi|shlobj|shellapi|commctrl|commdlg|objbase|ole2|io|direct|process|\
unistd|fcntl|dlfcn|dirent|pthread|poll|termios|spawn|sched|semaphore|signal|pwd|grp|netdb|syslog|aio|mqueue)\\.h$\
|^(sys|arpa|netinet|net|linux|asm|mach)/")

# The folder of the tree that PATH lies in, or "" when it lies outside.
function(top_folder path out)
    file(RELATIVE_PATH relative "${tree}" "${path}")
    if(relative MATCHES "^\\.\\./" OR IS_ABSOLUTE "${relative}" OR NOT relative MATCHES "/")
        set(${out} "" PARENT_SCOPE)
    else()
        string(REGEX REPLACE "/.*" "" folder "${relative}")
        set(${out} "${folder}" PARENT_SCOPE)
    endif()
endfunction()

# Why the include NAME in FILE of FOLDER is refused, or "" when it is fine.
function(refusal file folder name out)
    set(${out} "" PARENT_SCOPE)
    if(folder IN_LIST layers AND NOT folder STREQUAL os_layer AND name MATCHES "${os_header}")
        set(${out} "an operating-system header (only ${os_layer}/ may include one)" PARENT_SCOPE)
        return()
    endif()
    if(IS_ABSOLUTE "${name}" OR name MATCHES "^[A-Za-z]:")
        set(${out} "an absolute path (write it as folder/file)" PARENT_SCOPE)
        return()
    endif()
    if(name MATCHES "(^|[/\\\\])\\.\\.([/\\\\]|$)")
        set(${out} "a relative path (write it as folder/file)" PARENT_SCOPE)
        return()
    endif()
    # Where a compiler could find it: beside the file, or below the tree's root.
    get_filename_component(dir "${file}" DIRECTORY)
    foreach(base "${dir}" "${tree}")
        if(EXISTS "${base}/${name}" AND NOT IS_DIRECTORY "${base}/${name}")
            file(REAL_PATH "${base}/${name}" found)
            top_folder("${found}" target)
            if(target AND NOT target IN_LIST allowed_${folder})
                string(REPLACE ";" "/, " allowed "${allowed_${folder}}")
                set(${out} "${folder}/ may not include ${target}/ (only ${allowed}/)" PARENT_SCOPE)
            endif()
            return()
        endif()
    endforeach()
endfunction()

# Why the include NAME in FILE of ui/FOLDER/ is refused, or "" when it is fine.
function(ui_refusal file folder name out)
    set(${out} "" PARENT_SCOPE)
    get_filename_component(dir "${file}" DIRECTORY)
    foreach(base "${dir}" "${tree}")
        if(EXISTS "${base}/${name}" AND NOT IS_DIRECTORY "${base}/${name}")
            file(REAL_PATH "${base}/${name}" found)
            file(RELATIVE_PATH relative "${tree}" "${found}")
            if(relative MATCHES "^ui/([^/]+)/")
                list(FIND ui_folders "${CMAKE_MATCH_1}" target)
                list(FIND ui_folders "${folder}" own)
                if(target GREATER own)
                    list(SUBLIST ui_folders 0 ${own} before)
                    list(APPEND before ${folder})
                    list(TRANSFORM before PREPEND "ui/")
                    string(REPLACE ";" "/, " allowed "${before}")
                    set(${out} "ui/${folder}/ may not include ui/${CMAKE_MATCH_1}/ (only the core, ${allowed}/)" PARENT_SCOPE)
                endif()
            endif()
            return()
        endif()
    endforeach()
endfunction()

# Adds to `refused` the includes of the sources below PATH (of FOLDER) that
# the function CHECK (refusal or ui_refusal) refuses.
function(check_folder path folder check)
    set(files "")
    foreach(ending h hpp c cpp def inc)
        file(GLOB_RECURSE found LIST_DIRECTORIES false "${path}/*.${ending}")
        list(APPEND files ${found})
    endforeach()
    list(SORT files)
    set(listed "${refused}")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS lines)
            if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
                set(name "${CMAKE_MATCH_1}")
                cmake_language(CALL ${check} "${file}" ${folder} "${name}" why)
            else()
                string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" name "${line}")
                set(why "a computed name (write it as \"folder/file\")")
            endif()
            if(why)
                file(RELATIVE_PATH shown "${tree}" "${file}")
                string(APPEND listed "${shown}: refused #include ${name}: ${why}\n")
            endif()
        endforeach()
    endforeach()
    set(refused "${listed}" PARENT_SCOPE)
endfunction()

set(refused "")
foreach(folder IN LISTS layers ITEMS crypter)
    check_folder("${tree}/${folder}" ${folder} refusal)
endforeach()
foreach(folder IN LISTS ui_folders)
    check_folder("${tree}/ui/${folder}" ${folder} ui_refusal)
endforeach()

if(refused)
    message("${refused}")
    message(FATAL_ERROR "An include runs against the layers (listed above).")
endif()
if(FE_STAMP)
    file(TOUCH "${FE_STAMP}")
endif()
