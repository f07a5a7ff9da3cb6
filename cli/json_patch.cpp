/*
 * Parses JSON patches and applies them to the player and team records of an editor state, all or
 * nothing. Text passes a nesting check before a document is built from it. apply_patches then
 * works on copies of both record lists: for each patch it finds the records in the loaded state,
 * sets the fields in the copies and marks the edits. The copies replace the state's records, and
 * the index is rebuilt, only after both sections succeeded; a refusal on the way leaves the state
 * untouched, with the reason in the result.
 */
#include "cli/json_patch.h"

#include <type_traits>
#include <vector>

#include "aatf/league_recipe.h"
#include "edit_io/generation_traits.h"
#include "model/record_json.h"
#include "platform/file_replacement.h"
#include "tools/bulk_edit.h"
#include "tools/record_operations.h"
#include "tools/team_members.h"

namespace fe::cli {

namespace {

// What differs between the two sections. The order of `fields` matters: patch_record turns a
// field's position in it into the PlayerField or TeamField value.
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
    // The list serves players and teams alike. The keys that select records are skipped before
    // this check, so a patch's own "player_id" is not refused by it.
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
    // Text has no bits to mask, and a width of 32 or more loses nothing; shifting a 32-bit 1 by 32
    // would also be undefined.
    if (field.is_text() || stored_bits <= 0 || stored_bits >= 32) return;
    const std::uint32_t mask = (1u << stored_bits) - 1;
    for (int i = 0; i < field.count; ++i) {
        // With 7 stored bits the mask is 127: a value of 100 passes silently, while 200 is
        // reported as stored as 72. The patch still goes through, as this is only a warning.
        const std::uint32_t value = get_element(record, field, i);
        if ((value & mask) == value) continue;
        std::string name(field.name);
        if (field.is_array) name += "[" + std::to_string(i) + "]";
        const std::string given =
            field.is_signed() ? std::to_string(static_cast<std::int32_t>(value)) : std::to_string(value);
        result.warn("warning: " + name + " of " + std::to_string(id) + " is " + given + ", stored in " +
                    std::to_string(stored_bits) + " bits as " + std::to_string(value & mask));
    }
}

// Warns when an ability lies outside the values the game gives abilities.
void warn_if_outside_ability_range(PlayerField field, const PlayerEntry& player, CommandResult& result) {
    if (!aatf::is_ability(field)) return;
    const AbilityRange range = ability_range();
    const std::uint32_t value = get_element(&player, player_field(field), 0);
    if (range.contains(value)) return;
    result.warn("warning: " + std::string(player_field(field).name) + " of " + std::to_string(player.player_id) + " is " +
                std::to_string(value) + ", outside the abilities' " + std::to_string(range.low) + ".." +
                std::to_string(range.high));
}
// Teams have no ability check; this overload lets patch_record make the same call for both entry
// types.
void warn_if_outside_ability_range(TeamField, const TeamEntry&, CommandResult&) {}

// The keys of a patch that name its records rather than a field to set.
bool names_records(std::string_view key, const PatchTarget& target) {
    // The section is recognized by the address of its field table. In a team patch "where" is
    // therefore not skipped but looked up like any other field name.
    return key == target.id_field || (target.fields.data() == player_fields().data() && (key == "team_id" || key == "where"));
}

template <typename Entry>
bool patch_record(Entry& record, std::uint32_t id, const nlohmann::json& patch, const PatchTarget& target,
                  const GenerationCodec& codec, CommandResult& result) {
    // nlohmann::json keeps object keys sorted, so fields are set, and the first bad one reported,
    // in key order and not in the order of the text.
    for (const auto& [key, value] : patch.items()) {
        if (names_records(key, target)) continue;
        const FieldInfo* field = find_field(target.fields, key);
        if (!field) return refuse(result, std::string("unknown ") + target.kind + " field \"" + key + "\"");
        if (!patchable(*field)) return refuse(result, std::string("field \"") + key + "\" cannot be patched");
        std::string error;
        // Writes straight into the record, so fields set before a refusal stay set in it. That is
        // why the record must be a copy the caller can throw away.
        if (!field_from_json(&record, *field, value, &error)) return refuse(result, "field \"" + key + "\" " + error);
        using FieldEnum = std::conditional_t<std::is_same_v<Entry, PlayerEntry>, PlayerField, TeamField>;
        // The distance from the start of the table is the enum value, which holds only while the
        // table and the enum list the fields in the same order.
        const auto field_enum = static_cast<FieldEnum>(field - target.fields.data());
        warn_if_masked(*field, &record, codec.stored_bits(field_enum), id, result);
        warn_if_outside_ability_range(field_enum, record, result);
    }
    return true;
}

bool read_id(const nlohmann::json& patch, const char* id_field, std::uint32_t* id, CommandResult& result) {
    // The order of the tests matters: the key must exist before it is indexed, and be a number
    // before it is read. Negative numbers and 5.0 are refused, and reading 64 bits first catches
    // 4294967296, which would become 0 in 32 bits.
    if (!patch.is_object() || !patch.contains(id_field) || !patch[id_field].is_number_unsigned() ||
        patch[id_field].get<std::uint64_t>() > 0xFFFFFFFFu) {
        return refuse(result, std::string("every patch needs an integer \"") + id_field + "\"");
    }
    *id = patch[id_field].get<std::uint32_t>();
    return true;
}

// A team patch names its record by "team_id".
bool team_records(const EditorState& state, const nlohmann::json& patch, std::vector<int>& indices,
                  CommandResult& result) {
    std::uint32_t id = 0;
    if (!read_id(patch, "team_id", &id, result)) return false;
    const int index = state.Index.team_by_id(id);
    if (index < 0) return refuse(result, "no team with ID " + std::to_string(id));
    indices = {index};
    return true;
}

// "where": {FIELD: VALUE, ...} as the values to compare with.
bool read_filter(const nlohmann::json& where, PlayerFieldValues& filter, CommandResult& result) {
    if (!where.is_object()) return refuse(result, "\"where\" must be an object of player fields");
    for (const auto& [key, value] : where.items()) {
        // patchable() is not asked here: "where" may compare a field such as "player_id" that a
        // patch may not set.
        const FieldInfo* field = find_field(player_fields(), key);
        if (!field) return refuse(result, "unknown player field \"" + key + "\" in \"where\"");
        std::string error;
        if (!field_from_json(&filter.values, *field, value, &error)) {
            return refuse(result, "field \"" + key + "\" in \"where\" " + error);
        }
        // The list of fields tells which members of `values` count, so a wanted value of 0 is not
        // mistaken for one left out.
        filter.fields.push_back(static_cast<PlayerField>(field - player_fields().data()));
    }
    return true;
}

// A player patch names one record by "player_id", or by "team_id" the
// team's members (in list order) whose fields equal those of its "where"
// (all members without one), as the records were loaded.
bool player_records(const EditorState& state, const nlohmann::json& patch, std::vector<int>& indices,
                    CommandResult& result) {
    // A patch that is not an object takes this way too, and read_id refuses it.
    if (!patch.is_object() || !patch.contains("team_id")) {
        std::uint32_t id = 0;
        if (!read_id(patch, "player_id", &id, result)) return false;
        const int index = state.Index.player_by_id(id);
        if (index < 0) return refuse(result, "no player with ID " + std::to_string(id));
        indices = {index};
        return true;
    }
    if (patch.contains("player_id")) return refuse(result, "a patch names \"player_id\" or \"team_id\", not both");
    std::vector<int> team;
    if (!team_records(state, patch, team, result)) return false;
    PlayerFieldValues filter;
    const auto where = patch.find("where");
    if (where != patch.end() && !read_filter(*where, filter, result)) return false;
    // team_records leaves exactly one index on success, so front() is valid. Without a "where" the
    // filter has no fields and leaves out no member.
    indices = players_matching(state, team_members(state, team.front()), filter);
    // A patch that would change nobody is refused rather than passed over, so a mistyped "where"
    // does not look like success.
    if (indices.empty()) {
        return refuse(result, "no player of team " + patch["team_id"].dump() + " has " +
                                  (where == patch.end() ? std::string("a squad place") : where->dump()));
    }
    return true;
}

// Patches one section's records into `edited` (copies of `stored`).
template <typename Entry, typename RecordsOf>
bool patch_section(const nlohmann::json& patches, const std::vector<Entry>& stored, std::vector<Entry>& edited,
                   const PatchTarget& target, RecordsOf records_of, void (*mark_edit)(Entry&, const Entry&),
                   const GenerationCodec& codec, CommandResult& result) {
    for (const nlohmann::json& patch : patches) {
        std::vector<int> indices;
        // Records are looked up in the loaded state, not in `edited`, so a patch cannot change
        // which records a later one selects.
        if (!records_of(patch, indices, result)) return false;
        for (int index : indices) {
            // Patches to the same record add up here: when two set the same field, the later one
            // stands.
            Entry& record = edited[static_cast<std::size_t>(index)];
            const std::uint32_t id = get_element(&record, *find_field(target.fields, target.id_field), 0);
            if (!patch_record(record, id, patch, target, codec, result)) return false;
            // The comparison is with the record as loaded, even when an earlier patch has already
            // changed this one.
            mark_edit(record, stored[static_cast<std::size_t>(index)]);
        }
    }
    return true;
}

// The array under `key` (checked to be one), or an empty one.
const nlohmann::json& member_array(const nlohmann::json& document, const char* key) {
    // Static because the function returns a reference, which must outlive the call. For a key that
    // is present, the reference points into `document`.
    static const nlohmann::json kNone = nlohmann::json::array();
    const auto found = document.find(key);
    return found == document.end() ? kNone : *found;
}

// A first pass over the text that builds nothing: it only follows the
// nesting and stops at the first level too deep (or the first syntax error).
class NestingCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    // Tells the two reasons for a stopped parse apart, since sax_parse returns false for both.
    bool too_deep = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    bool enter() {
        // With a limit of 64, the 64th open object or array is still accepted and the 65th stops
        // the parser, as a handler returning false ends the parse.
        too_deep = ++depth_ > kMaxPatchDepth;
        return !too_deep;
    }
    bool leave() {
        --depth_;
        return true;
    }
    int depth_ = 0;
};

}  // namespace

bool parse_patch(std::string_view text, nlohmann::json& document, std::string* error) {
    NestingCheck nesting;
    // This must come before the real parse, which would build the nested values whatever their
    // depth.
    if (!nlohmann::json::sax_parse(text, &nesting)) {
        *error = nesting.too_deep ? "nested deeper than " + std::to_string(kMaxPatchDepth) + " levels" : "not valid JSON";
        return false;
    }
    // The false turns exceptions off: a failed parse gives a discarded value, tested next.
    document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        *error = "not valid JSON";
        return false;
    }
    return true;
}

bool read_patch_file(const std::filesystem::path& path, nlohmann::json& document, std::string* error) {
    const std::string name = path_text(path);
    std::vector<std::uint8_t> bytes;
    // The size limit goes to the reader itself, so an oversized file is turned away here and never
    // reaches the parser.
    switch (read_regular_file(path, kMaxPatchBytes, bytes)) {
        case ReadStatus::ok: break;
        case ReadStatus::folder: *error = name + " is a folder, not a patch file"; return false;
        case ReadStatus::not_regular:
            *error = name + " is not a regular file (a pipe or a device), not a patch file";
            return false;
        case ReadStatus::too_large:
            *error = name + " is larger than a patch can be (" + std::to_string(kMaxPatchBytes >> 20) + " MB)";
            return false;
        case ReadStatus::missing:
        case ReadStatus::failed: *error = "cannot read " + name; return false;
    }
    const std::string text(bytes.begin(), bytes.end());
    std::string why;
    // parse_patch gives a reason that continues a sentence, such as "not valid JSON", so the
    // file's name and "is" go before it.
    if (!parse_patch(text, document, &why)) {
        *error = name + " is " + why;
        return false;
    }
    return true;
}

bool apply_patches(EditorState& state, const nlohmann::json& document, const GenerationCodec& codec,
                   CommandResult& result) {
    if (!document.is_object()) return refuse(result, "the patch must be a JSON object");
    // Both keys and their types are checked before either section is patched, so member_array can
    // hand out its value as an array.
    for (const auto& [key, value] : document.items()) {
        if (key != "players" && key != "teams") return refuse(result, "unknown key \"" + key + "\"");
        if (!value.is_array()) return refuse(result, "\"" + key + "\" must be an array");
    }
    std::vector<PlayerEntry> players = state.Players;
    std::vector<TeamEntry> teams = state.Teams;
    const PatchTarget player_target{"player", "player_id", player_fields()};
    const PatchTarget team_target{"team", "team_id", team_fields()};
    // The && skips the teams once a player patch is refused. Warnings gathered up to then stay in
    // the result.
    const bool patched =
        patch_section(member_array(document, "players"), state.Players, players, player_target,
                      [&](const nlohmann::json& patch, std::vector<int>& indices, CommandResult& out) {
                          return player_records(state, patch, indices, out);
                      },
                      mark_player_edit, codec, result) &&
        patch_section(member_array(document, "teams"), state.Teams, teams, team_target,
                      [&](const nlohmann::json& patch, std::vector<int>& indices, CommandResult& out) {
                          return team_records(state, patch, indices, out);
                      },
                      mark_team_edit, codec, result);
    if (!patched) return false;
    // Nothing can be refused from here on. The index is rebuilt last, from the lists now in the
    // state.
    state.Players = std::move(players);
    state.Teams = std::move(teams);
    state.Index.rebuild(state.Players, state.Teams);
    return true;
}

}  // namespace fe::cli
