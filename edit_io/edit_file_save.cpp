#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#include "edit_io/edit_file.h"

namespace fe {

void encode_records(const EditorState& state, MutablePayload payload) {
    const GenerationCodec* codec = codec_for(state.GameVersion);
    if (!codec || payload.empty()) return;
    const GenerationFormat& f = codec->format();
    codec->write_player_section(payload, state.Players);
    std::size_t cursor = f.teams_start;
    for (const TeamEntry& team : state.Teams) codec->write_team(payload, cursor, team);
    // The k-th squad-list and tactics records are written for Teams[k].
    cursor = f.squads_start;
    for (const TeamEntry& team : state.Teams) codec->write_squad_list(payload, cursor, team);
    cursor = f.tactics_start;
    for (const TeamEntry& team : state.Teams) codec->write_tactics(payload, cursor, team);
}

bool encrypt_loaded(const EditorState& state, const CrypterLibrary& crypter, std::vector<std::uint8_t>& image) {
    if (!state.Descriptor) return false;
    std::uint32_t length = 0;
    const std::uint8_t* bytes = crypter.set_for(state.DescriptorGeneration).encrypt(state.Descriptor, &length, state.KeyObject);
    if (!bytes) return false;
    image.assign(bytes, bytes + length);
    return true;
}

namespace {

std::filesystem::path temporary_sibling(const std::filesystem::path& path) {
    std::random_device random;
    std::filesystem::path temp = path;
    temp += ".saving-" + std::to_string(random() % 1000000);
    return temp;
}

bool flush_to_disk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#if defined(_WIN32)
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool write_whole_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
#if defined(_WIN32)
    std::FILE* file = _wfopen(path.c_str(), L"wb");
#else
    std::FILE* file = std::fopen(path.c_str(), "wb");
#endif
    if (!file) {
        *error = "cannot create " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) &&
                         flush_to_disk(file);
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        *error = "cannot write " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool replace_file(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);  // replaces an existing target
    if (ec) *error = "cannot replace " + to.string() + ": " + ec.message();
    return !ec;
}

// The backup copy of an existing target, once per load. Its outcome is not
// checked: a failed copy does not stop the save.
bool apply_backup_rule(EditorState& state, const std::filesystem::path& path) {
    std::error_code ec;
    if (!state.BackupPending || !std::filesystem::exists(path, ec)) return false;
    state.BackupPending = false;
    std::filesystem::path backup = path;
    backup += ".BACKUP";
    std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, ec);
    return true;
}

}  // namespace

bool write_file_atomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                           std::string* error, const std::function<void()>& before_replace,
                           const std::function<void()>& on_replace_failed) {
    std::string ignored;
    if (!error) error = &ignored;  // a caller that does not want the reason still gets a safe failure
    const std::filesystem::path temp = temporary_sibling(path);
    std::error_code ec;
    if (!write_whole_file(temp, bytes, error)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (before_replace) before_replace();
    if (!replace_file(temp, path, error)) {
        std::filesystem::remove(temp, ec);
        if (on_replace_failed) on_replace_failed();
        return false;
    }
    return true;
}

SaveOutcome save_edit_file(EditorState& state, const CrypterLibrary& crypter, const std::filesystem::path& path,
                           SaveView* view) {
    SaveOutcome outcome;
    if (!state.Descriptor) {
        outcome.error = "no EDIT file is loaded";
        return outcome;
    }
    if (view) view->commit_shown_records(state);
    encode_records(state, loaded_payload(state));

    std::vector<std::uint8_t> image;
    if (!encrypt_loaded(state, crypter, image)) {
        outcome.error = "the crypter library could not encrypt the file";
        return outcome;
    }
    // The backup is taken once the new image is safely on disk, just before
    // it replaces the target; if the replacement fails, the target is
    // unchanged and the next save backs it up again.
    const bool backup_was_pending = state.BackupPending;
    const bool written = write_file_atomically(
        path, image, &outcome.error, [&] { outcome.backup_made = apply_backup_rule(state, path); },
        [&] {
            state.BackupPending = backup_was_pending;
            outcome.backup_made = false;
        });
    if (!written) return outcome;
    outcome.saved = true;
    return outcome;
}

}  // namespace fe
