// EditorState: the one editor-wide state, owned by the application (the GUI
// or a command) and passed explicitly to every core operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/player_entry.h"
#include "model/record_changes.h"
#include "model/record_index.h"
#include "model/team_entry.h"

namespace fe {

struct EditorState {
    int GameVersion = 21;                 // 16..21: generation of the loaded file
    void* Descriptor = nullptr;           // crypter descriptor with the decrypted payload; null = no file
    const void* KeyObject = nullptr;      // crypter key object for GameVersion
    std::vector<std::uint8_t> FileBytes;  // raw file handed to decrypt (decrypted in place: the payload); lives as long as Descriptor
    // The payload as it was loaded, kept by an editing session from its first
    // save on (a save overwrites the payload): a record back at its loaded
    // state is written with its loaded bytes again (encode_records).
    std::vector<std::uint8_t> LoadedPayload;
    std::vector<PlayerEntry> Players;
    int PlayerCount = 0;
    std::vector<TeamEntry> Teams;
    int TeamCount = 0;
    bool BackupPending = false;

    // Beside the members above: the generation whose crypter set created
    // Descriptor (it must be destroyed by that set), the payload's length for
    // bounds checks (false PayloadLengthKnown: the library does not tell it,
    // and it is the extent of the records the header counts), how many of
    // FileBytes are the file's (a zeroed margin follows them), and the ID
    // look-ups built at load.
    int DescriptorGeneration = 0;
    std::size_t PayloadLength = 0;
    bool PayloadLengthKnown = true;
    std::size_t FileSize = 0;
    RecordIndex Index;
    // While an editing session gathers a step, every operation reports each
    // record to this log before it writes it (through player_for_edit and
    // team_for_edit); null otherwise, and then reporting costs nothing.
    ChangeLog* Changes = nullptr;

    bool has_file() const { return Descriptor != nullptr; }
    bool valid_player(int index) const { return index >= 0 && index < PlayerCount; }
    bool valid_team(int index) const { return index >= 0 && index < TeamCount; }
    // The record about to be written, reported to Changes first.
    PlayerEntry& player_for_edit(int index) {
        if (Changes) Changes->player_changing(*this, index);
        return Players[static_cast<std::size_t>(index)];
    }
    TeamEntry& team_for_edit(int index) {
        if (Changes) Changes->team_changing(*this, index);
        return Teams[static_cast<std::size_t>(index)];
    }
};

}  // namespace fe
