// Running a command on an EDIT file: bind the crypter, (for writers) hold the
// target's lock, load, run the command's work, save, release, and turn every
// failure and every exception into a CommandResult with the right exit code.
// The commands only say what to do with a loaded file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "cli/command_result.h"
#include "edit_io/crypter_binding.h"
#include "model/editor_state.h"
#include "platform/file_lock.h"
#include "platform/file_replacement.h"

namespace fe::cli {

// The crypter library beside the executable, bound once per process (safe to
// call from several threads); null with the binding's message in `error`.
const CrypterLibrary* shared_crypter(std::string* error);

// What a command does with the file it loads.
enum class LoadPurpose {
    Editing,             // the payload is kept, so that the file can be saved
    Reading,             // the records only (LoadRequest::keep_file false): nothing to save from
    ReadingWithHash,     // the same, and the SHA-256 of the bytes as read
};

// A loaded EDIT file; the destructor releases it (descriptor and records).
class LoadedFile {
public:
    // Loads `path` as `generation`, or as the generation detected when it is
    // 0; load_error() tells whether it worked. Every exception while loading
    // counts as a failed allocation, as in the editor. `held_lock` is the
    // lock the caller holds on what save() writes.
    LoadedFile(const CrypterLibrary& crypter, int generation, std::filesystem::path path,
               const FileLock* held_lock = nullptr, LoadPurpose purpose = LoadPurpose::Editing);
    // A file loaded for reading only.
    LoadedFile(const CrypterLibrary& crypter, int generation, std::filesystem::path path, LoadPurpose purpose)
        : LoadedFile(crypter, generation, std::move(path), nullptr, purpose) {}
    ~LoadedFile();
    LoadedFile(const LoadedFile&) = delete;
    LoadedFile& operator=(const LoadedFile&) = delete;

    int load_error() const { return load_error_; }
    EditorState& state() { return state_; }
    const EditorState& state() const { return state_; }
    const CrypterLibrary& crypter() const { return crypter_; }
    const std::filesystem::path& path() const { return path_; }
    // The SHA-256 (hex) of the loaded file's bytes: as loaded_file_sha256 gives
    // it for a file loaded for editing, the hash taken as it was read for one
    // loaded ReadingWithHash, empty for one loaded Reading or not loaded.
    std::string sha256() const;

    // Saves through the editor's save pipeline (with the .BACKUP rule) to
    // `output`, or over the file itself when `output` is empty. Exit 4 with
    // "nothing saved: ..." when it fails; the target is then as it was.
    CommandResult save(const std::filesystem::path& output = {});

    // The team's index, or -1; `missing` then says "no team with ID N" (exit 2).
    int team_index(std::uint32_t team_id, CommandResult* missing) const;

private:
    const CrypterLibrary& crypter_;
    std::filesystem::path path_;
    const FileLock* held_lock_;
    LoadPurpose purpose_;
    EditorState state_;
    std::string sha256_;  // ReadingWithHash
    int load_error_ = 0;
};

// One command's run on one file.
struct FileTask {
    int generation = 0;
    std::filesystem::path file;
    // Commands that write name their target here (FILE itself or -o OUTPUT):
    // the run then holds the target's lock from before the load until after
    // the save, so that two writers cannot lose each other's edits.
    std::filesystem::path write_target;
    // Commands that never save load the records only.
    LoadPurpose purpose = LoadPurpose::Editing;
    // How long a writer waits for another program's lock on its target.
    std::chrono::milliseconds lock_wait = kDefaultLockWait;
};

using FileWork = std::function<CommandResult(LoadedFile&)>;
using CrypterWork = std::function<CommandResult(const CrypterLibrary&)>;

// Binds the crypter and runs `work` with it. A missing crypter library is
// exit 3 (no EDIT file can be read or made without it) with the binding's message.
CommandResult run_with_crypter(const CrypterWork& work);

// Binds, locks (writers), loads `task.file` and runs `work` on it. A failed
// load is exit 3 with the loader's message; a lock that another program
// keeps is exit 4 (nothing is read or written); an exception from `work` is
// an internal fault (exit 5), and nothing is saved.
CommandResult run_on_file(const FileTask& task, const FileWork& work);

// For commands that change a file: runs `edit` on FILE and, when it succeeded,
// saves to `output` (FILE itself when empty), holding the lock on what is
// written for the whole run. The edit's output and messages come first.
CommandResult run_edit(int generation, const std::filesystem::path& file, const std::filesystem::path& output,
                       const FileWork& edit, std::chrono::milliseconds lock_wait = kDefaultLockWait);

// What every command that changes one file is given: --pes N (0: detect),
// FILE and -o/--output.
struct EditOptions {
    int generation = 0;
    std::string file;
    std::string output;
};

inline CommandResult run_edit(const EditOptions& options, const FileWork& edit) {
    return run_edit(options.generation, utf8_path(options.file), utf8_path(options.output), edit);
}

// The result for an exception that reached the top of a command: out of
// memory or a fault of fedit's own, said as such (exit 5).
CommandResult internal_fault_result(const std::exception_ptr& fault);

}  // namespace fe::cli
