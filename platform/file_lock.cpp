#include "platform/file_lock.h"

#include "platform/file_replacement.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fe {
namespace {

constexpr std::chrono::milliseconds kPoll{25};
std::atomic<long long> default_wait_ms{3000};

std::filesystem::path normalised(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return (ec ? path : absolute).lexically_normal();
}

enum class Attempt { locked, busy, failed };

#if defined(_WIN32)

// No sharing: a second opener gets a sharing violation until the holder
// closes the handle, which the system does when the holder ends; the file
// goes with the last handle.
Attempt try_lock(const std::filesystem::path& lock_file, std::intptr_t& handle, std::string& why) {
    const HANDLE file = CreateFileW(lock_file.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                                    nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        handle = reinterpret_cast<std::intptr_t>(file);
        return Attempt::locked;
    }
    const DWORD code = GetLastError();
    // Access is also denied for a moment while the last holder's file is
    // being deleted; without a lock file it is a folder we may not write.
    const bool deleting = code == ERROR_ACCESS_DENIED && GetFileAttributesW(lock_file.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION || deleting) {
        why.clear();
        return Attempt::busy;
    }
    why = "Windows error " + std::to_string(code);
    return Attempt::failed;
}

void unlock(const std::filesystem::path&, std::intptr_t handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }

#else

bool same_file(int handle, const std::filesystem::path& path) {
    struct stat held, named;
    return ::fstat(handle, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

Attempt try_lock(const std::filesystem::path& lock_file, std::intptr_t& handle, std::string& why) {
    const int file = ::open(lock_file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) {
        why = std::strerror(errno);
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
void unlock(const std::filesystem::path& lock_file, std::intptr_t handle) {
    ::unlink(lock_file.c_str());
    ::close(static_cast<int>(handle));
}

#endif

}  // namespace

std::chrono::milliseconds FileLock::default_wait() { return std::chrono::milliseconds(default_wait_ms.load()); }

void FileLock::set_default_wait(std::chrono::milliseconds wait) { default_wait_ms = wait.count(); }

std::filesystem::path FileLock::lock_file_for(const std::filesystem::path& target) {
    std::filesystem::path lock_file = target;
    lock_file += ".friendlies-lock";
    return lock_file;
}

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& target, std::string* error) {
    return acquire(target, error, default_wait());
}

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& target, std::string* error,
                                          std::chrono::milliseconds wait) {
    FileLock lock;
    lock.target_ = normalised(target);
    lock.lock_file_ = lock_file_for(lock.target_);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::string why;
    for (;;) {
        const Attempt attempt = try_lock(lock.lock_file_, lock.handle_, why);
        if (attempt == Attempt::locked) return lock;
        if (attempt == Attempt::failed) {
            if (error) *error = "cannot lock " + path_text(target) + " (lock file " + path_text(lock.lock_file_) + "): " + why;
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kPoll);
    }
    if (error) {
        *error = path_text(target) + " is being saved by another program (it holds " + path_text(lock.lock_file_) +
                 "); nothing was written. Try again when it has finished" + (why.empty() ? "" : " (" + why + ")");
    }
    return std::nullopt;
}

FileLock::FileLock(FileLock&& other) noexcept
    : target_(std::move(other.target_)), lock_file_(std::move(other.lock_file_)),
      handle_(std::exchange(other.handle_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        target_ = std::move(other.target_);
        lock_file_ = std::move(other.lock_file_);
        handle_ = std::exchange(other.handle_, -1);
    }
    return *this;
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
    if (handle_ != -1) unlock(lock_file_, handle_);
    handle_ = -1;
}

bool FileLock::covers(const std::filesystem::path& target) const {
    return handle_ != -1 && normalised(target) == target_;
}

}  // namespace fe
