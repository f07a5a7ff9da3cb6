/*
 * Saves the loaded EDIT file. The editor's records are encoded into the payload, the descriptor is
 * encrypted into a file image, and the image is staged and then committed over the target.
 * Encoding has to come before encryption, and both run under the file lock. A failed step returns
 * early with its reason in the outcome, and the target is replaced only by the final commit.
 */
#include <optional>

#include <cstring>

#include "edit_io/edit_file.h"
#include "platform/fault_guard.h"

namespace fe {

void encode_records(const EditorState& state, MutablePayload payload) {
    const GenerationCodec* codec = codec_for(state.GameVersion);
    if (!codec || payload.empty()) return;
    const GenerationFormat& f = codec->format();
    codec->write_player_section(payload, state.Players);
    // The cursor moves on one record per team, written or not, so a team that is skipped does not
    // shift those after it.
    std::size_t cursor = f.teams_start;
    for (const TeamEntry& team : state.Teams) codec->write_team(payload, cursor, team);
    // The k-th squad-list and tactics records are written for Teams[k].
    cursor = f.squads_start;
    for (const TeamEntry& team : state.Teams) codec->write_squad_list(payload, cursor, team);
    cursor = f.tactics_start;
    for (const TeamEntry& team : state.Teams) codec->write_tactics(payload, cursor, team);
    // Records are compared at equal offsets in both payloads, so this runs only when their sizes
    // agree.
    if (state.LoadedPayload.size() == payload.size()) {
        codec->keep_loaded_records(payload, state.LoadedPayload, state.Players.size(), state.Teams.size());
    }
}

// Returns 0 with the image filled, kEncryptGaveNoImage when the library hands back null, or the
// code of a caught fault. The image is left empty on each of these failures.
int encrypt_descriptor(const CrypterSet& set, FileDescriptor descriptor, const void* key,
                       std::vector<std::uint8_t>& image) {
    image.clear();
    std::uint32_t length = 0;
    const std::uint8_t* bytes = nullptr;
    if (const int fault = guard_faults([&] { bytes = set.encrypt(descriptor, &length, key); })) return fault;
    if (!bytes) return kEncryptGaveNoImage;
    image.resize(length);
    // The source pointer and length come from the library, so reading them is guarded too; a
    // partly copied image is dropped.
    if (const int fault = guard_faults([&] { std::memcpy(image.data(), bytes, length); })) {
        image.clear();
        return fault;
    }
    return 0;
}

int encrypt_loaded(const EditorState& state, const CrypterLibrary& crypter, std::vector<std::uint8_t>& image) {
    if (!state.Descriptor) return kEncryptGaveNoImage;
    return encrypt_descriptor(crypter.set_for(state.DescriptorGeneration), state.Descriptor, state.KeyObject, image);
}

std::string encrypt_failure_text(int code) {
    std::string text = "the crypter library could not encrypt the file";
    if (code != kEncryptGaveNoImage) text += " (it faulted with code " + std::to_string(code) + ")";
    return text;
}

namespace {

std::filesystem::path backup_path_for(const std::filesystem::path& path) {
    std::filesystem::path backup = path;
    // Appended, not swapped for the extension: a.bin becomes a.bin.BACKUP.
    backup += ".BACKUP";
    return backup;
}

// The backup copy of the target as it is now, written like any file we
// replace: a complete copy is renamed over the old backup, or nothing changes.
bool write_backup(const std::filesystem::path& path, const ExistingFile& target, std::string* error,
                  const FileWriteSeam& seam) {
    const std::filesystem::path backup = backup_path_for(path);
    std::vector<std::uint8_t> bytes;
    std::string why;
    std::optional<StagedFile> staged;
    // A failed read leaves staged empty, so the test below covers read, write and commit alike.
    if (read_file_no_follow(path, bytes, &why)) staged = StagedFile::write(backup, bytes, target, &why, seam);
    if (!staged || !staged->commit(&why)) {
        *error = "the backup " + path_text(backup) + " could not be made, so nothing was saved: " + why;
        return false;
    }
    return true;
}

}  // namespace

SaveOutcome save_edit_file(EditorState& state, const CrypterLibrary& crypter, const std::filesystem::path& path,
                           const SaveOptions& options) {
    SaveOutcome outcome;
    if (!state.Descriptor) {
        outcome.error = "no EDIT file is loaded";
        return outcome;
    }
    // Comes before encoding so that what the view commits to the state is part of this save.
    if (options.view) options.view->commit_shown_records(state);
    std::optional<FileLock> own_lock;
    // A caller's lock counts only if it covers this path. Otherwise own_lock is taken, and its
    // scope keeps it until the function returns.
    if (!options.held_lock || !options.held_lock->covers(path)) {
        own_lock = FileLock::acquire(path, &outcome.error, options.lock_wait);
        if (!own_lock) return outcome;
    }
    encode_records(state, loaded_payload(state));
    std::vector<std::uint8_t> image;
    if (const int code = encrypt_loaded(state, crypter, image)) {
        outcome.error = encrypt_failure_text(code);
        return outcome;
    }
    const std::optional<ExistingFile> target = check_replaceable(path, &outcome.error);
    if (!target) return outcome;
    remove_save_leftovers(path);  // ours alone: we hold the lock
    std::optional<StagedFile> staged = StagedFile::write(path, image, *target, &outcome.error, options.writes);
    if (!staged) return outcome;
    // The backup is taken once the new image is safely on disk, just before
    // it replaces the target, and only over an existing file.
    if (state.BackupPending && target->exists) {
        if (!write_backup(path, *target, &outcome.error, options.writes)) return outcome;
        // Cleared only after the backup succeeded, so a failed one is tried again at the next
        // save. Once cleared, later saves leave the backup alone.
        state.BackupPending = false;
        outcome.backup_made = true;
    }
    // If this fails after a backup, the outcome has backup_made true and saved false.
    if (!staged->commit(&outcome.error)) return outcome;
    flush_folder_of(path);
    outcome.saved = true;
    return outcome;
}

}  // namespace fe
