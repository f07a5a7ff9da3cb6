// Replacing a file so that nothing can catch it half written: the new
// contents go to a temporary file beside the target, created exclusively
// (never through a link someone planted), flushed to disk, and renamed over
// the target only when complete. The one place in the core that writes files
// through the operating system.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fe {

// A path for messages and name comparisons: UTF-8 on every platform, never a
// conversion that could throw on a name the narrow code page cannot hold.
std::string path_text(const std::filesystem::path& path);
// The path a UTF-8 name (as fedit takes its arguments everywhere) names; on
// Windows a narrow string would be read in the ANSI code page instead.
std::filesystem::path utf8_path(std::string_view name);

// "<target>.friendlies-save-<16 hex digits>.tmp": every temporary file we
// create; the name tells a user whose it is.
inline constexpr char kTemporaryMarker[] = ".friendlies-save-";
inline constexpr char kTemporaryExtension[] = ".tmp";

// True for a temporary file of ours (also the "<file>.saving-<digits>" files
// that earlier versions left): such files are never loaded as EDIT files.
bool is_save_leftover(const std::filesystem::path& path);

// Removes the temporary files of `target` and of its ".BACKUP" that an
// interrupted run of ours left beside it. A temporary file that a running
// writer still holds (a StagedFile not yet committed or dropped, in this or
// another program) is left alone, so call it while holding the target's
// FileLock only to keep the folder tidy, not for safety.
void remove_save_leftovers(const std::filesystem::path& target);

// What replacing a file keeps of the one it replaces.
struct ExistingFile {
    bool exists = false;
    std::uint32_t permissions = 0;  // POSIX mode bits (0777); Windows: hidden, system, not indexed
    std::uint32_t group = 0;        // POSIX group ID
};

// Checks that `target` may be replaced: absent, or a regular file (not a
// link, folder or device) that is not read-only and can be opened for
// writing. Otherwise says why in `error` and returns nothing.
std::optional<ExistingFile> check_replaceable(const std::filesystem::path& target, std::string* error);

// Reads a regular file without following a link; false (and `error`) when it
// cannot be read.
bool read_file_no_follow(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::string* error);

// What reading a whole file found.
enum class ReadStatus { ok, missing, folder, not_regular, too_large, failed };

// Reads the whole regular file at `path` (following a link) of at most
// `max_size` bytes. Nothing it opens can make it wait: the file is opened
// without blocking and its kind is checked on the open file, so a pipe or a
// device (also one put there after a check by name) is refused as
// not_regular instead of waiting for a writer.
ReadStatus read_regular_file(const std::filesystem::path& path, std::size_t max_size,
                             std::vector<std::uint8_t>& bytes);

// Fault injection for the writes, flushes and renames that replacing a file
// makes, passed to the calls below by the tests; an empty one (the default)
// is the real behaviour.
enum class FileStep { write, flush, rename };
struct FileWriteSeam {
    // Asked before each step; false makes the step fail as a full or failing
    // disk would.
    std::function<bool(FileStep)> allow;
    // The random part of temporary names (16 hex digits).
    std::function<std::string()> random_name;
};

// The complete new contents of `target`, written to a new temporary file
// beside it and flushed. commit() renames it over the target; dropping it
// uncommitted removes the temporary file. Until then the temporary file is
// held open as this writer's own (POSIX: under flock), and no other
// writer's clean-up removes it.
class StagedFile {
public:
    // `like` gives the permission bits and group of the file being replaced;
    // `seam` also rules the commit.
    static std::optional<StagedFile> write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                                           const ExistingFile& like, std::string* error,
                                           const FileWriteSeam& seam = {});
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Replaces the target (the link itself when the target is a link, never
    // the file it points to). On failure the target is as it was.
    bool commit(std::string* error);
    const std::filesystem::path& temporary_path() const { return temporary_; }

private:
    StagedFile(std::filesystem::path target, std::filesystem::path temporary, std::intptr_t handle,
               FileWriteSeam seam);
    void discard();
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::intptr_t handle_ = -1;  // the open temporary file while it is ours
    FileWriteSeam seam_;
};

// Makes the renames in the folder of `file` durable where the platform allows
// (POSIX: fsync of the folder; on Windows the renames write through instead).
void flush_folder_of(const std::filesystem::path& file);

// Writes `bytes` to `path`: checked with check_replaceable, staged, committed.
// The target is replaced only when everything was written and flushed; on
// failure it is as it was and no temporary file is left. `error` may be null.
bool write_file_atomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                           std::string* error, const FileWriteSeam& seam = {});

}  // namespace fe
