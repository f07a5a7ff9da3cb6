// POSIX halves only: whether an open file is still the one its name leads to
// (a file removed or replaced under the name is not).
#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace fe::posix {

inline bool same_file(int handle, const std::filesystem::path& path) {
    struct stat held, named;
    return ::fstat(handle, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace fe::posix
