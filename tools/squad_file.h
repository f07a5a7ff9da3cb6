// The squad settings file: a team's player data by position in the team,
// carried between EDIT files, also of other generations.
//
//   0  "20a"              format tag
//   3  two ASCII digits   generation of the file it was saved from
//   5  356 bytes x k      one block per team member, in list order
//   .. 80 bytes           the team's 40 shirt numbers, uint16 LE
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/editor_state.h"

namespace fe {

inline constexpr std::size_t kSquadHeaderSize = 5;
inline constexpr std::size_t kSquadBlockSize = 356;
inline constexpr std::size_t kSquadShirtBytes = 80;
inline constexpr std::size_t kSquadMaxBlocks = 40;
inline constexpr char kSquadTag[] = "20a";
// The largest well-formed file: the header, 40 blocks and the shirt numbers.
inline constexpr std::size_t kSquadMaxFileSize = kSquadHeaderSize + kSquadMaxBlocks * kSquadBlockSize + kSquadShirtBytes;

// The file for team `team_index` of the loaded state (empty for no team).
std::vector<std::uint8_t> build_squad_file(const EditorState& state, int team_index);

// The save dialog's default name: the abbreviation and ".squad", or
// "export.squad" when the abbreviation holds a character a file name cannot.
std::u16string default_squad_file_name(const TeamEntry& team);

enum class SquadImportError { None, InvalidFile };

struct SquadImportResult {
    SquadImportError error = SquadImportError::None;
    int blocks_applied = 0;
    int file_generation = 0;  // the generation digits of the file (0 when they are not digits)
};

// "Invalid squad file!\r\nPlease save a squad file for this team using a
// 20a-compatible version of Mirvo12 Friendlies Editor."
std::string squad_version_message();
inline constexpr char kSquadVersionCaption[] = "Version Error!";

// True when `file` starts with the tag and is 85 + 356 x k bytes, k <= 40.
bool squad_file_well_formed(std::span<const std::uint8_t> file);

// Lays the blocks over the members of team `team_index` in order with the
// chosen groups, converting playing styles and skin colours to
// state.GameVersion; with the aesthetic group also the shirt numbers. A
// malformed file changes nothing.
SquadImportResult import_squad_file(EditorState& state, int team_index, std::span<const std::uint8_t> file,
                                    bool gameplay, bool aesthetic);

// A playing style of `from_generation`'s numbering in `to_generation`'s.
std::uint8_t convert_play_style(std::uint8_t style, int from_generation, int to_generation);

}  // namespace fe
