#include "ui/browse/rule_marks.h"

#include <iterator>

#include "model/text.h"
#include "ui/app/app.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win32_handles.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

constexpr int kMarkSize = 16;
constexpr COLORREF kMaskColour = RGB(255, 0, 255);

// Which team's check a row's mark shows: the chosen team's in its list, the
// player's own team's in "ALL".
int team_for_mark(const App& app, int player) {
    if (app.state.valid_team(app.browse.CurrentTeam)) return app.browse.CurrentTeam;
    return app.state.valid_player(player) ? app.state.Players[std::size_t(player)].team_index : -1;
}

// A filled disc with a white tick (legal) or cross (breaks a rule), drawn
// here rather than kept as resources: two 16-pixel marks.
void draw_mark(HDC dc, int image) {
    const RECT all{0, 0, kMarkSize, kMarkSize};
    OwnedBrush mask(CreateSolidBrush(kMaskColour));
    FillRect(dc, &all, mask.get());
    OwnedBrush fill(CreateSolidBrush(image == kLegalMark ? RGB(46, 160, 67) : RGB(207, 34, 46)));
    OwnedGdiObject<HPEN> pen(CreatePen(PS_SOLID, 2, RGB(255, 255, 255)));
    const HGDIOBJ old_brush = SelectObject(dc, fill.get());
    const HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
    Ellipse(dc, 1, 1, kMarkSize, kMarkSize);
    SelectObject(dc, pen.get());
    if (image == kLegalMark) {
        const POINT tick[] = {{4, 8}, {7, 11}, {12, 5}};
        Polyline(dc, tick, int(std::size(tick)));
    } else {
        const POINT one[] = {{5, 5}, {11, 11}};
        const POINT other[] = {{11, 5}, {5, 11}};
        Polyline(dc, one, 2);
        Polyline(dc, other, 2);
    }
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
}

HIMAGELIST make_marks() {
    HIMAGELIST images = ImageList_Create(kMarkSize, kMarkSize, ILC_COLOR24 | ILC_MASK, 2, 0);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    for (int image : {kLegalMark, kBreaksRuleMark}) {
        OwnedBitmap bitmap(CreateCompatibleBitmap(screen, kMarkSize, kMarkSize));
        const HGDIOBJ old = SelectObject(dc, bitmap.get());
        draw_mark(dc, image);
        SelectObject(dc, old);
        ImageList_AddMasked(images, bitmap.get(), kMaskColour);
    }
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return images;
}

std::wstring counted_errors(int errors) { return std::to_wstring(errors) + (errors == 1 ? L" error" : L" errors"); }

}  // namespace

void attach_rule_marks(App& app) {
    HWND list = GetDlgItem(app.main, id::kPlayerList);
    if (!list) return;
    // The list owns the image list (no LVS_SHAREIMAGELISTS) and frees it with itself.
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, LPARAM(make_marks()));
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_INFOTIP, LVS_EX_INFOTIP);
    // The rows are drawn from the records, so marks out of date need only a redraw.
    app.session.on_marks_changed([list] { InvalidateRect(list, nullptr, FALSE); });
}

int rule_mark_image(const App& app, int player) {
    const int team = team_for_mark(app, player);
    const LiveCheck& live = app.session.live_check();
    if (!live.lists(team, player)) return I_IMAGENONE;
    return live.player_errors(team, player) > 0 ? kBreaksRuleMark : kLegalMark;
}

void supply_rule_mark_tip(const App& app, NMLVGETINFOTIPW& request) {
    if (!request.pszText || request.cchTextMax <= 0) return;
    if (request.iItem < 0 || request.iItem >= int(app.browse.RowToPlayer.size())) return;
    const int player = app.browse.RowToPlayer[std::size_t(request.iItem)];
    const int team = team_for_mark(app, player);
    const LiveCheck& live = app.session.live_check();
    if (!live.lists(team, player)) return;
    const int errors = live.player_errors(team, player);
    const std::wstring tip = errors > 0 ? L"AATF: " + counted_errors(errors) : L"AATF: breaks no rule";
    // The list puts the row's text in front when it does not fit; the tip replaces it.
    lstrcpynW(request.pszText, tip.c_str(), request.cchTextMax);
}

std::wstring chosen_team_errors_text(const App& app) {
    const EditorState& state = app.state;
    if (!app.file_loaded() || !state.valid_team(app.browse.CurrentTeam)) return L"";
    const TeamEntry& team = state.Teams[std::size_t(app.browse.CurrentTeam)];
    const std::u16string_view name = text16_view(team.team_name, std::size(team.team_name));
    return to_wide(name) + L": " + counted_errors(app.session.live_check().team_errors(app.browse.CurrentTeam));
}

}  // namespace fe::ui
