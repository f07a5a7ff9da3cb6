/*
 * Changes player and team records in place for bulk tools, single edits and squad changes.
 * Writable records come from the state's player_for_edit and team_for_edit, and IDs are resolved
 * through its Index. The team-wide operations hand a small change function to one shared loop,
 * which counts and marks the records that function reports as changed. The FPC tables hold one row
 * per field with the generations it applies to, and switching on or off walks them.
 */
#include "tools/record_operations.h"

#include <array>
#include <span>
#include <utility>

#include "aatf/league_recipe.h"
#include "edit_io/generation_traits.h"
#include "tools/team_members.h"

namespace fe {

namespace {

using P = PlayerField;

// Sets one scalar field; true when its value changed.
bool set_field(PlayerEntry& player, PlayerField field, std::uint32_t value) {
    // Only element 0 is compared and written, and the equal case returns early so that callers
    // count real changes.
    const FieldInfo& info = player_field(field);
    if (get_element(&player, info, 0) == value) return false;
    set_element(&player, info, 0, value);
    return true;
}

// Replaces `from` by `to`; true when it did.
bool replace_field(PlayerEntry& player, PlayerField field, std::uint32_t from, std::uint32_t to) {
    if (get_element(&player, player_field(field), 0) != from) return false;
    return set_field(player, field, to);
}

PlayerEntry* player_by_id(EditorState& state, std::uint32_t id) {
    const int index = state.Index.player_by_id(id);
    return index < 0 ? nullptr : &state.player_for_edit(index);
}

// Runs `change` on every team-mate and marks those it changed.
template <typename Change>
int change_team_mates(EditorState& state, int team_index, std::uint32_t shown_player_id, Change change) {
    int changed = 0;
    for (int index : team_mates(state, team_index, shown_player_id)) {
        PlayerEntry& player = state.player_for_edit(index);
        // A player listed twice is changed at its first visit only.
        if (!change(player)) continue;
        ++changed;
        player.modified = 1;
    }
    return changed;
}

constexpr PlayerField kVisualFlags[] = {P::edited_face, P::edited_hairstyle, P::edited_physique,
                                        P::edited_strip_style};

bool clear_flags(PlayerEntry& player) {
    bool changed = false;
    // The |= evaluates its right side each time, so a first changed flag does not keep the others
    // from being cleared.
    for (PlayerField flag : kVisualFlags) changed |= set_field(player, flag, 0);
    return changed;
}

constexpr std::uint32_t kSleevesShort = 1;
constexpr std::uint32_t kSleevesLong = 2;

using V = FpcValue;

// The FPC settings and which generations each is for, the latter asked of
// the generation traits on first use (they read the codecs' tables).
struct FpcTables {
    std::array<FpcSetting, 11> on;
    std::array<FpcRemoval, 6> off;
};

// Built once, on the first call, and kept for the rest of the run, so the spans handed out by
// fpc_settings and fpc_removals stay valid.
const FpcTables& fpc_tables() {
    static const FpcTables tables = [] {
        constexpr GenerationSet all = GenerationSet::all();
        const GenerationSet custom_skin = GenerationSet::where(keeps_custom_skin_colour);
        // A generation whose ID is 0 has no FPC boots, so its players' boots are left alone
        // instead of being set to 0.
        const GenerationSet boots = GenerationSet::where([](int g) { return fpc_boots_id(g) != 0; });
        const GenerationSet gloves = GenerationSet::where([](int g) { return fpc_gloves_id(g) != 0; });
        const GenerationSet gloves_check =
            GenerationSet::where([](int g) { return generation_traits(g)->fpc_gloves_check; });
        // The second list has no rows for skin colour, taping, inners or undershorts, so switching
        // off leaves those as they are in the records.
        return FpcTables{
            {{
                {P::shirttail, V::Fixed, 0, all},
                {P::sleeves, V::Sleeves, 0, all},
                {P::skin_color, V::Fixed, kCustomSkinColour, custom_skin},
                {P::boots_id, V::Boots, 0, boots},
                {P::gloves_id, V::Gloves, 0, gloves},
                {P::sock_length, V::Fixed, kSocksShort, all},
                {P::wrist_taping, V::Fixed, 0, all},
                {P::ankle_taping, V::Fixed, 0, all},
                {P::inners, V::Fixed, 0, all},
                {P::gloves, V::Fixed, 1, gloves_check},
                {P::undershorts, V::Fixed, 0, all, false},  // team-mates keep theirs
            }},
            {{
                {P::shirttail, V::Fixed, 0, 1, all},
                {P::sleeves, V::Fixed, kSleevesLong, kSleevesShort, all},
                {P::boots_id, V::Boots, 0, 0, boots},
                {P::gloves_id, V::Gloves, 0, 0, gloves},
                {P::sock_length, V::Fixed, kSocksShort, 0, all},
                {P::gloves, V::Fixed, 1, 0, gloves_check},
            }},
        };
    }();
    return tables;
}

// A record that is no copy must carry its own player ID as model ID. A copy with model ID 0 or its
// own ID refers to no other player and becomes an ordinary record: player 10105 marked as a copy
// with model 0 ends with model 10105 and is_copy 0. With model 20301 it stays a copy and keeps
// that model.
bool fix_player(PlayerEntry& player) {
    bool changed = false;
    if (!player.is_copy) {
        changed |= set_field(player, P::model_id, player.player_id);
    } else if (player.model_id == 0 || player.model_id == player.player_id) {
        changed |= set_field(player, P::model_id, player.player_id);
        changed |= set_field(player, P::is_copy, 0);
    }
    changed |= clear_flags(player);
    return changed;
}

// Refreshes the team links of the players of `removed` after a squad change.
void relink(EditorState& state, std::span<const std::uint32_t> removed) {
    // The Index must already reflect the changed squads. A player still listed elsewhere gets that
    // team and slot, one listed nowhere gets the negative team index and slot 0, and an ID without
    // a player record is passed over.
    for (std::uint32_t id : removed) {
        const int index = state.Index.player_by_id(id);
        if (index < 0) continue;
        PlayerEntry& player = state.player_for_edit(index);
        const SquadPlace place = state.Index.squad_place(id);
        player.team_index = place.team_index;
        player.squad_slot = place.team_index < 0 ? 0 : place.slot;
    }
}

}  // namespace

void mark_player_edit(PlayerEntry& edited, const PlayerEntry& stored) {
    edited.modified = 1;
    if (!field_equal(&edited, &stored, player_field(PlayerField::name))) edited.edited_flag = 1;
}

void mark_team_edit(TeamEntry& edited, const TeamEntry& stored) {
    edited.modified = 1;
    if (!field_equal(&edited, &stored, team_field(TeamField::team_name)) ||
        !field_equal(&edited, &stored, team_field(TeamField::team_abbr))) {
        edited.team_flag = 1;
    }
    if (edited.stadium_id != stored.stadium_id) edited.stadium_flag = 1;
}

bool copy_gameplay(EditorState& state, std::uint32_t from_id, std::uint32_t to_id) {
    PlayerEntry* source = player_by_id(state, from_id);
    PlayerEntry* target = player_by_id(state, to_id);
    if (!source || !target) return false;
    PlayerEntry copy;
    source->copy_data_to(copy);
    // The two flags select the gameplay group and leave out the aesthetic one, so the target keeps
    // its looks.
    target->assign_groups(copy, true, false);
    return true;
}

bool swap_gameplay(EditorState& state, std::uint32_t id_a, std::uint32_t id_b) {
    PlayerEntry* a = player_by_id(state, id_a);
    PlayerEntry* b = player_by_id(state, id_b);
    if (!a || !b) return false;
    // Both copies are taken before either record is written; otherwise b would receive a's new
    // data, which is its own.
    PlayerEntry copy_a;
    PlayerEntry copy_b;
    a->copy_data_to(copy_a);
    b->copy_data_to(copy_b);
    a->assign_groups(copy_b, true, false);
    b->assign_groups(copy_a, true, false);
    return true;
}

std::vector<int> set_boot_glove_ids(EditorState& state, const BootGloveRequest& request) {
    std::vector<int> found;
    for (std::uint32_t n = 1; n <= kTrimmedSquadSize; ++n) {
        // The IDs are computed from the team number, whatever the squad lists say. Team 101 with
        // boots_base 50 gives player 10101 boots 50 and player 10123 boots 72; a missing player
        // leaves a gap, and the later ones keep their numbers.
        const int index = state.Index.player_by_id(request.team_number * 100 + n);
        if (index < 0) continue;
        found.push_back(index);
        PlayerEntry& player = state.player_for_edit(index);
        bool changed = false;
        if (request.boots == BootChoice::Incremental) changed |= set_field(player, P::boots_id, request.boots_base + n - 1);
        // Boots are written first, so this copies the new boots ID when both are requested and the
        // present one when boots are unchanged.
        if (request.gloves == GloveChoice::LikeBoots) changed |= set_field(player, P::gloves_id, player.boots_id);
        if (request.gloves == GloveChoice::SameId) changed |= set_field(player, P::gloves_id, request.gloves_id);
        if (changed) player.modified = 1;
    }
    return found;
}

int clear_visual_flags(EditorState& state, int team_index, std::uint32_t shown_player_id) {
    return change_team_mates(state, team_index, shown_player_id, clear_flags);
}

int set_edited_flag(EditorState& state, int team_index, std::uint32_t shown_player_id) {
    return change_team_mates(state, team_index, shown_player_id,
                             [](PlayerEntry& player) { return set_field(player, P::edited_flag, 1); });
}

int set_fpc_invisibility(EditorState& state, int team_index, std::uint32_t shown_player_id) {
    const int generation = state.GameVersion;
    return change_team_mates(state, team_index, shown_player_id, [generation](PlayerEntry& player) {
        bool changed = false;
        for (const FpcSetting& row : fpc_settings()) {
            if (!row.team_mates || !fpc_applies(row.generations, generation)) continue;
            changed |= set_field(player, row.field, fpc_value(row.value, row.fixed, generation, player.reg_pos, false));
        }
        return changed;
    });
}

int remove_fpc_invisibility(EditorState& state, int team_index, std::uint32_t shown_player_id) {
    const int generation = state.GameVersion;
    return change_team_mates(state, team_index, shown_player_id, [generation](PlayerEntry& player) {
        bool changed = false;
        for (const FpcRemoval& row : fpc_removals()) {
            if (!fpc_applies(row.generations, generation)) continue;
            // Only a field still holding the FPC value is turned back. For sleeves that is long,
            // so 2 becomes 1, and a team-mate already at 1 is not counted for it.
            const std::uint32_t from = fpc_value(row.from, row.fixed_from, generation, player.reg_pos, false);
            changed |= replace_field(player, row.field, from, row.to);
        }
        return changed;
    });
}

bool fpc_applies(GenerationSet generations, int generation) { return generations.contains(generation); }

std::span<const FpcSetting> fpc_settings() { return fpc_tables().on; }
std::span<const FpcRemoval> fpc_removals() { return fpc_tables().off; }

std::uint32_t fpc_value(FpcValue value, std::uint32_t fixed, int generation, int reg_pos, bool shown_player) {
    switch (value) {
    case V::Fixed: return fixed;
    case V::Boots: return fpc_boots_id(generation);
    case V::Gloves: return fpc_gloves_id(generation);
    case V::Sleeves: {
        const GenerationTraits* traits = generation_traits(generation);
        const bool by_position = traits && traits->fpc_sleeves_by_position;
        // The inequality holds for a goalkeeper among the team-mates (true, false) and for an
        // outfield shown player (false, true), who get short sleeves; the other two pairs get
        // long. A generation without the position rule, or an unknown one, gets long sleeves for
        // everyone.
        const bool short_sleeves = by_position && ((reg_pos == aatf::kGoalkeeper) != shown_player);
        return short_sleeves ? kSleevesShort : kSleevesLong;
    }
    }
    return fixed;
}

std::uint32_t fpc_boots_id(int generation) {
    const GenerationTraits* traits = generation_traits(generation);
    return traits ? traits->fpc_boots_id : 0;
}

std::uint32_t fpc_gloves_id(int generation) {
    const GenerationTraits* traits = generation_traits(generation);
    return traits ? traits->fpc_gloves_id : 0;
}

int fix_database(EditorState& state) {
    int changed = 0;
    // Each player is tried on a copy: only the records the fix changes are
    // reported as written (an undo step of the few, not of every player).
    for (std::size_t index = 0; index < state.Players.size(); ++index) {
        PlayerEntry fixed = state.Players[index];
        // A repaired record passes unchanged next time, so a second run returns 0.
        if (!fix_player(fixed)) continue;
        ++changed;
        fixed.modified = 1;
        state.player_for_edit(static_cast<int>(index)) = fixed;
    }
    return changed;
}

bool trim_squad(EditorState& state, int team_index) {
    if (!state.valid_team(team_index)) return false;
    std::vector<std::uint32_t> removed;
    const TeamEntry& squad = state.Teams[static_cast<std::size_t>(team_index)];
    // Slots count from 0, so a squad of 26 loses slots 23, 24 and 25. The IDs are collected before
    // the slots are zeroed because relink needs them afterwards; a squad of 23 or fewer returns
    // before a writable record is asked for.
    for (int slot = kTrimmedSquadSize; slot < leading_squad_count(squad); ++slot) removed.push_back(squad.squad_ids[slot]);
    if (removed.empty()) return false;
    TeamEntry& team = state.team_for_edit(team_index);
    for (int slot = kTrimmedSquadSize; slot < kTrimmedSquadSize + static_cast<int>(removed.size()); ++slot) {
        team.squad_ids[slot] = 0;
    }
    team.modified = 1;
    // Relinking reads each player's place from the Index, which would still show the old slots
    // without this rebuild.
    state.Index.rebuild_teams(state.Teams);
    relink(state, removed);
    return true;
}

bool set_captain(EditorState& state, int player_index) {
    if (!state.valid_player(player_index)) return false;
    const PlayerEntry& player = state.Players[static_cast<std::size_t>(player_index)];
    // The range check comes before the cast to eight bits, which would otherwise turn an
    // out-of-range slot such as 256 into 0.
    if (!state.valid_team(player.team_index) || player.squad_slot < 0 || player.squad_slot >= kSquadSlots) return false;
    const auto slot = static_cast<std::uint8_t>(player.squad_slot);
    if (state.Teams[static_cast<std::size_t>(player.team_index)].captain_slot == slot) return false;
    TeamEntry& team = state.team_for_edit(player.team_index);
    team.captain_slot = slot;
    team.modified = 1;
    return true;
}

bool can_exchange_players(const EditorState& state, int a, int b) {
    return a != b && state.valid_player(a) && state.valid_player(b) &&
           state.Players[static_cast<std::size_t>(a)].team_index == state.Players[static_cast<std::size_t>(b)].team_index;
}

bool exchange_players(EditorState& state, int a, int b) {
    if (!can_exchange_players(state, a, b)) return false;
    PlayerEntry& first = state.player_for_edit(a);
    PlayerEntry& second = state.player_for_edit(b);
    PlayerEntry first_data;
    PlayerEntry second_data;
    first.copy_data_to(first_data);
    second.copy_data_to(second_data);
    // Swapping the model IDs between the copies cancels their exchange below: with models 101 and
    // 202, first_data ends with 202 and second_data with 101, so the first record, filled from
    // second_data, still has 101.
    std::swap(first_data.model_id, second_data.model_id);
    first.assign_groups(second_data, true, true);
    second.assign_groups(first_data, true, true);
    return true;
}

}  // namespace fe
