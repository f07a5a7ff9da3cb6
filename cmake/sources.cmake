# fe_folder_sources(OUT FOLDER): the .cpp files of FOLDER (relative to the
# source tree) and of its sub-folders, so that a file put in a sub-folder is
# compiled without touching a list. A unit written for one system ends in
# "_posix.cpp" or "_win32.cpp"; only this system's half is taken.
if(WIN32)
    set(FE_OTHER_SYSTEM_SOURCES "_posix\\.cpp$")
else()
    set(FE_OTHER_SYSTEM_SOURCES "_win32\\.cpp$")
endif()

function(fe_folder_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "${FE_OTHER_SYSTEM_SOURCES}")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()
