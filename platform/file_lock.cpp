/*
 * Gives one holder at a time the right to write a target file, by means of a lock file beside it.
 * acquire() reduces the target to a key, derives the lock file from that key and polls until it is
 * locked, fails or the time runs out. The FileLock returned owns the handle, where -1 means no
 * lock is held, and releases it when destroyed.
 */
#include "platform/file_lock.h"

#include <system_error>
#include <thread>
#include <utility>

#include "platform/file_replacement.h"

namespace fe {
namespace {

constexpr std::chrono::milliseconds kPoll{25};

}  // namespace

// Not lexically_normal() before the folder is resolved: "link/.." is the
// folder above the link's target, not the folder of the link.
std::filesystem::path FileLock::key_of(const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(target, ec);
    // Without an absolute form the path is used as given, so there is still a key.
    if (ec) absolute = target;
    const std::filesystem::path name = absolute.filename();
    // A path ending in a separator, "." or ".." names no file to put behind a resolved folder, so
    // it is only normalized as text.
    const std::filesystem::path folder = name.empty() || name == "." || name == ".." ? std::filesystem::path()
                                                                                       : real_folder(absolute.parent_path());
    return folder.empty() ? absolute.lexically_normal() : folder / name;
}

std::filesystem::path FileLock::lock_file_for(const std::filesystem::path& target) {
    std::filesystem::path lock_file = target;
    // += extends the file name itself; /= would add a path component below the target.
    lock_file += ".friendlies-lock";
    return lock_file;
}

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& target, std::string* error,
                                          std::chrono::milliseconds wait) {
    FileLock lock;
    lock.target_ = key_of(target);
    lock.lock_file_ = lock_file_for(lock.target_);
    // The steady clock keeps the wait unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::string why;
    for (;;) {
        const Attempt attempt = try_lock(lock.lock_file_, lock.handle_, why);
        if (attempt == Attempt::locked) return lock;
        // A failure ends the wait at once; other outcomes short of locked are retried.
        if (attempt == Attempt::failed) {
            if (error) *error = "cannot lock " + path_text(target) + " (lock file " + path_text(lock.lock_file_) + "): " + why;
            return std::nullopt;
        }
        // Checked after the attempt, so a wait of zero still tries once.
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
        // The lock already held is given up first, while lock_file_ still names its file.
        release();
        target_ = std::move(other.target_);
        lock_file_ = std::move(other.lock_file_);
        // Leaves the source at -1, so its destructor does not unlock what now belongs here.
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
    // The target goes through key_of() again, so a relative path can match the stored absolute
    // one.
    return handle_ != -1 && same_target(key_of(target), target_);
}

}  // namespace fe
