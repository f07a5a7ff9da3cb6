// The roster export: every team with its squad as tab-separated UTF-8 text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/editor_state.h"

namespace fe {

inline constexpr char kRosterFileName[] = "EDIT.tsv";

// The file's bytes: a UTF-8 byte-order mark, then per team its name, one
// line per listed player and an empty line; every line ends with CR LF.
std::string roster_tsv(const EditorState& state);

// Writes roster_tsv() to `path` (replacing the file only once it is whole).
bool write_roster_file(const EditorState& state, const std::filesystem::path& path, std::string* error);

// Names of the generation's tables, "" outside them.
std::string_view position_name(int reg_pos);
// Names from the league recipe's vocabulary, in UTF-8; empty for an unknown code.
std::string play_style_name(int generation, int play_style);
std::string skill_name(int skill);
std::string com_style_name(int com_style);

}  // namespace fe
