/*
 * Fills the form controls from a player template, from one typed value or from a fixed appearance
 * preset. No function here writes a player record itself: the values land in the controls of the
 * main window and its panes. The helpers read position, playing style and name back from those
 * controls, so the outcome depends on what the form shows at that moment.
 */
#include "ui/player_templates_ui.h"

#include <windows.h>

#include <string>

#include "ui/app.h"
#include "ui/commands.h"
#include "ui/control_ids.h"
#include "ui/win_text.h"

namespace fe::ui {
namespace {

constexpr int kHeightEdit = 1132;
constexpr int kWeakFootUseEdit = 1300;
constexpr int kWeakFootAccEdit = 1302;
constexpr int kFormEdit = 1304;
constexpr int kInjuryEdit = 1306;
// A skill's check box is 1601 plus its index: Long Throw is skill 19, which gives 1620.
constexpr int kLongThrowCheck = 1620;
constexpr int kMaliciaCheck = 1601 + kMaliciaSkill;
constexpr int kGoalkeeperItem = 0;
constexpr int kNameReadChars = 4096;
// Also used to cut off the Silver prefix, so both prefixes must have the same length.
constexpr std::size_t kPrefixLength = kGoldPrefix.size();

void set_ability_edits(const App& app, const std::wstring& text) {
    // The edits' IDs lie two apart: ability 3 is the first ID plus 6.
    for (int k = 0; k < kAbilityCount; ++k) SetDlgItemTextW(app.StatsPane, id::kFirstAbilityEdit + 2 * k, text.c_str());
}

// Playing styles 1, 11 and 14 get the medal templates' weaker foot values.
bool plays_weak_foot_style(const App& app) {
    // With nothing selected the answer is -1, which matches none of the three styles.
    const LRESULT style = SendDlgItemMessageW(app.main, id::kPlayingStyle, CB_GETCURSEL, 0, 0);
    return style == 1 || style == 11 || style == 14;
}

int form_for(const App& app, PlayerTemplate which) {
    if (which == PlayerTemplate::Gold || which == PlayerTemplate::Silver) return 8;
    const bool goalkeeper = SendDlgItemMessageW(app.main, id::kRegisteredPosition, CB_GETCURSEL, 0, 0) == kGoalkeeperItem;
    // Height180 gives a goalkeeper 8 and an outfield player 4; the remaining templates give 4 in
    // any position.
    return which == PlayerTemplate::Height180 && goalkeeper ? 8 : 4;
}

int weak_foot_for(const App& app, PlayerTemplate which) {
    const bool medal = which == PlayerTemplate::Gold || which == PlayerTemplate::Silver;
    return medal && plays_weak_foot_style(app) ? 2 : 4;
}

// The name without any medal prefix, then the template's own prefix.
std::wstring renamed(const std::wstring& name, PlayerTemplate which) {
    // The min keeps the view inside a name shorter than the prefix. Taking the old prefix off
    // first stops repeated templates from stacking: a Gold name given Silver ends with the Silver
    // prefix alone.
    const std::u16string_view head(reinterpret_cast<const char16_t*>(name.data()), std::min(name.size(), kPrefixLength));
    const bool prefixed = head == kGoldPrefix || head == kSilverPrefix;
    const std::wstring bare = prefixed ? name.substr(kPrefixLength) : name;
    const std::u16string_view prefix = which == PlayerTemplate::Gold     ? kGoldPrefix
                                       : which == PlayerTemplate::Silver ? kSilverPrefix
                                                                         : std::u16string_view{};
    return std::wstring(prefix.begin(), prefix.end()) + bare;
}

}  // namespace

void apply_player_template(App& app, PlayerTemplate which) {
    const auto& values = template_abilities(which);
    for (int k = 0; k < kAbilityCount; ++k) {
        set_item_number(app.StatsPane, id::kFirstAbilityEdit + 2 * k, values[std::size_t(k)]);
    }
    set_item_number(app.main, kHeightEdit, template_height(which));
    set_item_number(app.StatsPane, kFormEdit, form_for(app, which));
    set_item_number(app.StatsPane, kInjuryEdit, 1);
    set_item_number(app.StatsPane, kWeakFootUseEdit, weak_foot_for(app, which));
    set_item_number(app.StatsPane, kWeakFootAccEdit, weak_foot_for(app, which));
    CheckDlgButton(app.StatsPane, kMaliciaCheck, BST_CHECKED);
    CheckDlgButton(app.StatsPane, kLongThrowCheck, BST_UNCHECKED);
    const std::wstring name = item_text(app.main, id::kPlayerName, kNameReadChars);
    SetDlgItemTextW(app.main, id::kPlayerName, renamed(name, which).c_str());
}

// Reads at most two characters and copies them as text, so an empty box empties the ability edits
// too.
void set_all_ability_edits(App& app) { set_ability_edits(app, item_text(app.main, id::kSetStatsValue, 2)); }

void ApplyHotkeyPreset(App& app) {
    constexpr int kPlusSeven[] = {1407, 1409, 1411, 1421, 1429, 1431, 1433};
    constexpr int kMinusSeven[] = {1419, 1423};
    constexpr int kCustomSkin = 7;
    constexpr int kShirttail = 1456;
    constexpr int kUntucked = 1;
    for (int control : kPlusSeven) SetDlgItemTextW(app.AppearancePane, control, L"7");
    for (int control : kMinusSeven) SetDlgItemTextW(app.AppearancePane, control, L"-7");
    if (app.state.GameVersion <= 17) SendDlgItemMessageW(app.AppearancePane, id::kSkinColour, CB_SETCURSEL, kCustomSkin, 0);
    // Sent, not posted, so the randomizing is over before the next line runs. The wParam is the
    // bare ID, because a high word of 0 means a button click, and the pane compares the whole
    // value.
    SendMessageW(app.AppearancePane, WM_COMMAND, WPARAM(id::kRandomize), LPARAM(GetDlgItem(app.AppearancePane, id::kRandomize)));
    CheckDlgButton(app.main, id::kEditedPlayer, BST_CHECKED);
    SendDlgItemMessageW(app.AppearancePane, kShirttail, CB_SETCURSEL, kUntucked, 0);
}

}  // namespace fe::ui
