#include "platform/file_replacement.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fe {
namespace {

constexpr std::size_t kWriteChunk = 1 << 20;
constexpr int kNameAttempts = 64;
constexpr char kBackupSuffix[] = ".BACKUP";

FileWriteSeam& seam() {
    static FileWriteSeam installed;
    return installed;
}

bool step_allowed(FileStep step) { return !seam().allow || seam().allow(step); }

void report(std::string* error, std::string message) {
    if (error != nullptr) *error = std::move(message);
}

std::string random_name() {
    if (seam().random_name) return seam().random_name();
    // The clock is mixed in for runtimes whose random_device is weak.
    std::random_device device;
    const std::uint64_t clock = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t value = ((static_cast<std::uint64_t>(device()) << 32) | device()) ^ (clock * 0x9E3779B97F4A7C15ull);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::filesystem::path temporary_name(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    temporary += kTemporaryMarker + random_name() + kTemporaryExtension;
    return temporary;
}

bool all_of_class(std::string_view text, std::size_t count, int (*is_class)(int)) {
    return text.size() == count &&
           std::all_of(text.begin(), text.end(), [&](char c) { return is_class(static_cast<unsigned char>(c)) != 0; });
}

int is_lower_hex(int c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
int is_digit(int c) { return c >= '0' && c <= '9'; }

// The part of a file name after its target's name, for our two name forms:
// ".friendlies-save-<16 hex>.tmp" and the older ".saving-<1 to 6 digits>".
bool is_leftover_suffix(std::string_view suffix) {
    const std::string_view marker = kTemporaryMarker;
    const std::string_view extension = kTemporaryExtension;
    if (suffix.size() == marker.size() + 16 + extension.size() && suffix.substr(0, marker.size()) == marker &&
        suffix.substr(suffix.size() - extension.size()) == extension) {
        return all_of_class(suffix.substr(marker.size(), 16), 16, is_lower_hex);
    }
    const std::string_view legacy = ".saving-";
    if (suffix.size() > legacy.size() && suffix.size() <= legacy.size() + 6 && suffix.substr(0, legacy.size()) == legacy) {
        return all_of_class(suffix.substr(legacy.size()), suffix.size() - legacy.size(), is_digit);
    }
    return false;
}

// A leftover of `target_name` itself or of its backup.
bool is_leftover_of(std::string_view name, std::string_view target_name) {
    if (name.size() <= target_name.size() || name.substr(0, target_name.size()) != target_name) return false;
    std::string_view suffix = name.substr(target_name.size());
    if (is_leftover_suffix(suffix)) return true;
    const std::string_view backup = kBackupSuffix;
    return suffix.substr(0, backup.size()) == backup && is_leftover_suffix(suffix.substr(backup.size()));
}

std::filesystem::path folder_of(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

#if defined(_WIN32)

using Handle = HANDLE;
const Handle kNoHandle = INVALID_HANDLE_VALUE;

std::string system_message(DWORD code) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length ? std::string(text, length) : "error " + std::to_string(code);
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) message.pop_back();
    return message;
}

std::string last_error() { return system_message(GetLastError()); }
void fail_as_disk_full() { SetLastError(ERROR_DISK_FULL); }

enum class Created { ok, exists, failed };

// The attributes a replacement keeps (read-only is refused before).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

Created create_new(const std::filesystem::path& path, const ExistingFile& like, Handle& handle) {
    // CREATE_NEW fails on any existing name, a link included: nothing planted is opened.
    const DWORD attributes = like.exists && (like.permissions & kKeptAttributes) ? like.permissions : FILE_ATTRIBUTE_NORMAL;
    handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
    if (handle != INVALID_HANDLE_VALUE) return Created::ok;
    const DWORD code = GetLastError();
    return (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) ? Created::exists : Created::failed;
}

bool write_chunk(Handle handle, const std::uint8_t* data, std::size_t size) {
    DWORD written = 0;
    return WriteFile(handle, data, static_cast<DWORD>(size), &written, nullptr) && written == size;
}

bool flush_handle(Handle handle) { return FlushFileBuffers(handle) != 0; }
bool close_handle(Handle handle) { return CloseHandle(handle) != 0; }

bool rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void remove_path(const std::filesystem::path& path) { DeleteFileW(path.c_str()); }

std::optional<ExistingFile> inspect_target(const std::filesystem::path& target, std::string* error) {
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return ExistingFile{};
        report(error, "cannot inspect " + path_text(target) + ": " + system_message(code));
        return std::nullopt;
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        report(error, path_text(target) + " is a link; save to the file it points to instead");
        return std::nullopt;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        report(error, path_text(target) + " is a folder");
        return std::nullopt;
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        report(error, path_text(target) + " is read-only");
        return std::nullopt;
    }
    const HANDLE probe = CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        report(error, "cannot open " + path_text(target) + " for writing: " + last_error());
        return std::nullopt;
    }
    CloseHandle(probe);
    ExistingFile existing;
    existing.exists = true;
    existing.permissions = attributes & kKeptAttributes;
    return existing;
}

Handle open_no_follow(const std::filesystem::path& path) {
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

bool read_all(Handle handle, std::vector<std::uint8_t>& bytes) {
    LARGE_INTEGER size;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
        !GetFileSizeEx(handle, &size) || size.QuadPart > 0x7FFFFFFF) {
        return false;
    }
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(handle, bytes.data() + done, static_cast<DWORD>(std::min(bytes.size() - done, kWriteChunk)), &got,
                      nullptr) || got == 0) {
            return false;
        }
        done += got;
    }
    return true;
}

void flush_folder_now(const std::filesystem::path&) {}

#else

using Handle = int;
const Handle kNoHandle = -1;

std::string last_error() { return std::strerror(errno); }
void fail_as_disk_full() { errno = ENOSPC; }

enum class Created { ok, exists, failed };

Created create_new(const std::filesystem::path& path, const ExistingFile& like, Handle& handle) {
    // O_EXCL fails on any existing name, a dangling link included; O_NOFOLLOW
    // is a second guard.
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, like.exists ? 0600 : 0666);
    if (handle < 0) return errno == EEXIST ? Created::exists : Created::failed;
    if (!like.exists) return Created::ok;
    // The group first: changing it may clear set-ID bits, which we never copy anyway.
    if (fchown(handle, static_cast<uid_t>(-1), static_cast<gid_t>(like.group)) != 0) {
        // Not a member of the file's group: the replacement keeps ours.
    }
    if (fchmod(handle, static_cast<mode_t>(like.permissions)) == 0) return Created::ok;
    const int saved = errno;
    ::close(handle);
    ::unlink(path.c_str());
    errno = saved;
    handle = -1;
    return Created::failed;
}

bool write_chunk(Handle handle, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(handle, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool flush_handle(Handle handle) { return ::fsync(handle) == 0; }
bool close_handle(Handle handle) { return ::close(handle) == 0; }

bool rename_over(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

void remove_path(const std::filesystem::path& path) { ::unlink(path.c_str()); }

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

Handle open_no_follow(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool read_all(Handle handle, std::vector<std::uint8_t>& bytes) {
    struct stat info;
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(handle, bytes.data() + done, std::min(bytes.size() - done, kWriteChunk));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

void flush_folder_now(const std::filesystem::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);  // best effort: some file systems refuse it
    ::close(handle);
}

#endif

bool write_through_seam(Handle handle, std::span<const std::uint8_t> bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t size = std::min(bytes.size() - done, kWriteChunk);
        if (!step_allowed(FileStep::write)) return fail_as_disk_full(), false;
        if (!write_chunk(handle, bytes.data() + done, size)) return false;
        done += size;
    }
    return true;
}

bool flush_through_seam(Handle handle) {
    if (!step_allowed(FileStep::flush)) return fail_as_disk_full(), false;
    return flush_handle(handle);
}

}  // namespace

std::string path_text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool is_save_leftover(const std::filesystem::path& path) {
    const std::string name = path_text(path.filename());
    // The suffix follows a target's name, which is never empty.
    for (std::size_t dot = name.find('.', 1); dot != std::string::npos; dot = name.find('.', dot + 1)) {
        if (is_leftover_suffix(std::string_view(name).substr(dot))) return true;
    }
    return false;
}

void remove_save_leftovers(const std::filesystem::path& target) {
    const std::string target_name = path_text(target.filename());
    std::error_code ec;
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator it(folder_of(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::file_status status = it->symlink_status(ec);
        if (ec || std::filesystem::is_directory(status)) continue;
        if (is_leftover_of(path_text(it->path().filename()), target_name)) leftovers.push_back(it->path());
    }
    for (const std::filesystem::path& leftover : leftovers) remove_path(leftover);
}

std::optional<ExistingFile> check_replaceable(const std::filesystem::path& target, std::string* error) {
    return inspect_target(target, error);
}

bool read_file_no_follow(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string* error) {
    const Handle handle = open_no_follow(path);
    if (handle == kNoHandle) {
        report(error, "cannot read " + path_text(path) + ": " + last_error());
        return false;
    }
    const bool read = read_all(handle, bytes);
    if (!read) report(error, "cannot read " + path_text(path) + ": " + last_error());
    close_handle(handle);
    return read;
}

StagedFile::StagedFile(std::filesystem::path target, std::filesystem::path temporary)
    : target_(std::move(target)), temporary_(std::move(temporary)) {}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::exchange(other.temporary_, {})) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, {});
    }
    return *this;
}

StagedFile::~StagedFile() { discard(); }

void StagedFile::discard() {
    if (!temporary_.empty()) remove_path(temporary_);
    temporary_.clear();
}

std::optional<StagedFile> StagedFile::write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                                            const ExistingFile& like, std::string* error) {
    Handle handle = kNoHandle;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path temporary = temporary_name(target);
        const Created created = create_new(temporary, like, handle);
        if (created == Created::exists) continue;
        if (created == Created::failed) {
            report(error, "cannot create " + path_text(temporary) + ": " + last_error());
            return std::nullopt;
        }
        StagedFile staged(target, temporary);
        const bool written = write_through_seam(handle, bytes) && flush_through_seam(handle);
        const std::string why = written ? std::string() : last_error();
        if (!close_handle(handle) || !written) {
            report(error, "cannot write " + path_text(temporary) + ": " + (written ? last_error() : why));
            return std::nullopt;  // `staged` removes the temporary file
        }
        return staged;
    }
    report(error, "cannot create a temporary file beside " + path_text(target) + ": every name tried was taken");
    return std::nullopt;
}

bool StagedFile::commit(std::string* error) {
    const bool renamed = step_allowed(FileStep::rename) ? rename_over(temporary_, target_) : (fail_as_disk_full(), false);
    if (!renamed) {
        report(error, "cannot replace " + path_text(target_) + ": " + last_error());
        return false;
    }
    temporary_.clear();
    return true;
}

void flush_folder_of(const std::filesystem::path& file) { flush_folder_now(folder_of(file)); }

bool write_file_atomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                           std::string* error) {
    const std::optional<ExistingFile> existing = check_replaceable(path, error);
    if (!existing) return false;
    std::optional<StagedFile> staged = StagedFile::write(path, bytes, *existing, error);
    if (!staged || !staged->commit(error)) return false;
    flush_folder_of(path);
    return true;
}

void set_file_write_seam(FileWriteSeam installed) { seam() = std::move(installed); }

}  // namespace fe
