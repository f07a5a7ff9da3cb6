# The program's version has one definition: the main window's title in
# ui/window/main_window.h ("Mirvo12 Friendlies Editor 1.01"). This reads it from
# there for the project, the version resource and the release zips' names.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../ui/window/main_window.h fe_title_line REGEX "kMainTitle = L\"")
string(REGEX MATCH " ([0-9]+)\\.([0-9]+)\"" fe_version_match "${fe_title_line}")
if(NOT fe_version_match)
    message(FATAL_ERROR "No version at the end of kMainTitle in ui/window/main_window.h")
endif()
set(FE_VERSION "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
# For the version resource's numbers: "1.01" is 1,1,0,0.
math(EXPR FE_VERSION_MAJOR "${CMAKE_MATCH_1}")
math(EXPR FE_VERSION_MINOR "${CMAKE_MATCH_2}")
