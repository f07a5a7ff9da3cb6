// The lock file held with flock(2).
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fe {
namespace {

bool same_file(int handle, const std::filesystem::path& path) {
    struct stat held, named;
    return ::fstat(handle, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace

// O_NONBLOCK: a FIFO planted at the lock file's name opens at once (and is
// refused below) instead of waiting for a writer forever.
FileLock::Attempt FileLock::try_lock(const std::filesystem::path& lock_file, std::intptr_t& handle, std::string& why) {
    const int flags = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int file = ::open(lock_file.c_str(), flags, 0644);
    if (file < 0) {
        why = std::strerror(errno);
        return Attempt::failed;
    }
    struct stat info;
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        why = "it is not a regular file";
        return Attempt::failed;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(file);
        if (code == EWOULDBLOCK || code == EINTR) return why.clear(), Attempt::busy;
        why = std::strerror(code);
        return Attempt::failed;
    }
    // The holder before us removes the lock file as it lets go; a lock on a
    // removed file locks nothing, so try again on the file now named.
    if (!same_file(file, lock_file)) {
        ::close(file);
        why.clear();
        return Attempt::busy;
    }
    handle = file;
    return Attempt::locked;
}

// Removed while still held, so that nobody locks it between the two steps.
void FileLock::unlock(const std::filesystem::path& lock_file, std::intptr_t handle) {
    ::unlink(lock_file.c_str());
    ::close(static_cast<int>(handle));
}

}  // namespace fe
