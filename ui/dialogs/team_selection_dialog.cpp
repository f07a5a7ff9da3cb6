/*
 * Shows the selectable teams in a list box, checks the ones chosen on OK and hands a picked report
 * line back to the editor. One TeamSelection lives in RunSelectTeams for the whole modal run: the
 * fill callback reads its team vector, and the OK callback maps list positions back through the
 * same vector and leaves the pick there. The pick is acted on only after the dialog call has
 * returned.
 */
#include "ui/dialogs/team_selection_dialog.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "aatf/aatf_report.h"
#include "resources/resource_ids.h"
#include "ui/app/app.h"
#include "ui/browse/browsing.h"
#include "ui/dialogs/aatf_report_window.h"
#include "ui/dialogs/ok_cancel_dialog.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

struct TeamSelection {
    App* app;
    std::vector<int> teams;  // list item k -> team index
    std::optional<ReportPick> picked;
};

void fill_team_list(HWND dialog, const TeamSelection& selection) {
    HWND list = GetDlgItem(dialog, IDC_SELECT_TEAMS_LIST);
    for (int team : selection.teams) {
        const TeamEntry& entry = selection.app->state.Teams[std::size_t(team)];
        const std::wstring name = to_wide(text16_view(entry.team_name, std::size(entry.team_name)));
        // Items are appended in vector order, which is what lets chosen_teams use an item's
        // position as an index; a sorting list box would break that.
        SendMessageW(list, LB_ADDSTRING, 0, LPARAM(name.c_str()));
    }
}

std::vector<int> chosen_teams(HWND dialog, const TeamSelection& selection) {
    HWND list = GetDlgItem(dialog, IDC_SELECT_TEAMS_LIST);
    const LRESULT count = SendMessageW(list, LB_GETSELCOUNT, 0, 0);
    // LB_GETSELCOUNT gives 0 for no selection and LB_ERR (-1) on failure; both end here, before
    // the count is used as a size.
    if (count <= 0) return {};
    std::vector<int> items(std::size_t(count), -1);
    const LRESULT filled = SendMessageW(list, LB_GETSELITEMS, WPARAM(count), LPARAM(items.data()));
    items.resize(std::size_t(filled < 0 ? 0 : filled));
    std::vector<int> teams;
    for (int item : items) {
        // The -1 prefill and this range test drop any position that has no team behind it.
        if (item >= 0 && std::size_t(item) < selection.teams.size()) teams.push_back(selection.teams[std::size_t(item)]);
    }
    return teams;
}

// Each report waits for its OK before the next one is shown; a line picked
// in one (Enter, double-click) ends the run and is picked once the dialogs
// are gone.
void check_chosen_teams(HWND dialog, TeamSelection& selection) {
    // Hiding keeps the window and its list alive, so the selection can still be read below.
    ShowWindow(dialog, SW_HIDE);
    for (int team : chosen_teams(dialog, selection)) {
        const std::optional<aatf::TeamReport> report = aatf::check_team(selection.app->state, team);
        if (!report) continue;
        selection.picked = run_modal_report(*selection.app, dialog, *report, team);
        if (selection.picked) return;
    }
}

}  // namespace

void RunSelectTeams(App& app) {
    // The check reads app.state, so pending form edits have to reach the records first.
    CommitShownRecords(app);
    TeamSelection selection{&app, aatf::selectable_teams(app.state), std::nullopt};
    run_ok_cancel_dialog(app.instance, IDD_SELECT_TEAMS, app.main,
                         {[&](HWND dialog) { fill_team_list(dialog, selection); },
                          [&](HWND dialog) { check_chosen_teams(dialog, selection); }});
    if (selection.picked) pick_from_report(app, *selection.picked);
}

}  // namespace fe::ui
