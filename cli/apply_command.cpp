// apply: patch records from JSON (cli/json_patch.h) and save through the
// editor's save pipeline.
//
// Every patch is checked before anything changes: an unknown ID or field, or
// a value of the wrong type or range, writes nothing.
#include <fstream>
#include <type_traits>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "cli/json_patch.h"
#include "edit_io/generation_codec.h"
#include "model/record_json.h"
#include "tools/record_operations.h"

namespace fe::cli {

namespace {

struct ApplyOptions {
    int generation = 0;
    std::string file;
    std::string patch;
    std::string output;
};

struct PatchTarget {
    const char* kind;       // "player" or "team"
    const char* id_field;   // "player_id" or "team_id"
    std::span<const FieldInfo> fields;
};

// Records a usage error in `result`; false, for the caller to return.
bool refuse(CommandResult& result, std::string message) {
    result.code = kExitUsage;
    result.warn(std::move(message));
    return false;
}

// Identity and bookkeeping are not data: they are not patched.
bool patchable(const FieldInfo& field) {
    static constexpr std::string_view kBookkeeping[] = {"player_id", "team_id", "modified", "shown",
                                                        "team_index", "squad_slot", "squad_size"};
    for (std::string_view name : kBookkeeping) {
        if (field.name == name) return false;
    }
    return true;
}

// Warns when the generation keeps fewer bits than the value needs.
void warn_if_masked(const FieldInfo& field, const void* record, int stored_bits, std::uint32_t id,
                    CommandResult& result) {
    if (field.is_text() || stored_bits <= 0 || stored_bits >= 32) return;
    const std::uint32_t mask = (1u << stored_bits) - 1;
    for (int i = 0; i < field.count; ++i) {
        const std::uint32_t value = get_element(record, field, i);
        if ((value & mask) == value) continue;
        std::string name(field.name);
        if (field.is_array) name += "[" + std::to_string(i) + "]";
        result.warn("warning: " + name + " of " + std::to_string(id) + " is " + std::to_string(value) + ", stored in " +
                    std::to_string(stored_bits) + " bits as " + std::to_string(value & mask));
    }
}

template <typename Entry>
bool patch_record(Entry& record, std::uint32_t id, const nlohmann::json& patch, const PatchTarget& target,
                  const GenerationCodec& codec, CommandResult& result) {
    for (const auto& [key, value] : patch.items()) {
        if (key == target.id_field) continue;
        const FieldInfo* field = find_field(target.fields, key);
        if (!field) return refuse(result, std::string("unknown ") + target.kind + " field \"" + key + "\"");
        if (!patchable(*field)) return refuse(result, std::string("field \"") + key + "\" cannot be patched");
        std::string error;
        if (!field_from_json(&record, *field, value, &error)) return refuse(result, "field \"" + key + "\" " + error);
        using FieldEnum = std::conditional_t<std::is_same_v<Entry, PlayerEntry>, PlayerField, TeamField>;
        const auto field_enum = static_cast<FieldEnum>(field - target.fields.data());
        warn_if_masked(*field, &record, codec.stored_bits(field_enum), id, result);
    }
    return true;
}

bool read_id(const nlohmann::json& patch, const char* id_field, std::uint32_t* id, CommandResult& result) {
    if (!patch.is_object() || !patch.contains(id_field) || !patch[id_field].is_number_unsigned() ||
        patch[id_field].get<std::uint64_t>() > 0xFFFFFFFFu) {
        return refuse(result, std::string("every patch needs an integer \"") + id_field + "\"");
    }
    *id = patch[id_field].get<std::uint32_t>();
    return true;
}

}  // namespace

bool parse_patch(std::string_view text, const std::string& name, nlohmann::json& document, CommandResult& result) {
    document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!document.is_discarded()) return true;
    return refuse(result, name + " is not valid JSON");
}

bool apply_patches(EditorState& state, const nlohmann::json& document, const GenerationCodec& codec,
                   CommandResult& result) {
    if (!document.is_object()) return refuse(result, "the patch must be a JSON object");
    for (const auto& [key, value] : document.items()) {
        if (key != "players" && key != "teams") return refuse(result, "unknown key \"" + key + "\"");
        if (!value.is_array()) return refuse(result, "\"" + key + "\" must be an array");
    }
    std::vector<PlayerEntry> players = state.Players;
    std::vector<TeamEntry> teams = state.Teams;
    const PatchTarget player_target{"player", "player_id", player_fields()};
    const PatchTarget team_target{"team", "team_id", team_fields()};
    for (const nlohmann::json& patch : document.value("players", nlohmann::json::array())) {
        std::uint32_t id = 0;
        if (!read_id(patch, "player_id", &id, result)) return false;
        const int index = state.Index.player_by_id(id);
        if (index < 0) return refuse(result, "no player with ID " + std::to_string(id));
        PlayerEntry& edited = players[static_cast<std::size_t>(index)];
        if (!patch_record(edited, id, patch, player_target, codec, result)) return false;
        mark_player_edit(edited, state.Players[static_cast<std::size_t>(index)]);
    }
    for (const nlohmann::json& patch : document.value("teams", nlohmann::json::array())) {
        std::uint32_t id = 0;
        if (!read_id(patch, "team_id", &id, result)) return false;
        const int index = state.Index.team_by_id(id);
        if (index < 0) return refuse(result, "no team with ID " + std::to_string(id));
        TeamEntry& edited = teams[static_cast<std::size_t>(index)];
        if (!patch_record(edited, id, patch, team_target, codec, result)) return false;
        mark_team_edit(edited, state.Teams[static_cast<std::size_t>(index)]);
    }
    state.Players = std::move(players);
    state.Teams = std::move(teams);
    state.Index.rebuild(state.Players, state.Teams);
    return true;
}

namespace {

CommandResult run_apply(const ApplyOptions& options) {
    nlohmann::json document;
    {
        std::ifstream in(options.patch, std::ios::binary);
        if (!in) return CommandResult::failure(kExitUsage, "cannot read " + options.patch);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        CommandResult refused;
        if (!parse_patch(text, options.patch, document, refused)) return refused;
    }
    return run_edit(options.generation, options.file, options.output, [&](LoadedFile& file) {
        CommandResult result;
        apply_patches(file.state(), document, *codec_for(options.generation), result);
        return result;
    });
}

}  // namespace

CommandRun setup_apply(CLI::App& command) {
    auto options = std::make_shared<ApplyOptions>();
    add_generation_option(command, options->generation);
    add_file_option(command, options->file);
    command.add_option("PATCH", options->patch, "JSON patch")->required();
    add_output_option(command, options->output);
    return [options] { return run_apply(*options); };
}

}  // namespace fe::cli
