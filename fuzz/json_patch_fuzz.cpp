// fedit apply's JSON patch on arbitrary text: parsed and applied by the same
// functions the command runs, to a loaded league of every generation.
//
// Byte 0 picks the generation; the rest is the patch text (run with a large
// -max_len, so that deeply nested documents are reached). Checked: nothing
// crashes or overflows the stack, a refused patch is a usage error and changes
// no record, and an applied one leaves the records' count and IDs as they were.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/json_patch.h"
#include "fuzz/fuzz_league.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int generation = 16 + data[0] % 6;
    const fe::GenerationCodec* codec = fe::codec_for(generation);
    if (!codec) return 0;
    const fe::EditorState& original = fe::fuzz::league(generation);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    nlohmann::json document;
    std::string error;
    if (!fe::cli::parse_patch(text, document, &error)) {
        if (error.empty()) std::abort();  // refused without a reason
        return 0;
    }
    fe::cli::CommandResult result;
    fe::EditorState state = original;
    if (!fe::cli::apply_patches(state, document, *codec, result)) {
        if (result.code != fe::cli::kExitUsage || !fe::fuzz::same_records(state, original)) std::abort();
        return 0;
    }
    if (state.Players.size() != original.Players.size() || state.Teams.size() != original.Teams.size()) std::abort();
    for (std::size_t i = 0; i < state.Players.size(); ++i) {
        if (state.Players[i].player_id != original.Players[i].player_id) std::abort();
    }
    for (std::size_t i = 0; i < state.Teams.size(); ++i) {
        if (state.Teams[i].team_id != original.Teams[i].team_id) std::abort();
    }
    return 0;
}
