/*
 * Compares two record sets in two passes and renders the result as text. The outline pass pairs
 * teams by index and keeps the pairs whose squad sizes or slot players differ; only those go on to
 * compare_team, which turns each differing player's fields into ready-made label and value
 * strings. The report functions merely join these strings, so the structured result and the text
 * come from the same data. Comparing with a file loads B into a local state first and runs both
 * passes only when the load gives code 0.
 */
#include "tools/edit_comparison.h"

#include <algorithm>
#include <string_view>

#include "edit_io/edit_file.h"
#include "edit_io/generation_traits.h"
#include "edit_io/load_errors.h"
#include "model/text.h"

namespace fe {

namespace {

using P = PlayerField;

// A field of the report and the label its line starts with.
struct DetailRow {
    PlayerField field;
    std::u16string_view label;
};

// The byte fields, in report order; a line is written only where the
// generation stores the field.
constexpr DetailRow kByteDetails[] = {
    {P::age, u"\tAge: "},
    {P::height, u"\tHeight: "},
    {P::weight, u"\tWeight: "},
    {P::atk, u"\tatk: "},
    {P::ball_ctrl, u"\tball_ctrl: "},
    {P::ball_win, u"\tball_win: "},
    {P::body_ctrl, u"\tbody_ctrl: "},
    {P::catching, u"\tcatching: "},
    {P::clearing, u"\tclearing: "},
    {P::cover, u"\tcover: "},
    {P::def, u"\tdef: "},
    {P::drib, u"\tdrib: "},
    {P::exp_pwr, u"\texp_pwr: "},
    {P::finish, u"\tfinish: "},
    {P::gk, u"\tgk: "},
    {P::header, u"\theader: "},
    {P::jump, u"\tjump: "},
    {P::kick_pwr, u"\tkick_pwr: "},
    {P::loftpass, u"\tloftpass: "},
    {P::lowpass, u"\tlowpass: "},
    {P::phys_cont, u"\tphys_cont: "},
    {P::place_kick, u"\tplace_kick: "},
    {P::play_style, u"\tplay_style: "},
    {P::reflex, u"\treflex: "},
    {P::reg_pos, u"\treg_pos: "},
    {P::speed, u"\tspeed: "},
    {P::stamina, u"\tstamina: "},
    {P::strong_foot, u"\tstrong_foot: "},
    {P::swerve, u"\tswerve: "},
    {P::aggression, u"\taggression: "},
    {P::form, u"\tForm: "},
    {P::injury_resist, u"\tInjury resist: "},
    {P::weak_foot_acc, u"\tWeak foot acc: "},
    {P::weak_foot_use, u"\tWeak foot use: "},
};

// Array fields: one line per differing element (skills: the generation's cards).
constexpr DetailRow kArrayDetails[] = {
    {P::playable_positions, u"\tPlayable position "},
    {P::com_styles, u"\tCOM style "},
    {P::skills, u"\tPlayer skill "},
};

// Digits are plain ASCII, so widening char by char gives correct UTF-16. The argument is unsigned:
// signed callers cast first, and a negative value would print as a huge number.
std::u16string number(std::uint32_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// 8-bit text shown character for byte code.
std::u16string bytes_text(const PlayerEntry& player) {
    return widen_8bit(player.shirt_name, text_length(&player, player_field(P::shirt_name)));
}

std::u16string name_text(const PlayerEntry& player) {
    return std::u16string(text16_view(player.name, std::size(player.name)));
}

void add_change(std::vector<FieldChange>& out, PlayerField field, int element, std::u16string label,
                std::u16string a, std::u16string b) {
    out.push_back({field, element, std::move(label), std::move(a), std::move(b)});
}

// The order of the tests is the order of the report's lines: names, ID, byte fields, then arrays.
// The result can be empty for players that differ, since the caller decides that with equals() and
// this list covers only fields that have a line.
std::vector<FieldChange> field_changes(int generation, const PlayerEntry& a, const PlayerEntry& b) {
    std::vector<FieldChange> out;
    if (!field_equal(&a, &b, player_field(P::name))) add_change(out, P::name, -1, u"\tName: ", name_text(a), name_text(b));
    if (!field_equal(&a, &b, player_field(P::shirt_name))) {
        add_change(out, P::shirt_name, -1, u"\tShirt Name: ", bytes_text(a), bytes_text(b));
    }
    if (a.player_id != b.player_id) {
        add_change(out, P::player_id, -1, u"\tPlayerID: ", number(a.player_id), number(b.player_id));
    }
    for (const DetailRow& row : kByteDetails) {
        if (!stores_field(generation, row.field)) continue;
        const FieldInfo& field = player_field(row.field);
        const std::uint32_t va = get_element(&a, field, 0);
        const std::uint32_t vb = get_element(&b, field, 0);
        if (va != vb) add_change(out, row.field, -1, std::u16string(row.label), number(va), number(vb));
    }
    for (const DetailRow& row : kArrayDetails) {
        const FieldInfo& field = player_field(row.field);
        // Skills stop at the generation's card count, so a difference in a later element gets no
        // line; the other arrays are compared over their full length.
        const int count = row.field == P::skills ? skill_card_count(generation) : field.count;
        for (int i = 0; i < count; ++i) {
            const std::uint32_t va = get_element(&a, field, i);
            const std::uint32_t vb = get_element(&b, field, i);
            if (va == vb) continue;
            std::u16string label(row.label);
            // The label counts from 1 while the recorded element stays 0-based: a difference at i
            // = 0 of the positions reads "Playable position 1: " and is stored with element 0.
            label.append(number(static_cast<std::uint32_t>(i + 1))).append(u": ");
            add_change(out, row.field, i, std::move(label), number(va), number(vb));
        }
    }
    return out;
}

// Whether the players of a common slot differ; a slot whose player has no
// record on either side does not.
bool players_differ(const RecordSet& a, const TeamEntry& team_a, const RecordSet& b, const TeamEntry& team_b, int slot) {
    const PlayerEntry* pa = slot_player(a, team_a, slot);
    const PlayerEntry* pb = slot_player(b, team_b, slot);
    // Both pointers must be non-null for a difference, so a player with a record on one side only
    // is not reported. compare_team relies on this when it dereferences both.
    return pa && pb && !pa->equals(*pb);
}

// Gives for example "WARNING: Size of squad differs, A: 23, B: 22" with its line end; the team
// count warning shares the wording.
std::u16string size_warning(std::u16string_view what, std::size_t a, std::size_t b) {
    return u"WARNING: " + std::u16string(what) + u" differs, A: " + number(static_cast<std::uint32_t>(a)) + u", B: " +
           number(static_cast<std::uint32_t>(b)) + u"\r\n";
}

}  // namespace

// The kSquadSlots cap keeps slot numbers inside the squad list even if both stored sizes are
// larger. Sizes 23 and 25 give 23, so slots 0 to 22 are compared and the other two show only
// through the size warning.
int common_slots(int squad_size_a, int squad_size_b) { return std::min({squad_size_a, squad_size_b, kSquadSlots}); }

// Goes through the ID index rather than the player array, so the record set's index must match its
// players. The slot is not range-checked; callers stay below common_slots. The pointer refers into
// records.players and lasts only as long as that vector is left unchanged.
const PlayerEntry* slot_player(const RecordSet& records, const TeamEntry& team, int slot) {
    const int index = records.index.player_by_id(team.squad_ids[slot]);
    return index < 0 ? nullptr : &records.players[static_cast<std::size_t>(index)];
}

std::u16string team_changes_report(const TeamChanges& team) {
    std::u16string block = u"Changes for " + team.team_name + u":\r\n";
    if (team.squad_size_a != team.squad_size_b) {
        block += size_warning(u"Size of squad", static_cast<std::size_t>(team.squad_size_a),
                              static_cast<std::size_t>(team.squad_size_b));
    }
    for (const PlayerChange& player : team.players) {
        // Slots are shown from 1, so slot 0 prints as "Player 1". This heading is written even
        // when no field lines follow, which is how a change in a field without a label still
        // appears.
        block += u"    Player " + number(static_cast<std::uint32_t>(player.slot + 1)) + u" (PID " +
                 number(player.player_id) + u")\r\n";
        for (const FieldChange& field : player.fields) {
            // The label brings its own tab and colon, so a line comes out as a tab and then "drib:
            // 80 / 85", A's value first.
            block.append(field.label).append(field.a).append(u" / ").append(field.b).append(u"\r\n");
        }
    }
    return block + u"\r\n";
}

ComparisonOutline outline_comparison(const RecordSet& a, const RecordSet& b) {
    // The callback is called only for team indices below both team counts, so indexing either
    // vector with t stays in range.
    return outline_team_pairs(a.teams, b.teams, [&](std::size_t t, int slot) {
        return players_differ(a, a.teams[t], b, b.teams[t], slot);
    });
}

// The index must be below both team counts; it is not checked here. ID and name are taken from A,
// even if B holds another team at that position.
TeamChanges compare_team(int generation, const RecordSet& a, const RecordSet& b, std::size_t team_index) {
    const TeamEntry& team_a = a.teams[team_index];
    const TeamEntry& team_b = b.teams[team_index];
    TeamChanges changes;
    changes.team_index = team_index;
    changes.team_id = team_a.team_id;
    changes.team_name = std::u16string(text16_view(team_a.team_name, std::size(team_a.team_name)));
    changes.squad_size_a = team_a.squad_size;
    changes.squad_size_b = team_b.squad_size;
    const auto differs = [&](int slot) { return players_differ(a, team_a, b, team_b, slot); };
    // Each search resumes one past the last hit, so every differing common slot is visited once in
    // ascending order, and -1 ends the loop.
    for (int slot = next_differing_slot(team_a.squad_size, team_b.squad_size, 0, differs); slot >= 0;
         slot = next_differing_slot(team_a.squad_size, team_b.squad_size, slot + 1, differs)) {
        const PlayerEntry& pa = *slot_player(a, team_a, slot);
        // The slot passed players_differ, so neither lookup is null. The ID is A's; if B has
        // another player in the slot, the fields include a PlayerID line.
        changes.players.push_back({slot, pa.player_id, field_changes(generation, pa, *slot_player(b, team_b, slot))});
    }
    return changes;
}

// With 3 teams in A and 5 in B, pairs 0 to 2 are compared and the surplus shows only in the
// counts. Players are reached through squad slots alone, so a record in no compared slot does not
// affect the result.
Comparison compare_records(int generation, const RecordSet& a, const RecordSet& b) {
    const ComparisonOutline outline = outline_comparison(a, b);
    Comparison comparison;
    comparison.team_count_a = outline.team_count_a;
    comparison.team_count_b = outline.team_count_b;
    for (std::size_t t : outline.teams) comparison.teams.push_back(compare_team(generation, a, b, t));
    return comparison;
}

std::u16string team_count_warning(std::size_t team_count_a, std::size_t team_count_b) {
    return team_count_a == team_count_b ? std::u16string() : size_warning(u"Number of teams", team_count_a, team_count_b);
}

std::u16string comparison_report(const Comparison& comparison) {
    std::u16string report = team_count_warning(comparison.team_count_a, comparison.team_count_b);
    for (const TeamChanges& team : comparison.teams) report += team_changes_report(team);
    // Each listed team adds at least its heading, so the text is empty exactly when the counts
    // agree and no pair differs.
    if (report.empty()) report = kNoChangesReport;
    return report;
}

std::u16string comparison_report(int generation, const RecordSet& a, const RecordSet& b) {
    return comparison_report(compare_records(generation, a, b));
}

// Check the error before changed(): after a failed load the comparison is empty with equal counts,
// so changed() returns false. The result owns its strings and outlives B's records.
ComparisonOutcome compare_with_file(const EditorState& state, const CrypterLibrary& crypter,
                                    const std::filesystem::path& path_b) {
    ComparisonOutcome outcome;
    const int generation = state.GameVersion;
    // Any exception while B is read or compared is reported as a failed
    // allocation, as loading reports it.
    try {
        EditorState b;
        outcome.error = load_edit_file(b, crypter, path_b, {.generations = {generation}, .keep_file = false}).code;
        if (outcome.error == 0) {
            outcome.comparison = compare_records(generation, records_of(state), records_of(b));
            outcome.report = comparison_report(outcome.comparison);
        }
    } catch (...) {
        // Starting from a fresh outcome drops a comparison that was filled before the exception,
        // so an error code never comes with partial results.
        outcome = ComparisonOutcome{};
        outcome.error = kLoadOutOfMemory;
    }
    return outcome;
}

std::string comparison_failure_message(int code) {
    return "File decryption failed with code " + std::to_string(code) +
           ".\nThe EDIT file is from a different PES version and cannot be used for comparison.";
}

}  // namespace fe
