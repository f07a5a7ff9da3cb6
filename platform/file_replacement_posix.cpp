#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/file_replacement_native.h"
#include "platform/same_file_posix.h"

namespace fe::native {

std::string last_error() { return std::strerror(errno); }
void fail_as_disk_full() { errno = ENOSPC; }

Created create_new(const std::filesystem::path& path, const ExistingFile& like, Handle& handle) {
    // O_EXCL fails on any existing name, a dangling link included; O_NOFOLLOW
    // is a second guard.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, like.exists ? 0600 : 0666);
    handle = file;
    if (file < 0) return errno == EEXIST ? Created::exists : Created::failed;
    if (!like.exists) return Created::ok;
    // The group first: changing it may clear set-ID bits, which we never copy anyway.
    if (fchown(file, static_cast<uid_t>(-1), static_cast<gid_t>(like.group)) != 0) {
        // Not a member of the file's group: the replacement keeps ours.
    }
    if (fchmod(file, static_cast<mode_t>(like.permissions)) == 0) return Created::ok;
    const int saved = errno;
    ::close(file);
    ::unlink(path.c_str());
    errno = saved;
    handle = kNoHandle;
    return Created::failed;
}

using posix::same_file;

// A clean-up may have found the file between its creation and our flock and
// removed it (it takes the same flock first): then the name is no longer ours.
// Where the file system has no flock the file stays unmarked, as FileLock
// refuses to work there anyway.
bool hold_as_own(Handle handle, const std::filesystem::path& path) {
    const int file = static_cast<int>(handle);
    if (::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
    return same_file(file, path);
}

bool write_chunk(Handle handle, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(static_cast<int>(handle), data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool flush_handle(Handle handle) { return ::fsync(static_cast<int>(handle)) == 0; }
bool close_handle(Handle handle) { return ::close(static_cast<int>(handle)) == 0; }

// Renamed and removed while still held, so that no clean-up can come between.
bool rename_held(Handle& handle, const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    ::close(static_cast<int>(std::exchange(handle, kNoHandle)));
    return true;
}

void remove_held(Handle& handle, const std::filesystem::path& path) {
    ::unlink(path.c_str());
    if (handle != kNoHandle) ::close(static_cast<int>(std::exchange(handle, kNoHandle)));
}

// Our writers make regular files only: a link or a FIFO of a leftover's name
// is removed by name, never opened. A regular file is removed only under its
// flock, which a running writer holds.
void remove_unless_held(const std::filesystem::path& path) {
    struct stat named;
    if (::lstat(path.c_str(), &named) != 0) return;
    if (!S_ISREG(named.st_mode)) {
        ::unlink(path.c_str());
        return;
    }
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return;
    if (::flock(file, LOCK_EX | LOCK_NB) == 0 && same_file(file, path)) ::unlink(path.c_str());
    ::close(file);
}

std::optional<ExistingFile> inspect_target(const std::filesystem::path& target, std::string* error) {
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0) {
        if (errno == ENOENT) return ExistingFile{};
        report(error, "cannot inspect " + path_text(target) + ": " + last_error());
        return std::nullopt;
    }
    if (S_ISLNK(info.st_mode)) {
        report(error, path_text(target) + " is a symbolic link; save to the file it points to instead");
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        report(error, path_text(target) + " is a folder");
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        report(error, path_text(target) + " is not a regular file");
        return std::nullopt;
    }
    // No write bit for anyone is a read-only file, also for a user (root) whom
    // the system would let write it.
    if ((info.st_mode & 0222) == 0) {
        report(error, path_text(target) + " is read-only");
        return std::nullopt;
    }
    const int probe = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0) {
        report(error, "cannot open " + path_text(target) + " for writing: " + last_error());
        return std::nullopt;
    }
    ::close(probe);
    ExistingFile existing;
    existing.exists = true;
    existing.permissions = info.st_mode & 0777;
    existing.group = info.st_gid;
    return existing;
}

// O_NONBLOCK: opening a FIFO for reading returns at once instead of waiting
// for a writer (a regular file reads the same either way).
Handle open_for_reading(const std::filesystem::path& path, Links links, ReadStatus& status) {
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::refuse ? O_NOFOLLOW : 0);
    const int file = ::open(path.c_str(), flags);
    if (file < 0) status = errno == ENOENT ? ReadStatus::missing : ReadStatus::failed;
    return file;
}

ReadStatus read_regular(Handle handle, std::size_t max_size, std::vector<std::uint8_t>& bytes) {
    const int file = static_cast<int>(handle);
    struct stat info;
    if (::fstat(file, &info) != 0) return ReadStatus::failed;
    if (S_ISDIR(info.st_mode)) return ReadStatus::folder;
    if (!S_ISREG(info.st_mode)) return ReadStatus::not_regular;
    if (static_cast<std::uintmax_t>(info.st_size) > max_size) return ReadStatus::too_large;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file, bytes.data() + done, std::min(bytes.size() - done, kChunk));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return ReadStatus::failed;
        done += static_cast<std::size_t>(got);
    }
    return ReadStatus::ok;
}

void flush_folder(const std::filesystem::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);  // best effort: some file systems refuse it
    ::close(handle);
}

}  // namespace fe::native
