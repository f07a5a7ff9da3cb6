// Comparison of the loaded EDIT file (A) with a second file of the same
// generation (B): teams by position, squad slots by position, and the
// differing fields of every player that changed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "edit_io/crypter_binding.h"
#include "model/editor_state.h"
#include "tools/team_members.h"

namespace fe {

// One differing field of a player: a detail line of the report.
struct FieldChange {
    PlayerField field;
    int element = -1;       // the array element, -1 for a field of one value
    std::u16string label;   // as the report writes it, e.g. "\tdrib: " or "\tPlayer skill 5: "
    std::u16string a;       // A's value as the report shows it
    std::u16string b;       // B's value
};

// A squad slot whose players differ (possibly in fields without a detail line).
struct PlayerChange {
    int slot = 0;                // 0-based squad slot
    std::uint32_t player_id = 0; // A's player
    std::vector<FieldChange> fields;
};

// A team pair with differing players or squad sizes.
struct TeamChanges {
    std::size_t team_index = 0;  // the same in A and B: teams pair by position
    std::uint32_t team_id = 0;   // A's team
    std::u16string team_name;    // A's team
    int squad_size_a = 0;
    int squad_size_b = 0;
    std::vector<PlayerChange> players;
};

struct Comparison {
    std::size_t team_count_a = 0;
    std::size_t team_count_b = 0;
    std::vector<TeamChanges> teams;  // only the pairs that differ, in team order

    bool no_changes() const { return team_count_a == team_count_b && teams.empty(); }
};

// Which team pairs differ, without the details: enough to say whether the
// files differ, and where to look for the details one team at a time.
struct ComparisonOutline {
    std::size_t team_count_a = 0;
    std::size_t team_count_b = 0;
    std::vector<std::size_t> teams;  // indices of the pairs that differ, in team order

    bool no_changes() const { return team_count_a == team_count_b && teams.empty(); }
};
ComparisonOutline outline_comparison(const RecordSet& a, const RecordSet& b);

// How the pairs are compared: of two paired teams, the squad slots both fill
// (squad_size counts the non-zero slots, never more than the 40 there are);
// of a slot, the first record carrying its player's ID, or null. A slot
// whose player has no record on either side does not count as a change.
int common_slots(int squad_size_a, int squad_size_b);
const PlayerEntry* slot_player(const RecordSet& records, const TeamEntry& team, int slot);

// The first of the pair's common slots from `from` on for which
// `differs(slot)` holds, or -1.
template <class Differs>
int next_differing_slot(int squad_size_a, int squad_size_b, int from, Differs&& differs) {
    for (int slot = from; slot < common_slots(squad_size_a, squad_size_b); ++slot) {
        if (differs(slot)) return slot;
    }
    return -1;
}

// The outline of A's teams against B's, paired by position: a pair differs
// when its squad sizes do, or when `slot_differs(team index, slot)` holds
// for one of its common slots. B's teams are any entries with a squad_size
// (the records' own, or a digest of them).
template <class TeamsB, class SlotDiffers>
ComparisonOutline outline_team_pairs(const std::vector<TeamEntry>& teams_a, const TeamsB& teams_b,
                                     SlotDiffers&& slot_differs) {
    ComparisonOutline outline;
    outline.team_count_a = teams_a.size();
    outline.team_count_b = teams_b.size();
    for (std::size_t t = 0; t < std::min(outline.team_count_a, outline.team_count_b); ++t) {
        const int size_a = teams_a[t].squad_size;
        const int size_b = teams_b[t].squad_size;
        if (size_a != size_b || next_differing_slot(size_a, size_b, 0, [&](int slot) { return slot_differs(t, slot); }) >= 0)
            outline.teams.push_back(t);
    }
    return outline;
}

// The changes of team pair `team_index` (a team both sets have).
TeamChanges compare_team(int generation, const RecordSet& a, const RecordSet& b, std::size_t team_index);

// What differs between two sets of records of `generation`: teams by
// position, squad slots by position, fields in report order.
Comparison compare_records(int generation, const RecordSet& a, const RecordSet& b);

// The pieces of the report, in its order: the warning when the team counts
// differ (empty when they agree), then the block of each differing team.
std::u16string team_count_warning(std::size_t team_count_a, std::size_t team_count_b);
std::u16string team_changes_report(const TeamChanges& team);
// What the report says when nothing differs.
inline constexpr std::u16string_view kNoChangesReport = u"No changes found!";

// The report text ("\r\n" line ends) of a comparison; "No changes found!" when nothing differs.
std::u16string comparison_report(const Comparison& comparison);
std::u16string comparison_report(int generation, const RecordSet& a, const RecordSet& b);

struct ComparisonOutcome {
    int error = 0;          // 0, or the load error code of file B
    Comparison comparison;  // when error is 0
    std::u16string report;  // the report when error is 0
    bool changed() const { return !comparison.no_changes(); }  // the files differ (the report lists how)
};

// Reads, decrypts and decodes file B for state.GameVersion into records of
// its own, compares, and releases them. State A is only read.
ComparisonOutcome compare_with_file(const EditorState& state, const CrypterLibrary& crypter,
                                    const std::filesystem::path& path_b);

// "File decryption failed with code %d.\nThe EDIT file is from a different
// PES version and cannot be used for comparison."
std::string comparison_failure_message(int code);

}  // namespace fe
