#include "ui/browse/status_bar.h"

#include <commctrl.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "ui/app/app.h"
#include "ui/browse/rule_marks.h"
#include "ui/form/control_ids.h"
#include "ui/form/record_form.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

constexpr const wchar_t* kMark = L" *";

// Each field's width at scale 1 and what it shows; the last one takes the rest.
struct StatusField {
    int width;
    std::wstring (*text)(const App& app);
};

std::wstring file_field(const App& app) {
    if (!app.file_loaded()) return L"No file loaded";
    return app.session.file_name().filename().wstring();
}

std::wstring generation_field(const App& app) {
    return app.file_loaded() ? L"PES" + std::to_wstring(app.state.GameVersion) : L"";
}

std::wstring counted(int count, const wchar_t* one, const wchar_t* many) {
    return std::to_wstring(count) + L" " + (count == 1 ? one : many);
}

std::wstring records_field(const App& app) {
    if (!app.file_loaded()) return L"";
    return counted(app.state.PlayerCount, L"player", L"players") + L", " + counted(app.state.TeamCount, L"team", L"teams");
}

// The chosen team's count from the session's live check (ui/browse/rule_marks.h).
std::wstring errors_field(const App& app) { return chosen_team_errors_text(app); }

std::wstring selection_field(const App& app) {
    if (!app.file_loaded()) return L"";
    const auto rows = int(SendDlgItemMessageW(app.main, id::kPlayerList, LVM_GETSELECTEDCOUNT, 0, 0));
    return std::to_wstring(rows) + L" selected";
}

bool unsaved(const App& app) {
    return app.file_loaded() && (app.session.has_unsaved_changes() || app.form_edited);
}

std::wstring unsaved_field(const App& app) { return unsaved(app) ? kUnsavedText : L""; }

constexpr StatusField kFields[] = {
    {300, file_field}, {60, generation_field}, {180, records_field},
    {240, errors_field}, {110, selection_field}, {0, unsaved_field},
};
static_assert(std::size(kFields) == kStatusFields);
static_assert(std::tuple_size_v<decltype(WindowHandles::status_texts)> == kStatusFields);

void set_title_mark(App& app, bool unsaved) {
    if (app.title_marked == unsaved) return;
    std::wstring title = window_text(app.main, 512);
    if (title.ends_with(kMark)) title.resize(title.size() - std::wcslen(kMark));
    const std::wstring wanted = marked_title(title, unsaved);
    if (wanted != window_text(app.main, 512)) SetWindowTextW(app.main, wanted.c_str());
    app.title_marked = unsaved;
}

}  // namespace

std::wstring marked_title(const std::wstring& title, bool unsaved) { return unsaved ? title + kMark : title; }

HWND create_status_bar(App& app) {
    // Placed by the main window's layout, never by the bar itself.
    return CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN, 0, 0, 0,
                           0, app.main, reinterpret_cast<HMENU>(INT_PTR(id::kStatusBar)), app.instance, nullptr);
}

void place_status_bar(App& app, const RECT& client) {
    if (!app.status_bar) return;
    const int height = status_bar_height(client.bottom - client.top);
    SendMessageW(app.status_bar, WM_SETFONT, WPARAM(app.UiFont.get()), FALSE);
    MoveWindow(app.status_bar, client.left, client.bottom - height, client.right - client.left, height, TRUE);
    int edges[kStatusFields]{};
    int edge = 0;
    for (int field = 0; field < kStatusFields; ++field) {
        edge += int(std::ceil(float(kFields[field].width) * app.LayoutScale));
        edges[field] = field + 1 < kStatusFields ? edge : -1;
    }
    SendMessageW(app.status_bar, SB_SETPARTS, WPARAM(kStatusFields), LPARAM(edges));
    app.status_texts = {};  // parts made now start empty: the next refresh sets every field
}

// The title's mark and the bar's fields as they are now.
void show_status(App& app) {
    if (!app.main) return;
    set_title_mark(app, unsaved(app));
    if (!app.status_bar) return;
    for (int field = 0; field < kStatusFields; ++field) {
        std::wstring text = kFields[field].text(app);
        std::optional<std::wstring>& shown = app.status_texts[std::size_t(field)];
        if (shown == text) continue;
        // A field the bar does not have yet (before its parts are set) is set again next time.
        if (SendMessageW(app.status_bar, SB_SETTEXTW, WPARAM(field), LPARAM(text.c_str()))) shown = std::move(text);
        else shown.reset();
    }
}

void refresh_status(App& app) {
    app.form_as_shown = false;  // a command or a tool may have written the form
    refresh_status_after_browsing(app);
}

void refresh_status_after_browsing(App& app) {
    show_status(app);
    if (app.form_check_posted || !app.main || !app.file_loaded()) return;
    app.form_check_posted = PostMessageW(app.main, MSG_CHECK_FORM, 0, 0) != FALSE;
}

void request_form_check(App& app) {
    app.form_as_shown = false;
    if (app.form_check_posted || !app.main || !app.file_loaded()) return;
    app.form_check_posted = PostMessageW(app.main, MSG_CHECK_FORM, 0, 0) != FALSE;
}

void check_form_edits(App& app) {
    app.form_check_posted = false;
    app.form_edited = app.file_loaded() && (PlayerFormChanged(app) || TeamFormChanged(app));
    // A form found as ShowPlayer left it is its snapshot again (after a
    // command that wrote nothing to it, or an edit typed back): the next
    // switch need not read it.
    if (app.file_loaded() && !app.form_edited && ShownPlayerIndex(app) >= 0) app.form_as_shown = true;
    show_status(app);
}

}  // namespace fe::ui
