// An exclusive lock on a file that we are about to rewrite, held for the
// whole load-modify-save, so that two writers cannot lose each other's edits.
//
// The lock is a file beside the target, "<target>.friendlies-lock", held
// with an operating-system lock (flock on POSIX; on Windows the file opened
// with no sharing and deleted on close). The system drops the lock when its
// holder ends, however it ends, so a killed program never blocks a later one;
// a lock file it leaves is reused and removed by the next holder.
//
// The lock belongs to the file, not to the text of its path: the lock file
// lies in the target's folder as the system resolves it (links and ".."
// followed), so "EDIT" and "sub/link/../EDIT" lock the same file when they
// name the same file. (Two hard links of one file under two names are two
// files to it.)
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace fe {

// How long a writer waits for another program's lock before it gives up.
inline constexpr std::chrono::milliseconds kDefaultLockWait{3000};

class FileLock {
public:
    // Locks `target` (which need not exist yet), waiting up to `wait` while
    // another program holds it. On failure returns nothing and sets `error`
    // (may be null) to a message that names the file.
    static std::optional<FileLock> acquire(const std::filesystem::path& target, std::string* error,
                                           std::chrono::milliseconds wait = kDefaultLockWait);

    static std::filesystem::path lock_file_for(const std::filesystem::path& target);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // True when this lock is the one for `target`.
    bool covers(const std::filesystem::path& target) const;

private:
    FileLock() = default;
    void release();

    // One try at the system's lock on `lock_file` (file_lock_posix.cpp,
    // file_lock_win32.cpp): `busy` while another holder has it, `failed` with
    // the reason in `why` when it cannot be taken at all.
    enum class Attempt { locked, busy, failed };
    static Attempt try_lock(const std::filesystem::path& lock_file, std::intptr_t& handle, std::string& why);
    static void unlock(const std::filesystem::path& lock_file, std::intptr_t handle);
    // The target's folder as the system resolves it; empty when it cannot.
    static std::filesystem::path real_folder(const std::filesystem::path& folder);
    // Whether two keys name one file (Windows: names compared without case).
    static bool same_target(const std::filesystem::path& a, const std::filesystem::path& b);
    // The real folder of `target` and its name.
    static std::filesystem::path key_of(const std::filesystem::path& target);

    std::filesystem::path target_;  // key_of the target
    std::filesystem::path lock_file_;
    std::intptr_t handle_ = -1;     // file descriptor or HANDLE; -1 when released
};

}  // namespace fe
