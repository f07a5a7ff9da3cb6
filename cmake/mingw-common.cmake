# Shared part of the two MinGW toolchain files. The -posix compilers are the
# ones with std::mutex and std::thread, which GoogleTest needs.
set(CMAKE_C_COMPILER ${FE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${FE_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${FE_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Test programs run under Wine, in the project's own prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh)
