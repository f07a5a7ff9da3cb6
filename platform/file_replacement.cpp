/*
 * Replaces a file by staging its complete new contents beside it and renaming them over the
 * target; it also reads whole files and clears up after interrupted saves. A save runs
 * check_replaceable, StagedFile::write, commit and flush_folder_of in that order, and
 * write_file_atomically is that chain. Between write and commit the StagedFile owns the temporary
 * file's name and open handle, and dropping it removes the file. Clean-up picks leftovers by name
 * and leaves it to the native layer to spare held ones, so the code that builds names and the code
 * that recognises them must agree on one format.
 */
#include "platform/file_replacement.h"

#include <algorithm>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

#include "platform/file_replacement_native.h"

namespace fe {
namespace {

using native::Handle;
using native::kNoHandle;
using native::report;

// Both a name already in use and a file lost to another clean-up use up one attempt.
constexpr int kNameAttempts = 64;
constexpr char kBackupSuffix[] = ".BACKUP";

// A seam without an `allow` function lets every step through.
bool step_allowed(const FileWriteSeam& seam, FileStep step) { return !seam.allow || seam.allow(step); }

std::string random_name(const FileWriteSeam& seam) {
    if (seam.random_name) return seam.random_name();
    // The clock is mixed in for runtimes whose random_device is weak.
    std::random_device device;
    const std::uint64_t clock = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Two 32-bit draws fill the high and low halves; the clock's product wraps in 64 bits, which
    // is harmless here.
    const std::uint64_t value = ((static_cast<std::uint64_t>(device()) << 32) | device()) ^ (clock * 0x9E3779B97F4A7C15ull);
    // Sixteen digits and the terminating null. The zero padding and lower case matter:
    // is_leftover_suffix accepts exactly 16 lower-case hex digits.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Appends to the full path, so the file lands in the target's own folder; a rename cannot cross
// file systems.
std::filesystem::path temporary_name(const std::filesystem::path& target, const FileWriteSeam& seam) {
    std::filesystem::path temporary = target;
    temporary += kTemporaryMarker + random_name(seam) + kTemporaryExtension;
    return temporary;
}

bool all_of_class(std::string_view text, std::size_t count, int (*is_class)(int)) {
    // The cast keeps bytes above 127, as in UTF-8 names, from reaching the test as negative
    // numbers.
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
    // The exact length is tested first, so the substr calls stay in range and the marker and
    // extension cannot overlap.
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
    // The target's own name has no suffix and is refused here, so clean-up cannot pick the target
    // itself.
    if (name.size() <= target_name.size() || name.substr(0, target_name.size()) != target_name) return false;
    std::string_view suffix = name.substr(target_name.size());
    if (is_leftover_suffix(suffix)) return true;
    const std::string_view backup = kBackupSuffix;
    // For target "EDIT", "EDIT.BACKUP.saving-12" leaves ".BACKUP.saving-12", which fails the first
    // test; without ".BACKUP" it is ".saving-12", a match. The prefix test must come first, since
    // substr throws when its start lies past the end.
    return suffix.substr(0, backup.size()) == backup && is_leftover_suffix(suffix.substr(backup.size()));
}

std::filesystem::path folder_of(const std::filesystem::path& path) {
    // A bare name such as "EDIT" has an empty parent path, which cannot be opened as a folder.
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Asks the seam once per chunk: 2.5 MiB asks three times, and empty contents succeed without
// asking.
bool write_through_seam(Handle handle, std::span<const std::uint8_t> bytes, const FileWriteSeam& seam) {
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t size = std::min(bytes.size() - done, native::kChunk);
        if (!step_allowed(seam, FileStep::write)) return native::fail_as_disk_full(), false;
        if (!native::write_chunk(handle, bytes.data() + done, size)) return false;
        done += size;
    }
    return true;
}

bool flush_through_seam(Handle handle, const FileWriteSeam& seam) {
    if (!step_allowed(seam, FileStep::flush)) return native::fail_as_disk_full(), false;
    return native::flush_handle(handle);
}

}  // namespace

std::string path_text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path utf8_path(std::string_view name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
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
    // Collected first and removed after the loop, so the folder does not change under the
    // iterator.
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator it(folder_of(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::file_status status = it->symlink_status(ec);
        // The link itself is examined, not what it points to, so a link to a folder still counts
        // as a candidate. An entry whose status cannot be read is skipped, and increment sets `ec`
        // afresh.
        if (ec || std::filesystem::is_directory(status)) continue;
        if (is_leftover_of(path_text(it->path().filename()), target_name)) leftovers.push_back(it->path());
    }
    for (const std::filesystem::path& leftover : leftovers) native::remove_unless_held(leftover);
}

std::optional<ExistingFile> check_replaceable(const std::filesystem::path& target, std::string* error) {
    return native::inspect_target(target, error);
}

namespace {

ReadStatus read_whole(const std::filesystem::path& path, native::Links links, std::size_t max_size,
                      std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    ReadStatus status = ReadStatus::failed;
    const Handle handle = native::open_for_reading(path, links, status);
    if (handle == kNoHandle) return status;
    status = native::read_regular(handle, max_size, bytes);
    native::close_handle(handle);
    // A read that fails midway leaves partial data in `bytes`; callers get either the whole file
    // or nothing.
    if (status != ReadStatus::ok) bytes.clear();
    return status;
}

}  // namespace

bool read_file_no_follow(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string* error) {
    const ReadStatus status = read_whole(path, native::Links::refuse, SIZE_MAX, bytes);
    if (status == ReadStatus::not_regular) report(error, path_text(path) + " is not a regular file");
    else if (status == ReadStatus::folder) report(error, path_text(path) + " is a folder");
    else if (status != ReadStatus::ok) report(error, "cannot read " + path_text(path) + ": " + native::last_error());
    return status == ReadStatus::ok;
}

ReadStatus read_regular_file(const std::filesystem::path& path, std::size_t max_size,
                             std::vector<std::uint8_t>& bytes) {
    return read_whole(path, native::Links::follow, max_size, bytes);
}

StagedFile::StagedFile(std::filesystem::path target, std::filesystem::path temporary, std::intptr_t handle,
                       FileWriteSeam seam)
    : target_(std::move(target)), temporary_(std::move(temporary)), handle_(handle), seam_(std::move(seam)) {}

// The source is left with an empty name and no handle, so its destructor does not remove the file
// that now belongs to this object.
StagedFile::StagedFile(StagedFile&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::exchange(other.temporary_, {})),
      handle_(std::exchange(other.handle_, kNoHandle)), seam_(std::move(other.seam_)) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    // Without this test, a self-move would discard the very file it should keep.
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, {});
        handle_ = std::exchange(other.handle_, kNoHandle);
        seam_ = std::move(other.seam_);
    }
    return *this;
}

StagedFile::~StagedFile() { discard(); }

void StagedFile::discard() {
    // An empty name means nothing is owned: moved from, committed or already discarded.
    if (!temporary_.empty()) native::remove_held(handle_, temporary_);
    temporary_.clear();
}

std::optional<StagedFile> StagedFile::write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                                            const ExistingFile& like, std::string* error, const FileWriteSeam& seam) {
    Handle handle = kNoHandle;
    // A taken name or a lost file leads to a new random name; any other creation error ends the
    // loop at once, as another name would not help.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path temporary = temporary_name(target, seam);
        const native::Created created = native::create_new(temporary, like, handle);
        if (created == native::Created::exists) continue;
        if (created == native::Created::failed) {
            report(error, "cannot create " + path_text(temporary) + ": " + native::last_error());
            return std::nullopt;
        }
        // Must come before any contents are written: until the file is marked, another clean-up
        // may take it for a leftover.
        if (!native::hold_as_own(handle, temporary)) {
            native::close_handle(handle);
            continue;
        }
        // From here `staged` owns the handle and the file, so each early return cleans up.
        StagedFile staged(target, temporary, handle, seam);
        if (!write_through_seam(handle, bytes, seam) || !flush_through_seam(handle, seam)) {
            // The message is built before `staged` is destroyed, whose own system calls could
            // replace the last error.
            report(error, "cannot write " + path_text(temporary) + ": " + native::last_error());
            return std::nullopt;  // `staged` removes the temporary file
        }
        return staged;
    }
    report(error, "cannot create a temporary file beside " + path_text(target) + ": every name tried was taken");
    return std::nullopt;
}

bool StagedFile::commit(std::string* error) {
    const bool renamed = step_allowed(seam_, FileStep::rename) ? native::rename_held(handle_, temporary_, target_)
                                                               : (native::fail_as_disk_full(), false);
    if (!renamed) {
        // The temporary name stays set after a failure, so the destructor still removes the file.
        report(error, "cannot replace " + path_text(target_) + ": " + native::last_error());
        return false;
    }
    // The file now bears the target's name; clearing this stops discard() from acting on the old
    // one.
    temporary_.clear();
    return true;
}

void flush_folder_of(const std::filesystem::path& file) { native::flush_folder(folder_of(file)); }

// Takes no FileLock itself: a caller that loads, modifies and saves must hold one around the whole
// sequence.
bool write_file_atomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                           std::string* error, const FileWriteSeam& seam) {
    const std::optional<ExistingFile> existing = check_replaceable(path, error);
    if (!existing) return false;
    std::optional<StagedFile> staged = StagedFile::write(path, bytes, *existing, error, seam);
    if (!staged || !staged->commit(error)) return false;
    // Comes after the rename, since it is the folder's changed entry that has to reach the disk. A
    // failure here is not reported, as the new contents are already in place.
    flush_folder_of(path);
    return true;
}

}  // namespace fe
