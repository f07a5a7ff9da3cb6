/*
 * Turns the league recipe's UTF-16 names into the wide pointers that controls take, and holds the
 * skin colours and motion rows itself. Nothing is copied but pointers, so the recipe's texts must
 * stay alive. Item order is part of the data, since other code finds labels and stored values by
 * index.
 */
#include "ui/form/pane_texts.h"

#include <map>
#include <vector>

#include "aatf/league_recipe.h"

namespace fe::ui {

namespace {

// The recipe's texts are UTF-16 literals, so their data is the NUL-ended
// wide text a control takes.
static_assert(sizeof(wchar_t) == sizeof(char16_t));
// The view's length is dropped: a view of part of a text would show everything up to the next NUL.
const wchar_t* wide(std::u16string_view text) { return reinterpret_cast<const wchar_t*>(text.data()); }

// Takes the first N entries, so the table must hold at least N; further ones are left out.
template <std::size_t N, typename Table, typename Pick>
std::array<const wchar_t*, N> wide_column(const Table& table, Pick pick) {
    std::array<const wchar_t*, N> out{};
    for (std::size_t k = 0; k < N; ++k) out[k] = wide(pick(table[k]));
    return out;
}

std::u16string_view same(std::u16string_view text) { return text; }

}  // namespace

const std::array<const wchar_t*, 18> kPlayStylesA = wide_column<18>(aatf::playing_style_names(16), same);

ItemList play_style_items(int generation) {
    // One list of wide pointers per distinct name list, made on first use.
    static std::map<const std::u16string_view*, std::vector<const wchar_t*>> lists;
    // The address of the name list is the key, so generations that share a list share one entry.
    const std::span<const std::u16string_view> names = aatf::playing_style_names(generation);
    std::vector<const wchar_t*>& items = lists[names.data()];
    if (items.empty()) {
        for (std::u16string_view name : names) items.push_back(wide(name));
    }
    // The span stays valid after later calls: map entries do not move, and a filled vector is not
    // changed again.
    return items;
}

// The index is the stored colour. "Custom" must stay last, at 7, where set_custom_skin adds and
// deletes it.
const std::array<const wchar_t*, 8> kSkinColours = {L"White/Def", L"Light", L"Fair",  L"Medium",
                                                    L"Olive",     L"Brown", L"Black", L"Custom"};

// Without the free markers: the marking pass adds "*" and "^" at start-up.
const std::array<const wchar_t*, 41> kSkillNames =
    wide_column<41>(aatf::kSkillCards, [](const aatf::SkillCard& card) { return card.pane_label; });
const std::array<const wchar_t*, 7> kComStyleNames =
    wide_column<7>(aatf::kComStyles, [](const aatf::ComStyle& style) { return style.name; });
const std::array<const wchar_t*, 25> kAbilityLabels = wide_column<25>(
    aatf::abilities_in_pane_order(), [](const aatf::AbilityRule* rule) { return rule->pane_label; });

// Row k belongs to the edit kFirstMotionEdit + 2 * k and the spin one ID above it, so the order is
// fixed by the control IDs.
const std::array<MotionRow, 9> kMotionRows = {{
    {L"Hunching (dribbling):", L"1", 1, PlayerField::dribble_hunch_motion},
    {L"Arm movement (dribbling):", L"1", 1, PlayerField::dribble_arm_motion},
    {L"Hunching (running):", L"1", 1, PlayerField::run_hunch_motion},
    {L"Arm movement (running):", L"1", 1, PlayerField::run_arm_motion},
    {L"Corner kick:", L"1", 1, PlayerField::corner_kick_motion},
    {L"Free kick:", L"1", 1, PlayerField::free_kick_motion},
    {L"Penalty kick:", L"1", 1, PlayerField::penalty_kick_motion},
    {L"Goal celebration 1:", L"0", 0, PlayerField::goal_celebration_1},
    {L"Goal celebration 2:", L"0", 0, PlayerField::goal_celebration_2},
}};

}  // namespace fe::ui
