/*
 * Runs a command's work on one loaded EDIT file and turns failures into results with an exit code.
 * Control passes from run_edit through run_on_file to run_with_crypter, which hands the
 * process-wide crypter to the inner steps; run_on_file then takes the lock if a target is named,
 * loads the file and calls the work. LoadedFile owns the editor state between load and release,
 * and save() writes from that state under the lock its caller holds.
 */
#include "cli/file_runner.h"

#include <exception>
#include <new>

#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"

namespace fe::cli {

namespace {

// Holds either the library or the reason it could not be bound, so a failed binding can be
// reported again on later calls.
struct Binding {
    std::unique_ptr<CrypterLibrary> library;
    std::string error;
};

// What an exception says, for a message.
std::string fault_text(const std::exception_ptr& fault) {
    // Rethrowing is the way to get at the exception's type. bad_alloc is caught first because it
    // derives from std::exception and would otherwise be reported as an internal fault.
    try {
        std::rethrow_exception(fault);
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& e) {
        return std::string("internal fault: ") + e.what();
    } catch (...) {
        return "internal fault: an unknown exception";
    }
}

}  // namespace

const CrypterLibrary* shared_crypter(std::string* error) {
    // A function-local static is initialized once even when threads race here. A failure is kept
    // too: later calls return null with the same message and do not try again.
    static const Binding binding = [] {
        Binding b;
        b.library = CrypterLibrary::bind(default_crypter_path(), &b.error);
        return b;
    }();
    if (!binding.library) *error = binding.error;
    return binding.library.get();
}

LoadedFile::LoadedFile(const CrypterLibrary& crypter, int generation, std::filesystem::path path,
                       const FileLock* held_lock, LoadPurpose purpose)
    : crypter_(crypter), path_(std::move(path)), held_lock_(held_lock), purpose_(purpose) {
    try {
        LoadRequest request{.generations = generations_named(generation)};
        // An Editing load keeps what save() needs; the hash is asked for only by ReadingWithHash,
        // as sha256() computes it from the state for Editing.
        request.keep_file = purpose_ == LoadPurpose::Editing;
        request.hash = purpose_ == LoadPurpose::ReadingWithHash;
        LoadResult result = load_edit_file(state_, crypter_, path_, request);
        load_error_ = result.code;
        sha256_ = std::move(result.sha256);
    } catch (...) {
        // Drops whatever a load cut short left behind. The exception ends here, so the object
        // counts as constructed and its destructor calls release_file once more.
        release_file(state_, crypter_);
        load_error_ = kLoadOutOfMemory;
    }
}

LoadedFile::~LoadedFile() { release_file(state_, crypter_); }

std::string LoadedFile::sha256() const {
    if (load_error_ != 0) return {};
    return purpose_ == LoadPurpose::Editing ? loaded_file_sha256(state_, path_) : sha256_;
}

CommandResult LoadedFile::save(const std::filesystem::path& output) {
    SaveOutcome outcome;
    // An exception becomes a failed outcome here, so run_edit can still merge it after the edit's
    // own messages.
    try {
        outcome = save_edit_file(state_, crypter_, output.empty() ? path_ : output, {.held_lock = held_lock_});
    } catch (...) {
        outcome.saved = false;
        outcome.error = fault_text(std::current_exception());
    }
    if (!outcome.saved) return CommandResult::failure(kExitWriteFailed, "nothing saved: " + outcome.error);
    return {};
}

int LoadedFile::team_index(std::uint32_t team_id, CommandResult* missing) const {
    const int index = state_.Index.team_by_id(team_id);
    if (index < 0) *missing = CommandResult::failure(kExitUsage, "no team with ID " + std::to_string(team_id));
    return index;
}

CommandResult internal_fault_result(const std::exception_ptr& fault) {
    return CommandResult::failure(kExitInternal, fault_text(fault) + "; nothing was written");
}

CommandResult run_with_crypter(const CrypterWork& work) {
    std::string error;
    const CrypterLibrary* crypter = shared_crypter(&error);
    if (!crypter) return CommandResult::editor_failure(kExitLoadFailed, error);
    try {
        return work(*crypter);
    } catch (...) {
        return internal_fault_result(std::current_exception());
    }
}

CommandResult run_on_file(const FileTask& task, const FileWork& work) {
    return run_with_crypter([&](const CrypterLibrary& crypter) {
        // Writers hold the target's lock from before the load until the file
        // is released after the save.
        std::optional<FileLock> lock;
        if (!task.write_target.empty()) {
            std::string error;
            lock = FileLock::acquire(task.write_target, &error, task.lock_wait);
            if (!lock) return CommandResult::failure(kExitWriteFailed, "nothing saved: " + error);
        }
        // Declared after the lock, so it is destroyed before it: the file is released while the
        // lock is still held.
        LoadedFile file(crypter, task.generation, task.file, lock ? &*lock : nullptr, task.purpose);
        if (file.load_error() != 0) return CommandResult::load_failure(file.load_error());
        return work(file);
    });
}

CommandResult run_edit(int generation, const std::filesystem::path& file, const std::filesystem::path& output,
                       const FileWork& edit, std::chrono::milliseconds lock_wait) {
    // The lock target follows the same rule as save(): an empty output means the file itself.
    const FileTask task{generation, file, output.empty() ? file : output, LoadPurpose::Editing, lock_wait};
    return run_on_file(task, [&](LoadedFile& loaded) {
        CommandResult result = edit(loaded);
        // A failed edit skips the save, and its changes go away with the loaded state.
        if (result.ok()) result.merge(loaded.save(output));
        return result;
    });
}

}  // namespace fe::cli
