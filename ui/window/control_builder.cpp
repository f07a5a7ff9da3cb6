#include "ui/window/control_builder.h"

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "resources/resource_ids.h"
#include "ui/app/app.h"
#include "ui/window/behaviours.h"

namespace fe::ui {
namespace {

struct KindInfo {
    const wchar_t* window_class;
    DWORD style;
    DWORD ex_style;
};

constexpr DWORD kEditEdge = WS_EX_CLIENTEDGE;

// The window class and styles of each kind of control.
KindInfo kind_info(ControlKind kind) {
    switch (kind) {
        case ControlKind::Label: return {L"Static", SS_SIMPLE | SS_NOPREFIX, 0};
        case ControlKind::WrapLabel: return {L"Static", SS_LEFT | SS_NOPREFIX, 0};
        case ControlKind::Bitmap: return {L"Static", SS_BITMAP, 0};
        case ControlKind::Group: return {L"Button", BS_GROUPBOX | WS_GROUP, 0};
        case ControlKind::Check: return {L"Button", BS_AUTOCHECKBOX | WS_TABSTOP, 0};
        case ControlKind::Button: return {L"Button", BS_PUSHBUTTON | WS_TABSTOP, 0};
        case ControlKind::Radio: return {L"Button", BS_RADIOBUTTON | WS_TABSTOP, 0};
        case ControlKind::Swatch: return {L"Button", BS_OWNERDRAW | WS_TABSTOP, 0};
        case ControlKind::TextEdit:
        case ControlKind::SearchEdit: return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, kEditEdge};
        case ControlKind::ReadOnlyEdit: return {L"EDIT", ES_READONLY | WS_TABSTOP, kEditEdge};
        case ControlKind::NumberEdit: return {L"EDIT", ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP, kEditEdge};
        case ControlKind::FixedNumberEdit: return {L"EDIT", ES_NUMBER | WS_TABSTOP, kEditEdge};
        case ControlKind::Spin:
            return {UPDOWN_CLASSW, UDS_ARROWKEYS | UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT, kEditEdge};
        case ControlKind::StandaloneSpin: return {UPDOWN_CLASSW, WS_TABSTOP, 0};
        case ControlKind::List: return {L"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0};
        case ControlKind::Slider: return {TRACKBAR_CLASSW, TBS_NOTICKS | TBS_TOP | WS_TABSTOP, 0};
        case ControlKind::ListView:
            // Virtual: the rows are a count, their texts are asked for when drawn.
            // Several rows can be selected for the edits of a selection
            // (ui/browse/selection_edits.h). Its painting leaves its one child, the "No player matches" label, alone.
            return {WC_LISTVIEWW,
                    LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER | LVS_OWNERDATA | WS_CLIPCHILDREN,
                    kEditEdge};
        case ControlKind::TabControl: return {WC_TABCONTROLW, TCS_OWNERDRAWFIXED | WS_TABSTOP, WS_EX_CONTROLPARENT};
    }
    return {L"Static", 0, 0};
}

void add_items(HWND list, ItemList items) {
    for (const wchar_t* item : items) SendMessageW(list, CB_ADDSTRING, 0, LPARAM(item));
    SendMessageW(list, CB_SETCURSEL, 0, 0);
}

// What a kind needs right after its window exists.
void finish_kind(App& app, HWND window, const ControlRow& row) {
    switch (row.kind) {
        case ControlKind::List:
            if (!row.late_items) add_items(window, row.items);
            break;
        case ControlKind::Slider: SendMessageW(window, TBM_SETRANGE, TRUE, MAKELPARAM(0, 2)); break;
        case ControlKind::SearchEdit: SendMessageW(window, EM_SETCUEBANNER, TRUE, LPARAM(L"name or ID")); break;
        case ControlKind::Bitmap: {
            app.emblem.reset(HBITMAP(LoadImageW(app.instance, MAKEINTRESOURCEW(IDB_EMBLEM), IMAGE_BITMAP, 180, 180,
                                                LR_LOADTRANSPARENT)));
            SendMessageW(window, STM_SETIMAGE, IMAGE_BITMAP, LPARAM(app.emblem.get()));
            break;
        }
        case ControlKind::ListView: {
            SendMessageW(window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
            RECT client{};
            GetClientRect(window, &client);
            LVCOLUMNW column{};
            column.mask = LVCF_WIDTH;
            column.cx = client.right - client.left;
            SendMessageW(window, LVM_INSERTCOLUMNW, 0, LPARAM(&column));
            break;
        }
        default: break;
    }
}

HWND create_one(App& app, HWND parent, const ControlRow& row) {
    const KindInfo info = kind_info(row.kind);
    HWND window = CreateWindowExW(info.ex_style, info.window_class, row.text, WS_CHILD | WS_VISIBLE | info.style,
                                  row.x, row.y, row.w, row.h, parent, reinterpret_cast<HMENU>(INT_PTR(row.id)),
                                  app.instance, nullptr);
    if (!window) return nullptr;
    finish_kind(app, window, row);
    SendMessageW(window, WM_SETFONT, WPARAM(app.UiFont.get()), FALSE);
    attach_behaviour(window, row.behaviour, rect_in_parent(window));
    return window;
}

void apply_settings(HWND window, const ControlRow& row) {
    if (row.limit > 0) SendMessageW(window, EM_LIMITTEXT, WPARAM(row.limit), 0);
    if (row.has_range) SendMessageW(window, UDM_SETRANGE, 0, MAKELPARAM(row.range_max, row.range_min));
    if (row.initial) SetWindowTextW(window, row.initial);
    if (row.late_items) add_items(window, row.items);
}

}  // namespace

RECT rect_in_parent(HWND window) {
    RECT rect{};
    wchar_t window_class[16]{};
    GetClassNameW(window, window_class, 16);
    if (lstrcmpiW(window_class, L"ComboBox") == 0)
        SendMessageW(window, CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&rect));
    else
        GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void create_controls(App& app, HWND parent, const ControlTable& table) {
    std::vector<HWND> windows;
    windows.reserve(table.size());
    for (const ControlRow& row : table) windows.push_back(create_one(app, parent, row));
    for (std::size_t i = 0; i < table.size(); ++i)
        if (windows[i]) apply_settings(windows[i], table[i]);
}

}  // namespace fe::ui
