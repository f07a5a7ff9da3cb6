// Times the real main window on a full-size PES21 file, in this process:
// load until the "ALL" list is filled, team switches, player switches and
// search keystrokes, each until the window has painted. Beside it, the floor:
// a bare window with the same number and kinds of controls and no editor
// code, where every value-carrying control is set and the window painted
// once, which is what one player switch cannot get below under this system.
//
//   editor_timing [ROUNDS]     (run by `make bench` under Wine)
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "edit_io/edit_file.h"
#include "resources/resource_ids.h"
#include "tests/support/demo_league.h"
#include "tests/support/fixture_builder.h"
#include "ui/app/app.h"
#include "ui/browse/status_bar.h"
#include "ui/commands/editor_view.h"
#include "ui/form/control_ids.h"
#include "ui/form/record_form.h"
#include "ui/window/main_window.h"

namespace {

using fe::ui::App;

// Answers the dialogs the editor would open, so that a run needs no user: a message box is
// answered with IDOK, the open dialog with the path in `answer`, and the save and colour dialogs
// report false without filling in a choice.
class AnsweringModalServices final : public fe::ui::ModalServices {
public:
    // The text goes to stderr, apart from the figures, which are printed to stdout.
    int message_box(HWND, const std::wstring& text, const wchar_t*, UINT) override {
        std::fwprintf(stderr, L"message: %ls\n", text.c_str());
        return IDOK;
    }
    bool open_file(HWND, const std::wstring&, std::wstring& path) override {
        path = answer;
        return true;
    }
    bool save_file(HWND, const std::wstring&, const wchar_t*, std::wstring&) override { return false; }
    bool choose_colour(HWND, COLORREF, std::array<COLORREF, 16>&, COLORREF&) override { return false; }
    // The path open_file hands out. wmain sets it once, before the first File > Load command is
    // sent, and the later loads read the same file again.
    std::wstring answer;
};

// Milliseconds on the performance counter, meant for differences: at a frequency of 10,000,000
// ticks a second, two readings 25,000 ticks apart differ by 2.5 ms. The frequency does not change
// while the system runs, so it is asked for once.
double now_ms() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return double(counter.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

// Handles what the action posted, then paints everything it left invalid.
void settle(HWND window) {
    MSG message{};
    // Handling a message can post further ones, so the queue is read until it is empty, not just
    // for the messages present at the start.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // No invalidating flag is given, so just the regions the action left invalid are painted.
    // RDW_UPDATENOW has the painting done before the call returns, which keeps it inside the time
    // measured, and RDW_ALLCHILDREN takes in the controls.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // GDI may hold drawing calls back in a batch. Without the flush the clock could stop while
    // some of them are still waiting.
    GdiFlush();
}

// The time covers the action and the settling after it. Callers also use it with the result
// dropped, to bring the window to a settled state before the next sample without counting that
// step.
double time_once(HWND window, const std::function<void()>& action) {
    const double start = now_ms();
    action();
    settle(window);
    return now_ms() - start;
}

struct Figures {
    std::vector<double> samples;
    void add(double ms) { samples.push_back(ms); }
    // Sorts a copy, so the samples keep the order they were taken in. For an even count it takes
    // the upper of the two middle values: 1, 2, 3 and 9 give index 2, so 3. Without samples the
    // result is 0, as for max.
    double median() const {
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    }
    double max() const { return samples.empty() ? 0.0 : *std::max_element(samples.begin(), samples.end()); }
};

void report(const char* what, const Figures& figures) {
    std::printf("%-44s median %8.1f ms   max %8.1f ms   (%zu runs)\n", what, figures.median(), figures.max(),
                figures.samples.size());
}


// ---- the profile -------------------------------------------------------
// Where an action's time goes inside the window system: every message sent
// to a window of this thread is timed by the thread's message hooks, and
// its own time (less the messages it sent on) added up by window class and
// message (WM_NOTIFY by its code). What no message holds is the editor's
// and the core's code called directly.

struct Profile {
    // A message whose window procedure has not returned yet. `children` sums the whole time of the
    // messages sent directly from within it, which on_return takes off to get its own time.
    struct Open {
        std::string label;
        double start;
        double children = 0;
    };
    // The messages in progress as a stack, the innermost at the back: on_call pushes and on_return
    // pops.
    std::vector<Open> open;
    std::map<std::string, std::pair<double, int>> own;  // label -> (ms, calls)
    // The time of the outermost messages alone. Nested ones already lie within it, so adding them
    // would count their time twice.
    double total = 0;
};
// Hook procedures take no pointer of the caller's, so they find the running profile here. It is
// null outside profile(), and both hooks then just pass the call on.
Profile* g_profile = nullptr;
HHOOK g_call_hook = nullptr, g_return_hook = nullptr;

// Builds the key under which a message's time is added up: the window's class, then the message's
// name, or its number in hex when the table has no name for it, such as "Edit 0x0005".
std::string message_label(HWND window, UINT message, LPARAM lparam) {
    char name[64]{};
    GetClassNameA(window, name, 64);
    static const std::map<UINT, const char*> kNames = {
        {WM_SETTEXT, "WM_SETTEXT"}, {WM_GETTEXT, "WM_GETTEXT"}, {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
        {WM_PAINT, "WM_PAINT"}, {WM_ERASEBKGND, "WM_ERASEBKGND"}, {WM_NCPAINT, "WM_NCPAINT"},
        {WM_COMMAND, "WM_COMMAND"}, {WM_CTLCOLORSTATIC, "WM_CTLCOLORSTATIC"}, {WM_CTLCOLOREDIT, "WM_CTLCOLOREDIT"},
        {WM_CTLCOLORBTN, "WM_CTLCOLORBTN"}, {WM_CTLCOLORLISTBOX, "WM_CTLCOLORLISTBOX"},
        {CB_ADDSTRING, "CB_ADDSTRING"}, {CB_RESETCONTENT, "CB_RESETCONTENT"}, {CB_SETCURSEL, "CB_SETCURSEL"},
        {CB_GETCURSEL, "CB_GETCURSEL"}, {CB_INSERTSTRING, "CB_INSERTSTRING"}, {CB_DELETESTRING, "CB_DELETESTRING"},
        {BM_SETCHECK, "BM_SETCHECK"}, {BM_GETCHECK, "BM_GETCHECK"}, {TBM_SETPOS, "TBM_SETPOS"}, {TBM_GETPOS, "TBM_GETPOS"},
        {LVM_SETITEMCOUNT, "LVM_SETITEMCOUNT"}, {LVM_DELETEALLITEMS, "LVM_DELETEALLITEMS"},
        {LVM_ENSUREVISIBLE, "LVM_ENSUREVISIBLE"}, {LVM_SETITEMSTATE, "LVM_SETITEMSTATE"},
        {LVM_GETNEXTITEM, "LVM_GETNEXTITEM"}, {LVM_GETSELECTEDCOUNT, "LVM_GETSELECTEDCOUNT"},
        {LVM_REDRAWITEMS, "LVM_REDRAWITEMS"}, {LVM_SETCOLUMNWIDTH, "LVM_SETCOLUMNWIDTH"},
        {SB_SETTEXTW, "SB_SETTEXT"}, {SB_GETTEXTW, "SB_GETTEXT"}, {SB_GETTEXTLENGTHW, "SB_GETTEXTLENGTH"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"}, {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"}, {WM_ENABLE, "WM_ENABLE"}, {WM_SETREDRAW, "WM_SETREDRAW"},
        {EM_SETSEL, "EM_SETSEL"}, {EM_LIMITTEXT, "EM_LIMITTEXT"}, {WM_SETFONT, "WM_SETFONT"},
    };
    std::string label = std::string(name) + " ";
    // A notification is told apart by the code in its header, so that pointer must not be null
    // here. The common controls' codes are negative numbers kept in an unsigned field, hence the
    // cast: NM_CLICK reads as -2. Three frequent codes get their names instead.
    if (message == WM_NOTIFY && lparam) {
        const auto* header = reinterpret_cast<const NMHDR*>(lparam);
        label += "WM_NOTIFY " + std::to_string(int(header->code));
        if (header->code == LVN_GETDISPINFOW) label = std::string(name) + " WM_NOTIFY LVN_GETDISPINFO";
        if (header->code == LVN_ITEMCHANGED) label = std::string(name) + " WM_NOTIFY LVN_ITEMCHANGED";
        if (header->code == NM_CUSTOMDRAW) label = std::string(name) + " WM_NOTIFY NM_CUSTOMDRAW";
        return label;
    }
    const auto found = kNames.find(message);
    if (found != kNames.end()) return label + found->second;
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04x", message);
    return label + hex;
}

LRESULT CALLBACK on_call(int code, WPARAM wparam, LPARAM lparam) {
    // A negative code must be passed on without being looked at, by the rule for Windows hooks.
    if (code >= 0 && g_profile) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
        // The label is made now, while lParam still points to valid data, and before the start
        // time is read, since the items of a braced list are evaluated in order. The cost of
        // making it therefore falls on the enclosing message, or outside all messages, and not on
        // the one being labelled.
        g_profile->open.push_back({message_label(call->hwnd, call->message, call->lParam), now_ms()});
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK on_return(int code, WPARAM wparam, LPARAM lparam) {
    // Sends within a thread nest, so the message returning is the one at the back of the stack.
    // The check for an empty stack covers a return whose call was not recorded.
    if (code >= 0 && g_profile && !g_profile->open.empty()) {
        const Profile::Open done = g_profile->open.back();
        g_profile->open.pop_back();
        const double spent = now_ms() - done.start;
        auto& entry = g_profile->own[done.label];
        // If a message takes 10 ms and one it sent takes 4 of them, the inner one ends first with
        // 4 ms of its own and adds 4 to the outer one's `children`. The outer one then gets 6 ms
        // of its own, and `total` grows by 10.
        entry.first += spent - done.children;
        entry.second += 1;
        if (!g_profile->open.empty()) g_profile->open.back().children += spent;
        else g_profile->total += spent;
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Runs `action` (and the settling after it) under the hooks; prints the
// largest own times.
void profile(const char* what, HWND window, const std::function<void()>& action) {
    Profile profile;
    // Set before the hooks are installed and cleared after they are removed, so that no hook call
    // can reach `profile` once this function has returned.
    g_profile = &profile;
    // No module handle is needed, because the hook procedures are in this program and watch its
    // own thread. They see sent messages; a posted one dispatched by settle is not reported, so
    // its own work counts as time outside any sent message.
    g_call_hook = SetWindowsHookExW(WH_CALLWNDPROC, on_call, nullptr, GetCurrentThreadId());
    g_return_hook = SetWindowsHookExW(WH_CALLWNDPROCRET, on_return, nullptr, GetCurrentThreadId());
    const double spent = time_once(window, action);
    UnhookWindowsHookEx(g_call_hook);
    UnhookWindowsHookEx(g_return_hook);
    g_profile = nullptr;
    std::vector<std::pair<double, std::string>> rows;
    int messages = 0;
    for (const auto& [label, entry] : profile.own) {
        // The time comes first in the pair so that the sort goes by it; sorting through reverse
        // iterators puts the largest at the front.
        rows.push_back({entry.first, label + " x" + std::to_string(entry.second)});
        messages += entry.second;
    }
    std::sort(rows.rbegin(), rows.rend());
    std::printf("\nprofile: %s: %.1f ms (hooked), %.1f ms outside any sent message, %d messages sent\n", what,
                spent, spent - profile.total, messages);
    // Shows 12 rows unless the variable gives another number. Text that is no number reads as 0
    // and prints none; a negative number turns into a huge count and prints them all.
    const std::size_t shown_rows = std::getenv("EDITOR_TIMING_PROFILE_ROWS") ? std::size_t(std::atoi(std::getenv("EDITOR_TIMING_PROFILE_ROWS"))) : 12;
    for (std::size_t i = 0; i < rows.size() && i < shown_rows; ++i) {
        std::printf("  %8.2f ms  %s\n", rows[i].first, rows[i].second.c_str());
    }
}

// The load's phases, stamped by the loader's calls of the view on the way.
class TimedView final : public fe::LoadView {
public:
    explicit TimedView(App& app) : editor_(app) {}
    void load_beginning(int generation) override {
        // The loader has just finished this piece of work when it calls the view, so each method
        // stamps on entry for the loader's part and again after forwarding for the editor's part.
        stamp("released the previous file");
        editor_.load_beginning(generation);
        stamp("panes to their base state");
    }
    void decoding_generation(int generation) override {
        stamp("read and decrypted");
        editor_.decoding_generation(generation);
        stamp("generation's settings");
    }
    void load_completed() override {
        stamp("decoded and linked");
        editor_.load_completed();
        stamp("list, selector, first form");
    }
    void load_failed(int code) override { editor_.load_failed(code); }
    // Books the time since the previous stamp under `what`, so a label names the work that has
    // just ended: with `last` at 5 ms, a stamp at 12 ms records 7 ms. The phases follow each other
    // without gaps.
    void stamp(const char* what) {
        const double at = now_ms();
        phases.push_back({what, at - last});
        last = at;
    }
    fe::ui::EditorView editor_;
    // The caller must set this to the current time before the load; otherwise the first phase
    // would be counted from the counter's zero.
    double last = 0;
    std::vector<std::pair<const char*, double>> phases;
};

// The load as File > Load runs it (open_edit_file), with the phases stamped.
void profile_load_phases(App& app, const std::filesystem::path& file) {
    TimedView view(app);
    view.last = now_ms();
    const double start = view.last;
    // Calls the session directly instead of sending the menu command, so that the view can be
    // passed in. No open dialog is involved.
    app.session.load(*app.crypter, 21, file, &view);
    view.stamp("session's start (live check reset)");
    app.form_edited = false;
    fe::ui::refresh_status(app);
    view.stamp("status bar");
    settle(app.main);
    view.stamp("posted messages, paint (live marks)");
    std::printf("\nload phases (%.1f ms in all):\n", now_ms() - start);
    for (const auto& [what, ms] : view.phases) std::printf("  %8.2f ms  %s\n", ms, what);
}

// ---- the editor --------------------------------------------------------

void choose_team_item(const App& app, int item) {
    HWND selector = GetDlgItem(app.main, fe::ui::id::kTeamSelector);
    // CB_SETCURSEL changes the selection without telling the parent, so the CBN_SELCHANGE that a
    // user's choice would cause is sent by hand on the next line. Item 0 is "ALL" and the teams
    // follow from 1.
    SendMessageW(selector, CB_SETCURSEL, WPARAM(item), 0);
    SendMessageW(app.main, WM_COMMAND, MAKEWPARAM(fe::ui::id::kTeamSelector, CBN_SELCHANGE), LPARAM(selector));
}

void select_row(const App& app, int row) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    // The list view itself notifies its parent of a changed item state, so unlike the team
    // selector this needs no second message.
    SendDlgItemMessageW(app.main, fe::ui::id::kPlayerList, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
}

int row_count(const App& app) {
    return int(SendDlgItemMessageW(app.main, fe::ui::id::kPlayerList, LVM_GETITEMCOUNT, 0, 0));
}

// The search keystrokes, by what a user types: each keystroke, from the
// character reaching the search box until the window has painted, is one
// sample of its case (and of `every`).
struct SearchCases {
    Figures first_letter_after_load, name_letters_all, name_letters_team, first_digit_all, more_digits_all,
        backspace_all, backspace_team, every;
};

// One key as the box gets it from the keyboard (TranslateMessage's WM_CHAR;
// Backspace is VK_BACK).
void key_into(HWND box, wchar_t key, Figures& figures, Figures& every) {
    // emplace_back returns the new sample, so one measurement enters both sets of figures. The
    // character is sent, not posted: the box has handled it when the call returns, and settling
    // the parent then covers the repaint.
    every.add(figures.samples.emplace_back(time_once(GetParent(box), [&] { SendMessageW(box, WM_CHAR, key, 0); })));
}

// Types `text` after what the box holds; `first` takes the first keystroke.
void type_into(HWND box, const std::wstring& text, Figures& first, Figures& rest, Figures& every) {
    // Passing the same figures as `first` and `rest` puts all the keystrokes in one case, as
    // search_round does in a team.
    for (std::size_t i = 0; i < text.size(); ++i) key_into(box, text[i], i == 0 ? first : rest, every);
}

// Ends when the box is empty, so it relies on each Backspace taking away a character, that is, on
// the caret standing after the text.
void backspace_to_empty(HWND box, Figures& figures, Figures& every) {
    while (GetWindowTextLengthW(box) > 0) key_into(box, VK_BACK, figures, every);
}

// A round of searching: a player picked in "ALL" (a different one each
// round, so that his row is often far down), then a name's first letters
// and a player ID's digits typed on "ALL" and deleted again, then the same
// in a team. `loaded`: the round starts right after a load.
void search_round(const App& app, int round, bool loaded, SearchCases& cases) {
    // Expects the window on "ALL" with an empty search box and leaves it so, which lets rounds
    // follow one another. A full round types 10, 4 and 10 characters and deletes them again,
    // giving 48 samples in `every`. With fewer than two rows the round is skipped.
    HWND box = GetDlgItem(app.main, fe::ui::id::kSearchBox);
    const int rows = row_count(app);
    if (!box || rows < 2) return;
    // The stride spreads the rows over the list: with 30000 rows, round 0 takes row 1234, round 1
    // row 9153, and round 4 wraps around to row 2910. The selection is setup, so its time is
    // dropped.
    time_once(app.main, [&] { select_row(app, (round * 7919 + 1234) % rows); });
    type_into(box, L"player 123", loaded ? cases.first_letter_after_load : cases.name_letters_all,
              cases.name_letters_all, cases.every);
    backspace_to_empty(box, cases.backspace_all, cases.every);
    type_into(box, L"2999", cases.first_digit_all, cases.more_digits_all, cases.every);
    backspace_to_empty(box, cases.backspace_all, cases.every);
    // Team 40 (players 1601 to 1640 in the full-size file); its first row picked.
    time_once(app.main, [&] { choose_team_item(app, 41); });
    type_into(box, L"player 162", cases.name_letters_team, cases.name_letters_team, cases.every);
    backspace_to_empty(box, cases.backspace_team, cases.every);
    time_once(app.main, [&] { choose_team_item(app, 0); });
}

// For setup before a profiled step: the keys are neither timed nor settled one by one, and the
// caller settles once after the last.
void backspace_quietly(HWND box) {
    while (GetWindowTextLengthW(box) > 0) SendMessageW(box, WM_CHAR, VK_BACK, 0);
}

void report_search(const SearchCases& cases) {
    report("search: first letter after a load (\"ALL\")", cases.first_letter_after_load);
    report("search: a name's letters on \"ALL\"", cases.name_letters_all);
    report("search: a name's letters in a team", cases.name_letters_team);
    report("search: first digit on \"ALL\"", cases.first_digit_all);
    report("search: more digits on \"ALL\"", cases.more_digits_all);
    report("search: Backspace to empty on \"ALL\"", cases.backspace_all);
    report("search: Backspace to empty in a team", cases.backspace_team);
    // Pools the samples of all the cases above, so it is no further set of measurements.
    report("search box, every keystroke", cases.every);
}

// ---- the floor ---------------------------------------------------------

LRESULT CALLBACK plain_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The floor's list is owner-data and holds no text, so it asks its parent for each row it
    // draws. A fixed name is the least work an answer can be, while the list still pays for
    // drawing text. lstrcpynW cuts the name to the buffer the list offers.
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lparam);
        if (header->code == LVN_GETDISPINFOW) {
            auto* info = reinterpret_cast<NMLVDISPINFOW*>(lparam);
            if (info->item.mask & LVIF_TEXT) lstrcpynW(info->item.pszText, L"Floor Player Name", info->item.cchTextMax);
        }
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

std::wstring class_of(HWND window) {
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
}

// A copy of the editor window's control tree (class, styles, place,
// visibility, list items) without any of the editor's procedures.
struct FloorWindow {
    HWND top = nullptr;
    std::vector<HWND> edits, combos, checks, trackbars, spins;
    HWND list = nullptr;
};

void copy_children(HWND source_parent, HWND target_parent, HFONT font, FloorWindow& floor) {
    for (HWND child = GetWindow(source_parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring kind = class_of(child);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        const LONG ex_style = GetWindowLongW(child, GWL_EXSTYLE);
        RECT rect{};
        GetWindowRect(child, &rect);
        // GetWindowRect gives screen coordinates, but a child is placed relative to its parent's
        // client area. A control at (340, 210) under a parent whose client area starts at (300,
        // 150) goes to (40, 60). Both corners are mapped, so the size is kept.
        MapWindowPoints(HWND_DESKTOP, source_parent, reinterpret_cast<POINT*>(&rect), 2);
        // #32770 is the system's dialog class. Such a pane is made from FloorPane instead, so that
        // plain_proc receives the notifications of the controls in it.
        const bool container = kind == L"#32770";
        const wchar_t* made_class = container ? L"FloorPane" : kind.c_str();
        DWORD made_style = DWORD(style);
        if (kind == WC_LISTVIEWW) made_style |= LVS_OWNERDATA;
        wchar_t text[128]{};
        GetWindowTextW(child, text, 128);
        // WS_POPUP is taken out of the style because the copy is made as a child of
        // `target_parent`, and a window cannot be both.
        HWND copy = CreateWindowExW(DWORD(ex_style), made_class, text, made_style & ~DWORD(WS_POPUP), rect.left,
                                    rect.top, rect.right - rect.left, rect.bottom - rect.top, target_parent,
                                    GetMenu(child), GetModuleHandleW(nullptr), nullptr);
        // A control that could not be created is left out together with everything inside it.
        if (!copy) continue;
        SendMessageW(copy, WM_SETFONT, WPARAM(font), FALSE);
        if (kind == L"ComboBox") {
            const int items = int(SendMessageW(child, CB_GETCOUNT, 0, 0));
            // As many items as the original holds, but at least two, since set_every_control
            // switches between items 0 and 1 and both must exist.
            for (int i = 0; i < std::max(items, 2); ++i) SendMessageW(copy, CB_ADDSTRING, 0, LPARAM(L"Floor item"));
            floor.combos.push_back(copy);
        } else if (kind == L"Edit") {
            floor.edits.push_back(copy);
        } else if (kind == L"Button" && (style & BS_TYPEMASK) <= BS_AUTORADIOBUTTON &&
                   (style & BS_TYPEMASK) != BS_PUSHBUTTON && (style & BS_TYPEMASK) != BS_DEFPUSHBUTTON &&
                   (style & BS_TYPEMASK) != BS_GROUPBOX) {
            // Check boxes and radio buttons. Push buttons and group boxes are copied and painted
            // too, but have no checked state to set.
            floor.checks.push_back(copy);
        } else if (kind == TRACKBAR_CLASSW) {
            // set_every_control moves the slider between 0 and 2, so with this range the thumb
            // travels from one end to the other.
            SendMessageW(copy, TBM_SETRANGE, TRUE, MAKELPARAM(0, 2));
            floor.trackbars.push_back(copy);
        } else if (kind == UPDOWN_CLASSW) {
            floor.spins.push_back(copy);
        } else if (kind == WC_LISTVIEWW) {
            LVCOLUMNW column{};
            column.mask = LVCF_WIDTH;
            column.cx = rect.right - rect.left - 24;
            SendMessageW(copy, LVM_INSERTCOLUMNW, 0, LPARAM(&column));
            // For an owner-data list this creates the rows without inserting any;
            // set_every_control selects rows 1 and 2 of them.
            SendMessageW(copy, LVM_SETITEMCOUNT, 30, 0);
            floor.list = copy;
        }
        if (GetWindow(child, GW_CHILD)) copy_children(child, copy, font, floor);  // the panes in the tab control
    }
}

FloorWindow make_floor(const App& app) {
    // One description serves both classes, which differ just in name. They must be registered
    // before copy_children creates the first pane.
    WNDCLASSW plain{};
    plain.lpfnWndProc = plain_proc;
    plain.hInstance = GetModuleHandleW(nullptr);
    plain.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    plain.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    plain.lpszClassName = L"FloorPane";
    RegisterClassW(&plain);
    plain.lpszClassName = L"FloorTop";
    RegisterClassW(&plain);
    RECT window{};
    GetWindowRect(app.main, &window);
    FloorWindow floor;
    floor.top = CreateWindowExW(0, L"FloorTop", L"floor", WS_OVERLAPPEDWINDOW, window.left, window.top,
                                window.right - window.left, window.bottom - window.top, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    HFONT font = CreateFontW(15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_OUTLINE_PRECIS,
                             CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, VARIABLE_PITCH, L"Segoe UI");
    // Copies the window as it stands now, including the number of items in each list, so the file
    // has to be loaded before this.
    copy_children(app.main, floor.top, font, floor);
    ShowWindow(floor.top, SW_SHOWNOACTIVATE);
    // The first full paint is done here, so that it does not enter the first sample of the floor.
    settle(floor.top);
    return floor;
}

// Every value-carrying control set to a new value, then one paint.
void set_every_control(const FloorWindow& floor, int round) {
    // Alternates between two sets of values, so each round changes what the previous one set and
    // the controls have something to repaint. The edit at index 4 shows 22 in even rounds and 72
    // in odd ones.
    const int pick = round % 2;
    for (std::size_t i = 0; i < floor.edits.size(); ++i) {
        SetWindowTextW(floor.edits[i], std::to_wstring(int(i) * 3 + pick * 50 + 10).c_str());
    }
    for (HWND combo : floor.combos) SendMessageW(combo, CB_SETCURSEL, WPARAM(pick), 0);
    for (HWND check : floor.checks) SendMessageW(check, BM_SETCHECK, pick ? BST_CHECKED : BST_UNCHECKED, 0);
    for (HWND trackbar : floor.trackbars) SendMessageW(trackbar, TBM_SETPOS, TRUE, LPARAM(pick * 2));
    if (floor.list) {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(floor.list, LVM_SETITEMSTATE, WPARAM(pick + 1), LPARAM(&item));
    }
}

std::filesystem::path write_full_size_file(const fe::CrypterLibrary& crypter) {
    // A failure here ends the program with exit code 1, since every measurement needs this file.
    // On success wmain deletes it at the end of the run.
    const auto payload = fe::fixtures::build_payload(fe::fixtures::full_size_league(21));
    const auto image = fe::fixtures::encrypt_payload(crypter, 21, payload);
    const auto path = std::filesystem::temp_directory_path() / "editor_timing_PES21_FULL_EDIT00000000";
    std::string error;
    if (image.empty() || !fe::write_file_atomically(path, image, &error)) {
        std::fprintf(stderr, "cannot write the full-size file: %s\n", error.c_str());
        std::exit(1);
    }
    return path;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // 15 rounds by default and at least 3; an argument that is no number reads as 0 and becomes 3.
    const int rounds = argc > 1 ? std::max(3, _wtoi(argv[1])) : 15;
    AnsweringModalServices modal;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    App app(instance, modal);
    std::string error;
    app.crypter = fe::CrypterLibrary::bind(fe::default_crypter_path(), &error);
    if (!app.crypter) {
        std::fprintf(stderr, "cannot bind the crypter: %s\n", error.c_str());
        return 1;
    }
    if (!fe::ui::register_main_class(instance)) {
        std::fprintf(stderr, "cannot register the main window class (error %lu)\n", GetLastError());
        return 1;
    }
    if (!fe::ui::create_main_window(app)) {
        std::fprintf(stderr, "cannot create the main window (error %lu)\n", GetLastError());
        return 1;
    }
    const std::filesystem::path file = write_full_size_file(*app.crypter);
    modal.answer = file.wstring();
    ShowWindow(app.main, SW_SHOWNOACTIVATE);
    settle(app.main);

    Figures load;
    // The first load starts from an editor without a file, while the other two also replace the
    // one already loaded.
    for (int i = 0; i < 3; ++i) {
        load.add(time_once(app.main, [&] {
            SendMessageW(app.main, WM_COMMAND, MAKEWPARAM(IDM_FILE_LOAD_PES21, 0), 0);
        }));
    }
    std::printf("full-size PES21 file: %d players, %d teams, %d rows in \"ALL\"\n", app.state.PlayerCount,
                app.state.TeamCount, row_count(app));

    Figures to_team, to_all, team_to_team, player_switch;
    SearchCases search;
    // The first search round follows the load with nothing typed in between.
    search_round(app, 0, true, search);
    const int teams = int(app.browse.ComboToTeam.size());
    for (int round = 0; round < rounds; ++round) {
        // Items start at 1 because 0 is "ALL", and max keeps the remainder defined when there are
        // no teams. Rounds 0 and 1 take items 1 and 38 when there are at least 38 teams. The
        // team-to-team switch then goes 12 items further, wrapping at the end.
        const int item = 1 + (round * 37) % std::max(1, teams);
        to_team.add(time_once(app.main, [&] { choose_team_item(app, item); }));
        team_to_team.add(time_once(app.main, [&] { choose_team_item(app, 1 + (item + 11) % std::max(1, teams)); }));
        const int rows = row_count(app);
        // Up to four different rows of the team now shown, beginning one further down each round.
        // A list with fewer than two rows gives no samples.
        for (int k = 1; k <= 4 && rows > 1; ++k) {
            player_switch.add(time_once(app.main, [&] { select_row(app, (round + k) % rows); }));
        }
        // Back to "ALL", which is also where the next round's switch to a team must start from.
        to_all.add(time_once(app.main, [&] { choose_team_item(app, 0); }));
    }
    for (int round = 1; round < rounds; ++round) {
        // Every fifth round searches right after a fresh load, which is not added to the load
        // figures. With 15 rounds, that makes three samples of the first letter after a load:
        // rounds 0, 5 and 10.
        if (round % 5 == 0) time_once(app.main, [&] { SendMessageW(app.main, WM_COMMAND, MAKEWPARAM(IDM_FILE_LOAD_PES21, 0), 0); });
        search_round(app, round, round % 5 == 0, search);
    }

    // Where the time goes: the load's phases, then each kind of action under the message hooks.
    if (std::getenv("EDITOR_TIMING_PROFILE")) {
        // The steps below build on each other: each profile starts from the list, selection and
        // search text the one before it left, so moving or removing one changes what the next
        // measures.
        profile_load_phases(app, file);
        profile("File > Load 21", app.main,
                [&] { SendMessageW(app.main, WM_COMMAND, MAKEWPARAM(IDM_FILE_LOAD_PES21, 0), 0); });
        profile("player switch in \"ALL\"", app.main, [&] { select_row(app, 5); });
        profile("\"ALL\" -> a team", app.main, [&] { choose_team_item(app, 40); });
        profile("player switch in a team", app.main, [&] { select_row(app, 3); });
        profile("team -> team", app.main, [&] { choose_team_item(app, 51); });
        profile("team -> \"ALL\"", app.main, [&] { choose_team_item(app, 0); });
        HWND box = GetDlgItem(app.main, fe::ui::id::kSearchBox);
        const auto key = [&](wchar_t character) { SendMessageW(box, WM_CHAR, character, 0); };
        profile("search \"p\" on \"ALL\"", app.main, [&] { key(L'p'); });
        profile("search \"pl\" on \"ALL\"", app.main, [&] { key(L'l'); });
        profile("search Backspace to \"p\" on \"ALL\"", app.main, [&] { key(VK_BACK); });
        profile("search Backspace to empty on \"ALL\"", app.main, [&] { key(VK_BACK); });
        profile("search \"2\" on \"ALL\"", app.main, [&] { key(L'2'); });
        profile("search \"29\" on \"ALL\"", app.main, [&] { key(L'9'); });
        // Brings the box from "29" to "2999" unprofiled, so that the next step measures a single
        // Backspace.
        time_once(app.main, [&] { key(L'9'); key(L'9'); });
        profile("search Backspace \"2999\" -> \"299\" (scroll bar back)", app.main, [&] { key(VK_BACK); });
        time_once(app.main, [&] { backspace_quietly(box); choose_team_item(app, 41); });
        profile("search \"p\" in a team", app.main, [&] { key(L'p'); });
        profile("search Backspace to empty in a team", app.main, [&] { key(VK_BACK); });
    }

    // Where a player switch goes: reading the form back, showing, painting.
    Figures read_form, show_only, paint_only;
    for (int round = 0; round < rounds * 2; ++round) {
        // Strides through the players so that successive forms differ widely: with 30000 players,
        // round 1 shows player 7919 and round 4 player 1676.
        const int player = app.browse.RowToPlayer.empty() ? 0 : (round * 7919) % app.state.PlayerCount;
        double start = now_ms();
        (void)fe::ui::ReadPlayerForm(app, player);
        read_form.add(now_ms() - start);
        start = now_ms();
        // Called directly, without selecting a row, so the list's own work is missing here and the
        // three parts need not add up to the player switch above. Settling is kept apart to time
        // the painting alone.
        fe::ui::ShowPlayer(app, player);
        show_only.add(now_ms() - start);
        start = now_ms();
        settle(app.main);
        paint_only.add(now_ms() - start);
    }

    FloorWindow floor = make_floor(app);
    Figures floor_switch;
    for (int round = 0; round < rounds * 4; ++round) {
        floor_switch.add(time_once(floor.top, [&] { set_every_control(floor, round); }));
    }

    std::printf("\n");
    report("File > Load 21 until \"ALL\" is filled", load);
    report("\"ALL\" -> a team", to_team);
    report("team -> team", team_to_team);
    report("team -> \"ALL\"", to_all);
    report("player switch (row selected until painted)", player_switch);
    report("  of which: reading the form back", read_form);
    report("  of which: showing a player (no paint)", show_only);
    report("  of which: painting what changed", paint_only);
    report_search(search);
    std::printf("floor: %zu edits, %zu lists, %zu check boxes, %zu sliders set and painted\n", floor.edits.size(),
                floor.combos.size(), floor.checks.size(), floor.trackbars.size());
    report("floor: every control set, painted once", floor_switch);
    // 1.00 would mean a player switch costs no more than setting and painting the bare controls:
    // medians of 30 ms and 20 ms print 1.50. The lower bound avoids a division by zero.
    std::printf("player switch / floor (medians): %.2f\n", player_switch.median() / std::max(0.001, floor_switch.median()));

    DestroyWindow(floor.top);
    SendMessageW(app.main, WM_CLOSE, 0, 0);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return 0;
}
