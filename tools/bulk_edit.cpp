/*
 * Builds changes to player records as callables and applies them to lists of players. Each
 * function that returns a PlayerEdit only captures its arguments; no record changes until
 * edit_players runs the callable on a copy and stores that copy if it differs. players_changed_by
 * makes the same trial without storing, so a caller can count the effect first. Both pass the
 * state's GameVersion, by which the ability, template and FPC edits choose the fields or values
 * they write.
 */
#include "tools/bulk_edit.h"

#include <algorithm>
#include <string>

#include "edit_io/generation_traits.h"
#include "model/text.h"
#include "tools/record_operations.h"

namespace fe {
namespace {

constexpr int kAbilityTextChars = 2;  // the Bump tool reads two characters of an ability edit

// The form reads the two PES20 abilities only for the generations that store them.
bool form_reads_ability(PlayerField field, int generation) {
    const bool pes20_only = field == PlayerField::tight_possession || field == PlayerField::aggression;
    return !pes20_only || stores_field(generation, field);
}

// Calls change once for each ability the form reads, in the order of ability_fields(). A skipped
// ability causes no call, which matters to a change that counts its calls, as template_edit's
// does.
template <typename Change>
void for_each_ability(PlayerEntry& player, int generation, Change change) {
    for (PlayerField field : ability_fields()) {
        if (!form_reads_ability(field, generation)) continue;
        const FieldInfo& info = player_field(field);
        set_element(&player, info, 0, std::uint32_t(change(int(get_element(&player, info, 0)))));
    }
}

// What the name edit holds after the template, as its commit reads it back.
void rename_for_template(PlayerEntry& player, PlayerTemplate which, int generation) {
    const std::u16string_view stored = text16_view(player.name, std::size(player.name));
    std::u16string renamed = template_name(stored, which);
    // A negative limit becomes 0 before the cast; as a size_t it would turn into a huge number and
    // cut nothing.
    renamed.resize(std::min(renamed.size(), std::size_t(std::max(player_name_chars(generation), 0))));
    if (renamed != stored) store_text16(player.name, std::size(player.name), renamed);
}

}  // namespace

// Keeps the order of the candidates and skips invalid indexes. A filter with no fields matches
// every valid candidate.
std::vector<int> players_matching(const EditorState& state, std::span<const int> candidates,
                                  const PlayerFieldValues& filter) {
    std::vector<int> out;
    for (int index : candidates) {
        if (!state.valid_player(index)) continue;
        const PlayerEntry& player = state.Players[std::size_t(index)];
        const bool matches = std::ranges::all_of(
            filter.fields, [&](PlayerField field) { return field_equal(&player, &filter.values, player_field(field)); });
        if (matches) out.push_back(index);
    }
    return out;
}

// The callable owns the values, so it may outlive the caller's copy.
PlayerEdit set_fields_edit(PlayerFieldValues values) {
    return [values = std::move(values)](PlayerEntry& player, int) {
        for (PlayerField field : values.fields) copy_field(&player, &values.values, player_field(field));
    };
}

PlayerEdit template_edit(PlayerTemplate which) {
    return [which](PlayerEntry& player, int generation) {
        const auto& values = template_abilities(which);
        // Starts at 0 for each player and moves on only for abilities that are read, so a skipped
        // one uses up no value.
        std::size_t k = 0;
        for_each_ability(player, generation, [&](int) { return values[k++]; });
        player.height = template_height(which);
        player.form = aatf::stored_value(template_form(which, player.reg_pos == aatf::kGoalkeeper));
        player.injury_resist = aatf::stored_value(template_injury_resist());
        player.weak_foot_use = player.weak_foot_acc = aatf::stored_value(template_weak_foot(which, player.play_style));
        player.skills[kMaliciaSkill] = 1;
        player.skills[aatf::kLongThrowSkill] = 0;
        rename_for_template(player, which, generation);
    };
}

PlayerEdit set_abilities_edit(int value) {
    return [value](PlayerEntry& player, int generation) { for_each_ability(player, generation, [value](int) { return value; }); };
}

PlayerEdit bump_abilities_edit(int change) {
    const AbilityRange range = ability_range();
    return [change, range](PlayerEntry& player, int generation) {
        for_each_ability(player, generation, [&](int value) {
            // The tool reads the edit's first two digits: 100 and more read as a tenth.
            const std::string shown = std::to_string(value).substr(0, kAbilityTextChars);
            // The clamp comes after the cut: 100 with a change of 5 is read as 10 and gives 15
            // before the clamp.
            return std::clamp(std::stoi(shown) + change, int(range.low), int(range.high));
        });
    };
}

PlayerEdit fpc_form_edit(bool on) {
    return [on](PlayerEntry& player, int generation) {
        if (on) {
            for (const FpcSetting& setting : fpc_settings()) {
                if (!fpc_applies(setting.generations, generation)) continue;
                set_element(&player, player_field(setting.field), 0,
                            fpc_value(setting.value, setting.fixed, generation, player.reg_pos, true));
            }
            return;
        }
        // Switching off writes the fixed values of the removal table; it does not bring back what
        // the player had before.
        for (const FpcRemoval& removal : fpc_removals()) {
            if (!fpc_applies(removal.generations, generation)) continue;
            const FieldInfo& field = player_field(removal.field);
            const bool id_field = removal.field == PlayerField::boots_id || removal.field == PlayerField::gloves_id;
            const std::uint32_t fpc_id = fpc_value(removal.from, removal.fixed_from, generation, 0, true);
            // Boots and gloves are reset only while they hold the FPC ID, so a player's own choice
            // stays.
            if (id_field && get_element(&player, field, 0) != fpc_id) continue;
            set_element(&player, field, 0, removal.to);
        }
    };
}

// Returns how many edits changed a record. An index listed twice is edited twice, the second time
// from the first result: a bump of 5 on 70 ends at 80 if the range allows it.
int edit_players(EditorState& state, std::span<const int> players, const PlayerEdit& edit) {
    int changed = 0;
    for (int index : players) {
        if (!state.valid_player(index)) continue;
        PlayerEntry copy = state.Players[std::size_t(index)];
        edit(copy, state.GameVersion);
        // Leaving here keeps an unchanged player from being requested for editing or marked.
        if (copy.equals(state.Players[std::size_t(index)])) continue;
        PlayerEntry& stored = state.player_for_edit(index);
        // Must come before the assignment, while stored still holds the old record; afterwards the
        // two would be the same.
        mark_player_edit(copy, stored);
        stored = copy;
        ++changed;
    }
    return changed;
}

// Each trial starts from the stored record, so a repeated index is counted from the same start
// each time.
int players_changed_by(const EditorState& state, std::span<const int> players, const PlayerEdit& edit) {
    return int(std::ranges::count_if(players, [&](int index) {
        if (!state.valid_player(index)) return false;
        PlayerEntry copy = state.Players[std::size_t(index)];
        edit(copy, state.GameVersion);
        return !copy.equals(state.Players[std::size_t(index)]);
    }));
}

std::span<const SettableField> settable_fields() {
    using F = PlayerField;
    // Built on the first call and not changed afterwards, so the returned span stays valid between
    // calls.
    static const std::vector<SettableField> kFields = [] {
        std::vector<SettableField> out = {
            {u"Nation:", F::nationality, 0}, {u"Height (cm):", F::height, 0}, {u"Weight (kg):", F::weight, 0},
            {u"Age:", F::age, 0},
        };
        // Ability labels come from the rules, which keeps them in the pane's order between the age
        // and the weak foot entries.
        for (const aatf::AbilityRule* rule : aatf::abilities_in_pane_order()) out.push_back({rule->pane_label, rule->field, 0});
        const SettableField rest[] = {
            {u"Weak Foot Usage:", F::weak_foot_use, 1}, {u"Weak Foot Accuracy:", F::weak_foot_acc, 1},
            {u"Form:", F::form, 1},                     {u"Injury Resistance:", F::injury_resist, 1},
            {u"Star rating:", F::star_rating, 0},       {u"Boots ID:", F::boots_id, 0},
            {u"GK gloves ID:", F::gloves_id, 0},
        };
        out.insert(out.end(), std::begin(rest), std::end(rest));
        return out;
    }();
    return kFields;
}

}  // namespace fe
