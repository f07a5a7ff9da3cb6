/*
 * Shows report texts in one dialog resource, used both as a modeless window that is hidden and
 * reused and as modal instances. For a team's report a ShownReport keeps the text and the player
 * ID of each line, and a subclass of the text control turns Enter or a double-click into a
 * character position, then a line, then a pick. The modeless window carries out the pick at once;
 * a modal one stores it, ends, and returns it to its caller. A comparison has no ShownReport, so
 * its lines lead nowhere.
 */
#include "ui/dialogs/aatf_report_window.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "resources/resource_ids.h"
#include "ui/app/app.h"
#include "ui/app/guarded.h"
#include "ui/browse/browsing.h"
#include "ui/browse/status_bar.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

// Replaces the whole report text; the button caption follows the error count
// when the report is a team's.
void show_report(HWND dialog, const std::u16string& text, std::optional<int> errors) {
    SetDlgItemTextW(dialog, IDC_REPORT_TEXT, to_wide(text).c_str());
    if (errors) SetDlgItemTextW(dialog, IDC_REPORT_OK, to_wide(aatf::ok_button_caption(*errors)).c_str());
}

// What the modeless window shows, so that a line of it leads to its player
// or team: Enter or a double-click on a line.
struct ShownReport {
    App* app = nullptr;
    // Stays -1, with no lines below, until the first report is shown.
    int team = -1;
    std::u16string text;
    std::vector<std::uint32_t> line_players;  // TeamReport::line_players
    // A modal report ends with the line's pick, which its caller makes once
    // the dialogs are gone.
    HWND modal_dialog = nullptr;
    // Empty when the dialog was closed without choosing a line.
    std::optional<ReportPick> picked;
};

// Only the modeless window keeps its ShownReport here; a modal dialog hands it straight to the
// text control's subclass.
ShownReport* shown_report(HWND dialog) { return reinterpret_cast<ShownReport*>(GetWindowLongPtrW(dialog, GWLP_USERDATA)); }

// The report line of character `at`, counted in the text's own lines (the
// control wraps long ones), leads to the player it names or to the team.
void go_to_line_of(std::size_t at, ShownReport& report) {
    const std::size_t end = std::min(at, report.text.size());
    // The line number is the count of line feeds before the position. In "A\r\nBC", position 4 is
    // the C, with one line feed before it, so the line is 1. This holds only while report.text is
    // the same text as the control shows.
    const auto line = std::size_t(std::count(report.text.begin(), report.text.begin() + std::ptrdiff_t(end), u'\n'));
    // A position past the last listed line, or a window that has shown no report yet, leads
    // nowhere.
    if (!report.app || line >= report.line_players.size()) return;
    App& app = *report.app;
    const std::uint32_t id = report.line_players[line];
    // ID 0 marks a line about the team as a whole, which gives player -1.
    const ReportPick pick{report.team, id != 0 ? app.state.Index.player_by_id(id) : -1};
    // The main window must not be changed under a modal dialog, so the pick is only stored;
    // EndDialog lets the dialog finish this message before it goes.
    if (report.modal_dialog) {
        report.picked = pick;
        EndDialog(report.modal_dialog, IDOK);
        return;
    }
    pick_from_report(app, pick);
}

}  // namespace

void pick_from_report(App& app, const ReportPick& pick) {
    pick_team_and_player(app, pick.team, pick.player);
    refresh_status(app);
    // The report window may still be the active one, so the main window is activated before its
    // player list gets the focus.
    SetActiveWindow(app.main);
    SetFocus(GetDlgItem(app.main, id::kPlayerList));
}

namespace {

// Subclass of the report's text control. `data` is a ShownReport that must outlive the control:
// the modeless dialog frees its own in WM_NCDESTROY, when its child windows are already gone, and
// a modal one lives on the stack of run_modal_report until the dialog has ended.
LRESULT CALLBACK ReportTextProc(HWND text_control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                DWORD_PTR data) {
    auto& report = *reinterpret_cast<ShownReport*>(data);
    switch (message) {
        case WM_GETDLGCODE:  // Enter is the line's, not the OK button's
            // Without this answer the dialog manager would take Enter for itself and press the
            // default button, and WM_KEYDOWN would never arrive here.
            if (wparam == VK_RETURN) return DefSubclassProc(text_control, message, wparam, lparam) | DLGC_WANTMESSAGE;
            break;
        case WM_KEYDOWN:
            if (wparam == VK_RETURN) {
                DWORD caret = 0;
                // Gives the start of the selection, so with text selected over several lines the
                // first of them counts.
                SendMessageW(text_control, EM_GETSEL, WPARAM(&caret), 0);
                go_to_line_of(caret, report);
                return 0;
            }
            break;
        case WM_CHAR:
            // The key-down already did the work; the character that follows it is swallowed so the
            // control does not react to it.
            if (wparam == L'\r') return 0;
            break;
        case WM_LBUTTONDBLCLK: {
            const LRESULT result = DefSubclassProc(text_control, message, wparam, lparam);  // selects the word
            // The mouse message packs its client coordinates the way EM_CHARFROMPOS expects them,
            // so lparam is passed on unchanged.
            go_to_line_of(LOWORD(SendMessageW(text_control, EM_CHARFROMPOS, 0, lparam)), report);
            return result;
        }
        case WM_NCDESTROY: RemoveWindowSubclass(text_control, ReportTextProc, 1); break;
        default: break;
    }
    return DefSubclassProc(text_control, message, wparam, lparam);
}

// The modeless window is only ever hidden: OK (and Esc) put it away.
INT_PTR CALLBACK AatfReportProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded(dialog, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG: {
                // Owned by the window from here on and deleted in WM_NCDESTROY.
                auto* report = new ShownReport;
                report->app = reinterpret_cast<App*>(lparam);
                SetWindowLongPtrW(dialog, GWLP_USERDATA, LONG_PTR(report));
                SetWindowSubclass(GetDlgItem(dialog, IDC_REPORT_TEXT), ReportTextProc, 1, DWORD_PTR(report));
                return TRUE;
            }
            case WM_NCDESTROY:
                delete shown_report(dialog);
                SetWindowLongPtrW(dialog, GWLP_USERDATA, 0);
                return FALSE;
            // Hiding keeps app.aatf_report valid and the report in place for the next check.
            case WM_CLOSE: ShowWindow(dialog, SW_HIDE); return TRUE;
            case WM_COMMAND:
                if (LOWORD(wparam) == IDC_REPORT_OK || LOWORD(wparam) == IDCANCEL) ShowWindow(dialog, SW_HIDE);
                return TRUE;
            default: return FALSE;
        }
    });
}

// Passed by address through DialogBoxParamW. It only points to the text and the lines, so the
// caller keeps both alive until the dialog has ended.
struct ModalReport {
    const std::u16string* text;
    std::optional<int> errors;
    ShownReport* lines = nullptr;  // a team's report: its lines lead to the list
};

INT_PTR CALLBACK ModalReportProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    return guarded(dialog, [&]() -> INT_PTR {
        switch (message) {
            case WM_INITDIALOG: {
                const auto& report = *reinterpret_cast<const ModalReport*>(lparam);
                show_report(dialog, *report.text, report.errors);
                if (report.lines) {
                    report.lines->modal_dialog = dialog;
                    SetWindowSubclass(GetDlgItem(dialog, IDC_REPORT_TEXT), ReportTextProc, 1, DWORD_PTR(report.lines));
                }
                // With the focus on the button, Enter closes the report; the text has to be given
                // the focus before Enter picks a line.
                SetFocus(GetDlgItem(dialog, IDC_REPORT_OK));
                return FALSE;  // the focus is set
            }
            case WM_COMMAND:
                // Every way out ends with the same result, since a pick travels in
                // ShownReport::picked and not in the return value.
                if (LOWORD(wparam) == IDC_REPORT_OK || LOWORD(wparam) == IDCANCEL) EndDialog(dialog, IDOK);
                return TRUE;
            default: return FALSE;
        }
    });
}

void run_modal(App& app, HWND owner, const ModalReport& report) {
    DialogBoxParamW(app.instance, MAKEINTRESOURCEW(IDD_AATF_REPORT), owner, ModalReportProc, LPARAM(&report));
}

}  // namespace

HWND create_aatf_report_window(App& app) {
    HWND report =
        CreateDialogParamW(app.instance, MAKEINTRESOURCEW(IDD_AATF_REPORT), app.main, AatfReportProc, LPARAM(&app));
    // Keeps the window out of sight until the first team check, whatever the template's visibility
    // style.
    if (report) ShowWindow(report, SW_HIDE);
    return report;
}

void RunCurrentTeamCheck(App& app) {
    // The check reads records, so the form's edits are written to them first.
    CommitShownRecords(app);
    const std::optional<aatf::TeamReport> report = aatf::check_team(app.state, app.browse.CurrentTeam);
    // When there is no report for the team, the window keeps its earlier text and state.
    if (!report || !app.aatf_report) return;
    ShowWindow(app.aatf_report, SW_SHOW);
    show_report(app.aatf_report, report->text, report->errors);
    // Text, team and line players are replaced together with the shown text; a stale list would
    // send a line to the wrong player.
    if (ShownReport* shown = shown_report(app.aatf_report)) {
        shown->team = app.browse.CurrentTeam;
        shown->text = report->text;
        shown->line_players = report->line_players;
    }
}

std::optional<ReportPick> run_modal_report(App& app, HWND owner, const aatf::TeamReport& report, int team) {
    ShownReport lines;
    lines.app = &app;
    lines.team = team;
    lines.text = report.text;
    lines.line_players = report.line_players;
    run_modal(app, owner, ModalReport{&report.text, report.errors, &lines});
    return lines.picked;
}

// No error count keeps the button's caption, and no lines means the text control is not
// subclassed, so Enter and double-clicks act as usual.
void run_modal_report(App& app, HWND owner, const std::u16string& comparison_text) {
    run_modal(app, owner, ModalReport{&comparison_text, std::nullopt});
}

}  // namespace fe::ui
