// JSON patches of records, as `fedit apply` takes them:
//
//   {"players": [{"player_id": ID, FIELD: VALUE, ...},
//                {"team_id": ID, "where": {FIELD: VALUE, ...}, FIELD: VALUE, ...}],
//    "teams":   [{"team_id": ID, FIELD: VALUE, ...}]}
//
// A player patch with "team_id" sets its fields on every member of the team
// whose fields equal those of "where" (every member without one).
//
// A patch is outside input: its size and nesting are bounded before it is
// parsed, and every value is checked against its field before anything changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli/command_result.h"
#include "edit_io/generation_codec.h"
#include "model/editor_state.h"

namespace fe::cli {

// A patch larger than this is refused unread; one nested deeper is refused
// before any value is built (a real patch is 4 levels deep).
constexpr std::uintmax_t kMaxPatchBytes = std::uintmax_t{64} << 20;
constexpr int kMaxPatchDepth = 64;

// Parses `text` as a patch document; false with the reason when it is not
// JSON or is nested deeper than kMaxPatchDepth.
bool parse_patch(std::string_view text, nlohmann::json& document, std::string* error);

// Reads and parses the patch file at `path`: a regular file of at most
// kMaxPatchBytes. False with the reason otherwise.
bool read_patch_file(const std::filesystem::path& path, nlohmann::json& document, std::string* error);

// Checks every patch of `document` into copies of the records and stores
// them only when all are good; refusals (exit 2) and warnings go to `result`.
bool apply_patches(EditorState& state, const nlohmann::json& document, const GenerationCodec& codec,
                   CommandResult& result);

}  // namespace fe::cli
