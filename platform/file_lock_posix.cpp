// The lock file held with flock(2).
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/same_file_posix.h"

namespace fe {

using posix::same_file;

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

std::filesystem::path FileLock::real_folder(const std::filesystem::path& folder) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr), &std::free);
    return real ? std::filesystem::path(real.get()) : std::filesystem::path();
}

bool FileLock::same_target(const std::filesystem::path& a, const std::filesystem::path& b) { return a == b; }

}  // namespace fe
