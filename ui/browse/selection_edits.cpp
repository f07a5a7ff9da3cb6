/*
 * Applies one edit to the records of all rows selected in the player list, past the form. The
 * question helpers word the action, and edit_selected_players puts that wording before the player
 * count. It commits the form first, then collects the record indices, asks, hands the indices to
 * the session as its targets and edits those.
 */
#include "ui/browse/selection_edits.h"

#include <windows.h>
#include <commctrl.h>

#include "ui/app/app.h"
#include "ui/browse/browsing.h"
#include "ui/editing/edit_steps.h"
#include "ui/form/control_ids.h"

namespace fe::ui {
namespace {

HWND player_list(const App& app) { return GetDlgItem(app.main, id::kPlayerList); }

constexpr wchar_t kQuestionCaption[] = L"Edit selected players";

// The buttons' captions, in PlayerTemplate order.
constexpr const wchar_t* kTemplateActions[] = {L"Make Gold Medal", L"Make Silver Medal", L"Apply the 180cm template",
                                               L"Apply the 185cm template"};

}  // namespace

std::wstring template_question(PlayerTemplate which) { return kTemplateActions[std::size_t(which)]; }
std::wstring ability_question(int value) { return L"Set every ability to " + std::to_wstring(value); }
// A negative number brings its own sign, so only the plus is added: 5 gives "by +5", -3 gives "by
// -3".
std::wstring bump_question(int change) {
    return L"Change every ability by " + std::wstring(change >= 0 ? L"+" : L"") + std::to_wstring(change);
}

std::vector<int> selected_players(const App& app) {
    std::vector<int> players;
    HWND list = player_list(app);
    const auto& rows = app.browse.RowToPlayer;
    // The search starts after the given row, so -1 includes row 0; a result of -1 ends the loop.
    for (int row = int(SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED)); row >= 0;
         row = int(SendMessageW(list, LVM_GETNEXTITEM, WPARAM(row), LVNI_SELECTED))) {
        // Rows without a valid player are skipped, so the result can be shorter than the list's
        // selected count.
        if (std::size_t(row) < rows.size() && app.state.valid_player(rows[std::size_t(row)])) {
            players.push_back(rows[std::size_t(row)]);
        }
    }
    return players;
}

bool several_rows_selected(const App& app) {
    return app.file_loaded() && SendMessageW(player_list(app), LVM_GETSELECTEDCOUNT, 0, 0) > 1;
}

bool edit_selected_players(App& app, const std::wstring& what, const PlayerEdit& edit) {
    // The shown player's typed edits are its own step, kept whatever the answer.
    CommitShownRecords(app);
    std::vector<int> players = selected_players(app);
    const std::wstring question =
        what + L" for " + std::to_wstring(players.size()) + (players.size() == 1 ? L" player?" : L" players?");
    if (app.modal->message_box(app.main, question, kQuestionCaption, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return false;
    // The move gives up `players`, so the edit below reads the indices from the session.
    app.session.set_targets(Targets::selection(std::move(players)));
    {
        UndoStep step(app, UndoStep::Reach::Command);
        edit_players(app.state, app.session.targets().players, edit);
    }
    // The form still holds the values from before the edit, and a later commit would store them
    // wherever they differ from the record.
    ShowCurrentPlayerAgain(app);
    InvalidateRect(player_list(app), nullptr, FALSE);  // a template renames its players
    return true;
}

void select_all_rows(App& app) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    // Row -1: every row at once, with one notification for no single row,
    // so the form keeps the player it shows.
    SendMessageW(player_list(app), LVM_SETITEMSTATE, WPARAM(-1), LPARAM(&item));
}

}  // namespace fe::ui
