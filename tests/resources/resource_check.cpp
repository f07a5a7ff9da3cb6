// Checks the resources linked into this program (the same object library the
// editor links): menu 102 through the menu API, every dialog template by
// reading the template bytes, and the icons, emblem bitmap and manifest by
// their resource headers. Reading templates rather than creating the dialogs
// keeps the check independent of a display.
//
//   resource_check            checks its own module
//   resource_check PROGRAM    checks the resources linked into PROGRAM
// Exit code 0 when everything matches, 1 with one line per mismatch, 2 when
// PROGRAM cannot be opened.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "resources/resource_ids.h"

namespace {

// Shared by the checks and raised only in fail(). wmain reads it at the end to choose between exit
// code 0 and 1, so a mismatch that doesn't go through fail() would not affect the result.
int g_failures = 0;

// "0x", eight digits and the terminator take 11 characters, so the 16-character buffer cannot cut
// the text short.
std::string hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(value));
    return text;
}

// Used for printed messages only; comparisons are made on the wide text. Characters outside
// printable ASCII become '?', so the caption "&Undo\tCtrl+Z" is printed as "&Undo?Ctrl+Z".
std::string narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    return out;
}

// Counts and prints but does not stop the run, so one run can list several mismatches. A caller
// that cannot go on writes "return fail(...)", which is legal because both functions return void.
void fail(const std::string& where, const std::string& what) {
    ++g_failures;
    std::printf("resource_check: %s: %s\n", where.c_str(), what.c_str());
}

// The match is exact: letter case, ampersands and the tab before a shortcut all count. `expected`
// must not be null.
void expect_text(const std::string& where, const std::wstring& actual, const wchar_t* expected) {
    if (actual != expected)
        fail(where, "text \"" + narrow(actual) + "\", expected \"" + narrow(expected) + "\"");
}

// ---- menu -------------------------------------------------------------------

// One menu entry in walk order; separators are not listed. A submenu has
// command 0 and its entries follow one level deeper.
struct MenuRow {
    int depth;
    // Null in rows that walk_menu() builds. The text found there goes into a separate vector of
    // strings under the same index, because this pointer could not own it.
    const wchar_t* caption;
    UINT command;
};

// The order is that of a depth-first walk: an entry, then everything below it, then its next
// sibling. The index in a "menu 102 entry N" message is the index into this table.
const MenuRow kMenu[] = {
    {0, L"File", 0},
    {1, L"&Load 16 Edit file (encrypted)", IDM_FILE_LOAD_PES16},
    {1, L"&Load 17 Edit file (encrypted)", IDM_FILE_LOAD_PES17},
    {1, L"&Load 18 Edit file (encrypted)", IDM_FILE_LOAD_PES18},
    {1, L"&Load 19 Edit file (encrypted)", IDM_FILE_LOAD_PES19},
    {1, L"&Load 20 Edit file (encrypted)", IDM_FILE_LOAD_PES20},
    {1, L"&Load 21 Edit file (encrypted)", IDM_FILE_LOAD_PES21},
    {1, L"Recent &files", 0},
    {2, L"(none)", IDM_FILE_RECENT_FIRST},
    {1, L"&Save Edit file (encrypted)", IDM_FILE_SAVE},
    {1, L"E&xit", IDM_FILE_EXIT},
    {0, L"Edit", 0},
    {1, L"&Undo\tCtrl+Z", IDM_EDIT_UNDO},
    {1, L"&Redo\tCtrl+Y", IDM_EDIT_REDO},
    {0, L"Player", 0},
    {1, L"&Set all ability stats", IDM_PLAYER_SET_ALL_STATS},
    {1, L"&Bump all ability stats", IDM_PLAYER_BUMP_ALL_STATS},
    {1, L"&Toggle FPC settings", IDM_PLAYER_TOGGLE_FPC},
    {1, L"&Copy player stats", IDM_PLAYER_COPY_STATS},
    {1, L"&Swap player stats", IDM_PLAYER_SWAP_STATS},
    {1, L"Set &field for selected...", IDM_PLAYER_SET_FIELD},
    {0, L"Team", 0},
    {1, L"&Clear visual settings flags", IDM_TEAM_CLEAR_VISUAL_FLAGS},
    {1, L"Set &edited/created flag", IDM_TEAM_SET_EDITED_FLAG},
    {1, L"Set &FPC invisibility", IDM_TEAM_SET_FPC},
    {1, L"&Remove FPC invisibility", IDM_TEAM_REMOVE_FPC},
    {1, L"&Set boot/glove ID", IDM_TEAM_SET_BOOT_GLOVE_IDS},
    {1, L"&Save squad", IDM_TEAM_SAVE_SQUAD},
    {1, L"&Load squad", IDM_TEAM_LOAD_SQUAD},
    {1, L"&Update team stats (experimental)", IDM_TEAM_UPDATE_STATS},
    {0, L"Database", 0},
    {1, L"AATF", 0},
    {2, L"&Current Team", IDM_AATF_CURRENT_TEAM},
    {2, L"&Select Teams", IDM_AATF_SELECT_TEAMS},
    {2, L"Compare &EDITs", IDM_AATF_COMPARE_EDITS},
    {1, L"&Output rosters to TSV", IDM_DATABASE_ROSTERS_TSV},
    {1, L"&Fix database", IDM_DATABASE_FIX},
};

// Appends to `rows` and `texts` together, so index i means the same entry in both. An entry is
// added before its submenu is walked: "Recent &files" is stored at depth 1 and "(none)" follows it
// at depth 2.
void walk_menu(HMENU menu, int depth, std::vector<MenuRow>& rows, std::vector<std::wstring>& texts) {
    // The count is -1 when the call fails; the loop below then runs zero times and the caller sees
    // missing entries.
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t caption[128] = {};
        // A fresh structure for each item matters, because GetMenuItemInfoW overwrites `cch` with
        // the length of the text it found.
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = caption;
        info.cch = 127;
        // TRUE selects the item by position rather than by command ID. An item that cannot be
        // queried is skipped like a separator, so it shows up later as a wrong entry count.
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info) || (info.fType & MFT_SEPARATOR)) continue;
        texts.emplace_back(caption);
        // An entry that opens a submenu is stored with command 0 whatever ID Windows reports for
        // it, which is how the table writes such entries.
        rows.push_back({depth, nullptr, info.hSubMenu ? 0u : info.wID});
        if (info.hSubMenu) walk_menu(info.hSubMenu, depth + 1, rows, texts);
    }
}

void check_menu(HINSTANCE module) {
    HMENU menu = LoadMenuW(module, MAKEINTRESOURCEW(IDR_MAIN_MENU));
    if (!menu) return fail("menu 102", "cannot be loaded");
    std::vector<MenuRow> rows;
    std::vector<std::wstring> texts;
    walk_menu(menu, 0, rows, texts);
    // This menu belongs to no window, so it has to be destroyed here. The captions have already
    // been copied into `texts`, and the comparison below no longer needs the handle.
    DestroyMenu(menu);
    const size_t expected = std::size(kMenu);
    if (rows.size() != expected)
        fail("menu 102", std::to_string(rows.size()) + " entries, expected " + std::to_string(expected));
    // Compares as far as both lists reach, even after a wrong count. One missing entry shifts
    // those behind it, so it can produce a run of mismatches; the first one reported shows where
    // the lists part.
    for (size_t i = 0; i < rows.size() && i < expected; ++i) {
        const std::string where = "menu 102 entry " + std::to_string(i);
        expect_text(where, texts[i], kMenu[i].caption);
        if (rows[i].depth != kMenu[i].depth || rows[i].command != kMenu[i].command)
            fail(where, "depth/command " + std::to_string(rows[i].depth) + "/" + std::to_string(rows[i].command));
    }
}

// ---- dialog templates -----------------------------------------------------

// Bounds-checked little-endian reader over a resource's bytes.
class Cursor {
public:
    // Keeps a view and not a copy, so the resource bytes must outlive the cursor.
    explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    // Once a read has failed this stays false, and later reads return 0 without moving. A parser
    // can therefore read a whole structure and ask once at the end.
    bool ok() const { return ok_; }
    uint16_t u16() { return static_cast<uint16_t>(take(2)); }
    uint32_t u32() { return static_cast<uint32_t>(take(4)); }
    // Reinterprets the 16 bits as signed: 0xFFFF becomes -1.
    int16_t i16() { return static_cast<int16_t>(u16()); }
    void skip(size_t n) { if (!need(n)) return; at_ += n; }
    // Moves to the next multiple of four counted from the start of the resource: from offset 26 it
    // skips 2 bytes, from 28 none.
    void align4() { skip((4 - at_ % 4) % 4); }
    // A string, or an ordinal (0xFFFF then the number) written as "#number".
    std::wstring text_or_ordinal() {
        // A first word of 0 gives an empty string. The words 0xFFFF, 0x0080 give "#128". If the
        // data ends before the terminator, u16() returns 0 and the loop stops.
        uint16_t first = u16();
        if (first == 0xFFFF) return L"#" + std::to_wstring(u16());
        std::wstring out;
        for (uint16_t c = first; ok_ && c != 0; c = u16()) out += static_cast<wchar_t>(c);
        return out;
    }

private:
    bool need(size_t n) {
        // `at_` never passes the end, so the subtraction cannot wrap around. Testing `at_ + n`
        // against the size instead could overflow for a large n.
        if (ok_ && bytes_.size() - at_ >= n) return true;
        ok_ = false;
        return false;
    }
    uint64_t take(size_t n) {
        if (!need(n)) return 0;
        uint64_t value = 0;
        // The lowest byte comes first: the bytes 0x34 0x12 give 0x1234. Each byte is widened to 64
        // bits before the shift.
        for (size_t i = 0; i < n; ++i) value |= uint64_t{bytes_[at_ + i]} << (8 * i);
        at_ += n;
        return value;
    }
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

struct Rect {
    int16_t x, y, cx, cy;
    // Rectangles match only if all four numbers do; the checks below allow no tolerance.
    bool operator==(const Rect&) const = default;
};

struct ControlInfo {
    int32_t id;
    std::wstring window_class;  // a name, or "#128" and up for a predefined class
    std::wstring text;
    uint32_t style;
    Rect rect;
};

// parse_dialog() zero-initialises this, so a template without DS_SETFONT keeps an empty font name
// and a point size of 0.
struct DialogInfo {
    bool extended;
    uint32_t style, ex_style;
    Rect rect;
    std::wstring caption, font;
    uint16_t points;
    std::vector<ControlInfo> controls;
};

// Reads a DLGTEMPLATE or DLGTEMPLATEEX with its items.
std::optional<DialogInfo> parse_dialog(std::span<const uint8_t> bytes) {
    Cursor in(bytes);
    DialogInfo dialog{};
    // The first two words tell the formats apart. The extended one starts with 1 and 0xFFFF; in
    // the plain one the same four bytes are the style, low word first, and are put back together
    // below.
    const uint16_t version = in.u16();
    const uint16_t signature = in.u16();
    dialog.extended = version == 1 && signature == 0xFFFF;
    if (dialog.extended) {
        // The extended header stores the extended style before the style, the plain header after
        // it. Swapping these reads would exchange the two values without any read failing.
        in.u32();  // help ID
        dialog.ex_style = in.u32();
        dialog.style = in.u32();
    } else {
        dialog.style = uint32_t{version} | uint32_t{signature} << 16;
        dialog.ex_style = in.u32();
    }
    const uint16_t count = in.u16();
    // Braces guarantee that the four reads run from left to right. Passed as ordinary function
    // arguments, they could be evaluated in another order and mix up the coordinates.
    dialog.rect = {in.i16(), in.i16(), in.i16(), in.i16()};
    // The menu and class are not checked, but their length varies, so they must be read to find
    // where the caption begins.
    in.text_or_ordinal();  // menu
    in.text_or_ordinal();  // class
    dialog.caption = in.text_or_ordinal();
    // The font fields exist only when this bit is set. Reading them without it would take bytes of
    // the first control as a font.
    if (dialog.style & DS_SETFONT) {
        dialog.points = in.u16();
        if (dialog.extended) in.skip(4);  // weight, italic, charset
        dialog.font = in.text_or_ordinal();
    }
    // The cursor test stops the loop early when a short template claims many controls.
    for (uint16_t i = 0; i < count && in.ok(); ++i) {
        // Items start on a four-byte boundary, while the strings before them may end on any even
        // offset.
        in.align4();
        ControlInfo control{};
        if (dialog.extended) {
            in.u32();  // help ID
            in.u32();  // extended style
            control.style = in.u32();
        } else {
            // The plain item has its style first and its extended style second, the reverse of the
            // extended item.
            control.style = in.u32();
            in.u32();
        }
        control.rect = {in.i16(), in.i16(), in.i16(), in.i16()};
        // IDs are 32 bits wide in extended templates and 16 in plain ones. Sign extension makes a
        // plain 0xFFFF equal to an extended 0xFFFFFFFF: both give -1.
        control.id = dialog.extended ? static_cast<int32_t>(in.u32()) : in.i16();
        control.window_class = in.text_or_ordinal();
        control.text = in.text_or_ordinal();
        // The word read here is the number of bytes to pass over. Ignoring a non-zero count would
        // make the next control start in the middle of this data.
        in.skip(in.u16());  // creation data
        dialog.controls.push_back(control);
    }
    // One test covers the reads above, because a failure in the cursor is never reset. A partly
    // read dialog is not returned.
    if (!in.ok()) return std::nullopt;
    return dialog;
}

// Control classes. A template names a predefined class by ordinal (0x80 to
// 0x83, combo box 0x85) or by name in any letter case; both mean the same class.
constexpr const wchar_t* kButton = L"Button";
constexpr const wchar_t* kEdit = L"Edit";
constexpr const wchar_t* kStatic = L"Static";
constexpr const wchar_t* kListBox = L"ListBox";
constexpr const wchar_t* kComboBox = L"ComboBox";
constexpr const wchar_t* kUpDown = L"msctls_updown32";

std::wstring class_name(const std::wstring& stored) {
    // The position in this array is the ordinal minus 0x80, so the order matters: "#128" gives
    // Button and "#131" ListBox. "#133" is handled separately below, and "#132" is returned as
    // stored.
    const wchar_t* by_ordinal[] = {kButton, kEdit, kStatic, kListBox};
    for (int i = 0; i < 4; ++i)
        if (stored == L"#" + std::to_wstring(0x80 + i)) return by_ordinal[i];
    if (stored == L"#" + std::to_wstring(0x85)) return kComboBox;
    return stored;
}

bool same_class(const std::wstring& stored, const wchar_t* expected) {
    // The lengths of -1 mean null-terminated text, and TRUE ignores letter case, so "BUTTON",
    // "button" and "#128" all match kButton.
    return CompareStringOrdinal(class_name(stored).c_str(), -1, expected, -1, TRUE) == CSTR_EQUAL;
}

constexpr uint32_t kChild = WS_CHILD | WS_VISIBLE;
constexpr uint32_t kSpin = kChild | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
constexpr uint32_t kDigits = kChild | ES_NUMBER | WS_TABSTOP;
// Does not ask for ES_NUMBER but does not forbid it either. A row that must accept other
// characters has to list ES_NUMBER among its excluded bits.
constexpr uint32_t kAnyEdit = kChild | WS_TABSTOP;
// Has no WS_TABSTOP, because the rows add it only to the first button of a radio group, together
// with WS_GROUP. The other buttons exclude WS_GROUP, which would split the group.
constexpr uint32_t kRadio = kChild | BS_AUTORADIOBUTTON;
constexpr uint32_t kCheck = kChild | BS_AUTOCHECKBOX | WS_TABSTOP;

struct ControlRow {
    int32_t id;
    const wchar_t* window_class;
    const wchar_t* text;
    uint32_t style;     // bits that must be set
    uint32_t excluded;  // bits that must be clear
    // Left empty, the position and size are not compared.
    std::optional<Rect> rect;
};

struct DialogRow {
    int id;
    const wchar_t* caption;
    uint32_t style;     // exact window style
    uint32_t ex_style;  // bits that must be set
    bool extended;
    std::optional<Rect> rect;
    // In template order, since controls are matched by position and not by ID; several rows share
    // IDC_STATIC.
    std::vector<ControlRow> controls;
};

// Dialog styles are compared as a whole, so a bit added to a pane or tool dialog template must be
// added here or in kTool too.
constexpr uint32_t kPane = WS_CHILD | WS_VISIBLE | DS_CONTROL | DS_SETFONT;
constexpr uint32_t kTool = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The action button must be the default one and the other must not be.
std::vector<ControlRow> action_buttons(const wchar_t* action, const wchar_t* cancel) {
    return {{IDC_TOOL_ACTION, kButton, action, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {}},
            {IDC_TOOL_CANCEL, kButton, cancel, kChild | WS_TABSTOP, BS_DEFPUSHBUTTON, {}}};
}

// The two buttons go last, so templates checked through this function must also list them after
// their other controls, action first.
std::vector<ControlRow> with_buttons(std::vector<ControlRow> rows, const wchar_t* action, const wchar_t* cancel) {
    for (const ControlRow& button : action_buttons(action, cancel)) rows.push_back(button);
    return rows;
}

std::vector<DialogRow> dialog_table() {
    const uint32_t report_edit = kChild | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    // LBS_SORT is excluded where this is used: a sorted list box would not keep its entries in the
    // order in which they are added.
    const uint32_t team_list = kChild | LBS_EXTENDEDSEL | LBS_NOTIFY | WS_VSCROLL | WS_BORDER;
    return {
        {IDD_STATS_PANE, L"", kPane, 0, true, {}, {}},
        {IDD_APPEARANCE_PANE, L"", kPane, 0, true, {}, {}},
        {IDD_TEAM_PANE, L"", kPane, 0, true, {}, {}},
        {IDD_AATF_REPORT, L"AATF", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW, true,
         Rect{0, 0, 300, 300},
         {{IDC_REPORT_TEXT, kEdit, L"", report_edit, 0, Rect{7, 7, 285, 272}},
          {IDC_REPORT_OK, kButton, L"&OK", kChild | BS_DEFPUSHBUTTON, 0, Rect{50, 282, 200, 14}}}},
        {IDD_SELECT_TEAMS, L"Select teams for AATF:", DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
         0, false, Rect{0, 0, 260, 300},
         {{IDC_SELECT_TEAMS_LIST, kListBox, L"", team_list, LBS_SORT, Rect{7, 7, 245, 272}},
          {IDC_TOOL_ACTION, kButton, L"&OK", kChild | BS_DEFPUSHBUTTON, 0, Rect{85, 282, 40, 14}},
          {IDC_TOOL_CANCEL, kButton, L"&Cancel", kChild, BS_DEFPUSHBUTTON, Rect{135, 282, 40, 14}}}},
        {IDD_SET_ALL_STATS, L"Set Player Ability Stats", kTool, 0, true, {},
         with_buttons({{IDC_STATIC, kStatic, L"Enter ability stat value:", kChild, 0, {}},
                       {IDC_STAT_VALUE, kEdit, L"", kDigits, 0, {}},
                       {IDC_STAT_SPIN, kUpDown, L"", kSpin, 0, {}}},
                      L"&OK", L"&Cancel")},
        {IDD_BUMP_ALL_STATS, L"Change Player Ability Stats", kTool, 0, true, {},
         with_buttons({{IDC_STATIC, kStatic, L"Enter ability stat change:", kChild, 0, {}},
                       {IDC_STAT_VALUE, kEdit, L"", kAnyEdit, ES_NUMBER, {}},  // takes a minus sign
                       {IDC_STAT_SPIN, kUpDown, L"", kSpin, 0, {}}},
                      L"&OK", L"&Cancel")},
        {IDD_COPY_STATS, L"Copy Player Stats", kTool, 0, true, {},
         with_buttons({{IDC_STATIC, kStatic, L"Source PID:", kChild, 0, {}},
                       {IDC_COPY_SOURCE_PID, kEdit, L"", kDigits, 0, {}},
                       {IDC_STATIC, kStatic, L"Destination PID:", kChild, 0, {}},
                       {IDC_COPY_DESTINATION_PID, kEdit, L"", kDigits, 0, {}}},
                      L"&Copy", L"C&lose")},
        {IDD_SWAP_STATS, L"Swap Player Stats", kTool, 0, true, {},
         with_buttons({{IDC_STATIC, kStatic, L"PID 1:", kChild, 0, {}},
                       {IDC_SWAP_PID_1, kEdit, L"", kAnyEdit, 0, {}},
                       {IDC_STATIC, kStatic, L"PID 2:", kChild, 0, {}},
                       {IDC_SWAP_PID_2, kEdit, L"", kAnyEdit, 0, {}}},
                      L"&Swap", L"C&lose")},
        {IDD_BOOT_GLOVE_IDS, L"Set boot/glove IDs", kTool, 0, true, {},
         with_buttons({{IDC_BOOT_GROUP, kButton, L"Boot IDs", kChild | BS_GROUPBOX, 0, {}},
                       {IDC_BOOT_UNCHANGED, kButton, L"Unchanged", kRadio | WS_GROUP | WS_TABSTOP, 0, {}},
                       {IDC_BOOT_INCREMENTAL, kButton, L"Set incremental value:", kRadio, WS_GROUP, {}},
                       {IDC_BOOT_BASE_ID, kEdit, L"", kAnyEdit | WS_GROUP, 0, {}},
                       {IDC_GLOVE_GROUP, kButton, L"Glove IDs", kChild | BS_GROUPBOX, 0, {}},
                       {IDC_GLOVE_UNCHANGED, kButton, L"Unchanged", kRadio | WS_GROUP | WS_TABSTOP, 0, {}},
                       {IDC_GLOVE_LIKE_BOOTS, kButton, L"Set like boot IDs", kRadio, WS_GROUP, {}},
                       {IDC_GLOVE_ALL_SAME, kButton, L"Set all to the same ID:", kRadio, WS_GROUP, {}},
                       {IDC_GLOVE_ID, kEdit, L"", kAnyEdit | WS_GROUP, 0, {}}},
                      L"&Set", L"C&lose")},
        {IDD_IMPORT_CHOICE, L"Select squad data to import", kTool, 0, true, {},
         with_buttons({{IDC_IMPORT_GAMEPLAY, kButton, L"Player gameplay settings", kCheck, 0, {}},
                       {IDC_IMPORT_AESTHETICS, kButton, L"Player aesthetic settings", kCheck, 0, {}}},
                      L"&OK", L"&Cancel")},
        {IDD_SET_FIELD, L"Set field for selected players", kTool, 0, true, {},
         with_buttons({{IDC_STATIC, kStatic, L"Field:", kChild, 0, {}},
                       {IDC_SET_FIELD_NAME, kComboBox, L"", kChild | CBS_DROPDOWNLIST | WS_TABSTOP, 0, {}},
                       {IDC_STATIC, kStatic, L"Value:", kChild, 0, {}},
                       {IDC_SET_FIELD_VALUE, kEdit, L"", kAnyEdit, 0, {}}},
                      L"&OK", L"&Cancel")},
    };
}

// Failure at any step gives an empty span, which callers treat as a missing resource. The bytes
// belong to the loaded module: they need no freeing and stay valid while it is loaded.
std::span<const uint8_t> resource_bytes(HINSTANCE module, int id, LPCWSTR type) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) return {};
    return {static_cast<const uint8_t*>(data), SizeofResource(module, found)};
}

void check_control(const std::string& where, const ControlInfo& actual, const ControlRow& expected) {
    if (actual.id != expected.id) fail(where, "ID " + std::to_string(actual.id) + ", expected " + std::to_string(expected.id));
    if (!same_class(actual.window_class, expected.window_class)) fail(where, "class " + narrow(actual.window_class));
    expect_text(where, actual.text, expected.text);
    // Button kinds are numbers in the low four bits, not flags: compare them whole.
    const uint32_t kind = same_class(actual.window_class, kButton) ? 0xFu : 0u;
    // A plain bit test would accept the wrong kind of button: a group box (7) contains all the
    // bits of an automatic check box (3). The low four bits are therefore left out here and
    // compared for equality on the next line. For other classes `kind` is 0 and the whole style is
    // treated as flags.
    const bool flags_set = (actual.style & expected.style & ~kind) == (expected.style & ~kind);
    const bool kind_same = (actual.style & kind) == (expected.style & kind);
    const bool excluded_clear = (actual.style & expected.excluded) == 0;
    if (!flags_set || !kind_same || !excluded_clear) fail(where, "style " + hex(actual.style));
    if (expected.rect && actual.rect != *expected.rect) fail(where, "rectangle differs");
}

// A missing or truncated template ends the check of this dialog. Other differences in its header
// are reported one by one and the check goes on.
void check_dialog(HINSTANCE module, const DialogRow& expected) {
    const std::string where = "dialog " + std::to_string(expected.id);
    const std::span<const uint8_t> bytes = resource_bytes(module, expected.id, RT_DIALOG);
    if (bytes.empty()) return fail(where, "missing");
    const std::optional<DialogInfo> dialog = parse_dialog(bytes);
    if (!dialog) return fail(where, "template is truncated");
    if (dialog->extended != expected.extended) fail(where, "template kind (DIALOG or DIALOGEX) differs");
    if (dialog->style != expected.style) fail(where, "style " + hex(dialog->style));
    if ((dialog->ex_style & expected.ex_style) != expected.ex_style) fail(where, "extended style");
    if (expected.rect && dialog->rect != *expected.rect) fail(where, "rectangle differs");
    expect_text(where + " caption", dialog->caption, expected.caption);
    // Font and size are the same for each dialog, so they stand here and not in the table. A
    // template without DS_SETFONT fails both tests.
    expect_text(where + " font", dialog->font, L"Segoe UI");
    if (dialog->points != 9) fail(where, "font size " + std::to_string(dialog->points));
    // With different counts the pairs below would no longer belong together, and the shorter list
    // would be read past its end.
    if (dialog->controls.size() != expected.controls.size())
        return fail(where, std::to_string(dialog->controls.size()) + " controls, expected " +
                               std::to_string(expected.controls.size()));
    for (size_t i = 0; i < expected.controls.size(); ++i)
        check_control(where + " control " + std::to_string(i), dialog->controls[i], expected.controls[i]);
}

// ---- artwork and manifest -------------------------------------------------

// GRPICONDIR: 6-byte header, then 14-byte entries (width, height, ..., bit count at 6).
bool icon_has_size(std::span<const uint8_t> group, int size) {
    // Also covers a missing resource, which arrives as an empty span. The image count is read from
    // bytes 4 and 5 just below.
    if (group.size() < 6) return false;
    const size_t count = group[4] | size_t{group[5]} << 8;
    // The count comes from the data, so the real size limits it as well: 34 bytes hold two entries
    // (6 + 14 * 2), and a third would need 48.
    for (size_t i = 0; i < count && 6 + 14 * (i + 1) <= group.size(); ++i) {
        const uint8_t* entry = group.data() + 6 + 14 * i;
        // The image must also have 32 bits per pixel; one of the right size with fewer colours
        // does not count. Width and height are single bytes, so `size` must be below 256.
        if (entry[0] == size && entry[1] == size && entry[6] == 32) return true;
    }
    return false;
}

void check_artwork(HINSTANCE module) {
    if (!icon_has_size(resource_bytes(module, IDI_APP_LARGE, RT_GROUP_ICON), 48)) fail("icon 1010", "no 48 x 48 image");
    if (!icon_has_size(resource_bytes(module, IDI_APP_SMALL, RT_GROUP_ICON), 16)) fail("icon 1011", "no 16 x 16 image");

    // A bitmap resource is a BITMAPINFOHEADER, the colour table and the rows.
    const std::span<const uint8_t> bitmap = resource_bytes(module, IDB_EMBLEM, RT_BITMAP);
    BITMAPINFOHEADER header{};
    // 40 bytes of header and 256 colours of 4 bytes put the pixels at offset 1064. With 180 * 180
    // pixels of one byte each, at least 33464 bytes are needed. The row length is a multiple of
    // four, so rows have no padding.
    const size_t pixels_at = sizeof header + 256 * sizeof(RGBQUAD);
    if (bitmap.size() < pixels_at + 180 * 180) return fail("bitmap 1012", "missing or short");
    // Copied rather than read through a cast pointer, which would depend on the alignment of the
    // resource bytes.
    std::memcpy(&header, bitmap.data(), sizeof header);
    // The height must be positive, which means rows stored from the bottom up; -180, the top-down
    // form, is refused.
    if (header.biWidth != 180 || header.biHeight != 180 || header.biBitCount != 8)
        return fail("bitmap 1012", "not a 180 x 180 palette bitmap");
    // LR_LOADTRANSPARENT recolours the palette entry of the first pixel: the
    // corners (background) must use that entry, the centre (the ball) must not.
    const uint8_t* rows = bitmap.data() + pixels_at;
    // Offsets 0, 179, 32220 and 32399 are the ends of the first and last stored rows, so they are
    // the four corners whichever way up the image is stored.
    for (size_t at : {size_t{0}, size_t{179}, size_t{179 * 180}, size_t{180 * 180 - 1}})
        if (rows[at] != rows[0]) fail("bitmap 1012", "a corner is not background");
    if (rows[90 * 180 + 90] == rows[0]) fail("bitmap 1012", "the centre uses the background entry");

    // And the system's own loader accepts them at the sizes the editor asks for.
    HANDLE large = LoadImageW(module, MAKEINTRESOURCEW(IDI_APP_LARGE), IMAGE_ICON, 48, 48, LR_DEFAULTCOLOR);
    HANDLE small = LoadImageW(module, MAKEINTRESOURCEW(IDI_APP_SMALL), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR);
    HANDLE emblem = LoadImageW(module, MAKEINTRESOURCEW(IDB_EMBLEM), IMAGE_BITMAP, 180, 180, LR_LOADTRANSPARENT);
    if (!large || !small || !emblem) fail("artwork", "LoadImageW refuses an icon or the bitmap");
    // None of these were loaded with LR_SHARED, so they must be released here. Each is tested
    // first because a single failed load does not stop the others.
    if (large) DestroyIcon(static_cast<HICON>(large));
    if (small) DestroyIcon(static_cast<HICON>(small));
    if (emblem) DeleteObject(emblem);

    const std::span<const uint8_t> manifest = resource_bytes(module, 1, RT_MANIFEST);
    // A missing manifest gives an empty string, so each of the searches below fails and is
    // reported.
    const std::string xml(manifest.begin(), manifest.end());
    // This is a plain text search, not XML parsing: the version must be written with double
    // quotes, and "<dpiAware" also matches longer element names that begin that way.
    for (const char* needle : {"Microsoft.Windows.Common-Controls", "version=\"6.0.0.0\"", "<dpiAware", "supportedOS"})
        if (xml.find(needle) == std::string::npos) fail("manifest", std::string("lacks ") + needle);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // The two flags map PROGRAM for its resources only, without running its code or loading the
    // modules it depends on. The handle is kept until the process ends, because the resource spans
    // point into the mapping.
    HINSTANCE module = argc > 1 ? LoadLibraryExW(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)
                                : GetModuleHandleW(nullptr);
    if (!module) {
        std::printf("resource_check: cannot open %s\n", narrow(argv[1]).c_str());
        return 2;
    }
    check_menu(module);
    // The table is built anew on each call; the loop keeps this temporary alive until its last
    // pass.
    for (const DialogRow& dialog : dialog_table()) check_dialog(module, dialog);
    check_artwork(module);
    if (g_failures == 0) std::printf("resource_check: menu, %zu dialogs, artwork and manifest match\n", dialog_table().size());
    return g_failures == 0 ? 0 : 1;
}
