/*
 * Describes the controls that sit directly on the main window as rows of position, caption, limit
 * and starting items, built by the small constructors of control_table.h. The rows carry layout
 * only: the record form later finds the player and team controls by their IDs and fills them, and
 * the generation settings may refill the playing-style list the same way. Texts and item lists are
 * held as pointers and spans, so what they refer to must outlive the returned table. Row order is
 * creation order and therefore matters.
 */
#include "ui/form/main_pane_table.h"

#include <array>

#include "edit_io/generation_traits.h"
#include "ui/form/control_ids.h"
#include "ui/form/control_table.h"
#include "ui/form/pane_texts.h"

namespace fe::ui {
namespace {

using K = ControlKind;
using B = Behaviour;

// A row keeps only a span of its items, so these arrays stand at namespace scope, where they live
// as long as the program; a local array would leave the span dangling.
constexpr std::array<const wchar_t*, 1> kTeamSelectorItems = {L"ALL"};
// The record form stores the selected index as the strong_foot value: 0 is the right foot, 1 the
// left. Swapping the entries would turn every shown player's foot around.
constexpr std::array<const wchar_t*, 2> kFeet = {L"Right foot", L"Left foot"};
// The index is the stored registered-position code.
constexpr std::array<const wchar_t*, 13> kPositions = {
    L"Goalkeeper",        L"Center Back",          L"Left Back",         L"Right Back",
    L"Defensive Midfielder", L"Center Midfielder", L"Left Midfielder",   L"Right Midfielder",
    L"Attacking Midfielder", L"Left Wing Forward", L"Right Wing Forward", L"Second Striker",
    L"Centre Forward"};

}  // namespace

// Builds a new table on each call, so a caller may change its copy freely; the spin limits come
// from ability_range() at that moment.
ControlTable main_pane_table() {
    // Coordinates are x, y, width, height. The search box spans y 50 to 73 and the player list
    // starts at 78, so a taller box needs the list moved down and shortened. A spin row has no
    // position of its own and must stay right behind its edit: 1145 belongs to the Set Stats
    // value, which starts at 77 and takes two digits.
    return {
        control(1108, K::Label, L"Select team:", 20, 24, 80, 20),
        list(id::kTeamSelector, 100, 20, 170, 200, kTeamSelectorItems, B::TeamCombo),
        // The search box takes the top of the player list's place, so nothing else moves.
        control(id::kSearchLabel, K::Label, L"Find:", 20, 53, 40, 20),
        control(id::kSearchBox, K::SearchEdit, L"", 60, 50, 210, 23, B::SearchBox),
        control(id::kPlayerList, K::ListView, L"", 20, 78, 250, 424, B::PlayerList),
        control(id::kSquadOrderSpin, K::StandaloneSpin, L"", 270, 470, 20, 33),
        control(id::kGoldTemplateButton, K::Button, L"Make Gold Medal", 20, 520, 250, 26),
        control(id::kSilverTemplateButton, K::Button, L"Make Silver Medal", 20, 552, 250, 26),
        // The two height buttons are captioned with the template heights.
        control(id::kHeight180TemplateButton, K::Button, L"180cm", 20, 584, 60, 26),
        control(id::kHeight185TemplateButton, K::Button, L"185cm", 80, 584, 60, 26),
        control(id::kSetStatsButton, K::Button, L"Set Stats", 140, 584, 80, 26),
        edit(id::kSetStatsValue, K::NumberEdit, 230, 585, 40, 23, 2, L"77"),
        spin(1145, ability_range().low, ability_range().high),
        control(1111, K::Group, L"General Info", 280, 9, 240, 433),
        control(1112, K::Label, L"Player name:", 291, 33, 70, 17),
        edit(id::kPlayerName, K::TextEdit, 291, 50, 219, 23),
        control(1113, K::Label, L"Player ID:", 291, 82, 53, 17),
        edit(id::kPlayerIdEdit, K::ReadOnlyEdit, 291, 99, 88, 23),
        control(1114, K::Label, L"Shirt name:", 385, 82, 70, 17),
        edit(id::kShirtNameEdit, K::TextEdit, 385, 99, 125, 23),
        control(1115, K::Label, L"Team name:", 291, 131, 70, 17),
        edit(id::kTeamNameEdit, K::TextEdit, 291, 148, 219, 23),
        control(1116, K::Label, L"Team ID:", 291, 180, 70, 17),
        edit(id::kTeamIdEdit, K::ReadOnlyEdit, 291, 197, 88, 23),
        control(1117, K::Label, L"Team abbr.:", 385, 180, 70, 17),
        edit(id::kTeamAbbrEdit, K::TextEdit, 385, 197, 125, 23, 3),
        control(1120, K::Label, L"Height (cm):", 291, 232, 70, 17),
        edit(id::kHeightEdit, K::NumberEdit, 376, 228, 35, 23, 3),
        control(1121, K::Label, L"Weight (kg):", 291, 264, 70, 17),
        edit(id::kWeightEdit, K::NumberEdit, 376, 260, 35, 23, 3),
        control(1122, K::Label, L"Age:", 291, 296, 70, 17),
        edit(id::kAgeEdit, K::NumberEdit, 376, 292, 35, 23, 2),
        control(1119, K::Label, L"Shirt #:", 430, 232, 70, 17),
        edit(id::kShirtNumberEdit, K::NumberEdit, 475, 228, 35, 23, 3),
        control(1118, K::Label, L"Nation:", 430, 264, 70, 17),
        edit(id::kNationalityEdit, K::NumberEdit, 475, 260, 35, 23, 3),
        control(id::kIsCaptain, K::Radio, L" Is Captain", 430, 292, 85, 26),
        control(id::kEditedPlayer, K::Check, L"Edited/created player", 291, 324, 193, 17),
        control(1123, K::Label, L"Stronger foot:", 291, 352, 105, 17),
        list(id::kStrongerFoot, 376, 348, 134, 100, kFeet, B::ComboKey),
        control(1124, K::Label, L"Registered pos.:", 291, 382, 105, 17),
        list(id::kRegisteredPosition, 376, 378, 134, 120, kPositions, B::ComboKey),
        control(1125, K::Label, L"Playing style:", 291, 412, 105, 17),
        list(id::kPlayingStyle, 376, 408, 134, 120, kPlayStylesA, B::StyleCombo),
        control(id::kPlayerBitmap, K::Bitmap, L"", 310, 450, 180, 180),
        control(id::kTabControl, K::TabControl, L"", 530, 4, 699, 620, B::TabControl),
    };
}

}  // namespace fe::ui
