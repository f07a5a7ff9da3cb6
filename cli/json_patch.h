// The JSON patch of `fedit apply`, apart from loading and saving:
//
//   {"players": [{"player_id": ID, FIELD: VALUE, ...}],
//    "teams":   [{"team_id": ID, FIELD: VALUE, ...}]}
//
// Also what the fuzz target feeds with arbitrary text.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli/command_result.h"
#include "edit_io/generation_codec.h"
#include "model/editor_state.h"

namespace fe::cli {

// Parses the patch text; false (a usage error in `result`, naming `name`)
// when it is not valid JSON.
bool parse_patch(std::string_view text, const std::string& name, nlohmann::json& document, CommandResult& result);

// Checks every patch into copies; only when all are good are they stored in
// `state`. A patch that does not fit is a usage error in `result` and changes
// nothing.
bool apply_patches(EditorState& state, const nlohmann::json& document, const GenerationCodec& codec,
                   CommandResult& result);

}  // namespace fe::cli
