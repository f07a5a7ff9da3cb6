/*
 * Keeps the two team colour swatches in step with their red, green and blue edits. The edits hold
 * the colour: painting, and opening the dialog, read them again through swatch_colour. A changed
 * edit only invalidates its swatch; the repaint then asks swatch_brush for a brush of the new
 * colour. The brushes live in app.swatch_brushes, one slot per entry of kSwatches and in the same
 * order.
 */
#include "ui/form/team_colours.h"

#include <array>
#include <cmath>

#include "ui/app/app.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

// Chosen so that 63 reaches the top of the byte: 63 x 4.05 = 255.15, floored to 255.
constexpr double kChannelScale = 4.05;
constexpr int kColourChars = 3;

struct Swatch {
    int swatch_id;
    std::array<int, 3> edits;  // red, green, blue
};
constexpr std::array<Swatch, 2> kSwatches = {{
    {id::kSwatch1, {id::kColour1Red, id::kColour1Green, id::kColour1Blue}},
    {id::kSwatch2, {id::kColour2Red, id::kColour2Green, id::kColour2Blue}},
}};

COLORREF swatch_colour(const App& app, const Swatch& swatch) {
    auto channel = [&](int edit) { return channel_from_edit(item_number(app.TeamPane, edit, kColourChars)); };
    return RGB(channel(swatch.edits[0]), channel(swatch.edits[1]), channel(swatch.edits[2]));
}

void write_colour(const App& app, const Swatch& swatch, COLORREF colour) {
    set_item_number(app.TeamPane, swatch.edits[0], edit_from_channel(GetRValue(colour)));
    set_item_number(app.TeamPane, swatch.edits[1], edit_from_channel(GetGValue(colour)));
    set_item_number(app.TeamPane, swatch.edits[2], edit_from_channel(GetBValue(colour)));
}

// Offered afresh each time: black, red, green, blue, yellow, cyan, white, then black.
std::array<COLORREF, 16> custom_colours() {
    // The nine entries after the leading seven stay 0, which is black; the Windows colour dialog
    // takes exactly 16 custom colours.
    std::array<COLORREF, 16> colours{};
    const std::array<COLORREF, 7> leading = {RGB(0, 0, 0),     RGB(255, 0, 0),   RGB(0, 255, 0),    RGB(0, 0, 255),
                                             RGB(255, 255, 0), RGB(0, 255, 255), RGB(255, 255, 255)};
    for (std::size_t i = 0; i < leading.size(); ++i) colours[i] = leading[i];
    return colours;
}

void pick_colour(App& app, std::size_t which) {
    const Swatch& swatch = kSwatches[which];
    COLORREF colour = swatch_colour(app, swatch);
    std::array<COLORREF, 16> custom = custom_colours();
    COLORREF chosen = colour;
    // The chosen colour is rounded to the 0..63 scale when written back: a channel of 200 becomes
    // 50, which the swatch then shows as 202.
    if (app.modal->choose_colour(app.main, colour, custom, chosen)) colour = chosen;
    // Cancelling also rewrites the edits, from the converted channels.
    write_colour(app, swatch, colour);
    InvalidateRect(GetDlgItem(app.TeamPane, swatch.swatch_id), nullptr, TRUE);
}

}  // namespace

// Floor here and ceil in edit_from_channel make 0..63 survive a round trip: 10 gives 40, and 40 /
// 4.05 = 9.88 gives 10. Beyond that, 64 gives 259, kept as 3, which comes back as 1.
std::uint8_t channel_from_edit(int value) { return std::uint8_t(static_cast<long long>(std::floor(value * kChannelScale)) & 0xFF); }

int edit_from_channel(std::uint8_t channel) { return int(std::ceil(channel / kChannelScale)); }

HBRUSH swatch_brush(App& app, HWND control) {
    if (!app.file_loaded()) return nullptr;
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        if (GetDlgCtrlID(control) != kSwatches[i].swatch_id || GetParent(control) != app.TeamPane) continue;
        // Replaces the slot's previous brush. The app keeps ownership, so the caller must not
        // delete the returned handle.
        app.swatch_brushes[i].reset(CreateSolidBrush(swatch_colour(app, kSwatches[i])));
        return app.swatch_brushes[i].get();
    }
    return nullptr;
}

bool on_team_colour_command(App& app, int control, int notification) {
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        const Swatch& swatch = kSwatches[i];
        if (notification == EN_CHANGE && (control == swatch.edits[0] || control == swatch.edits[1] ||
                                          control == swatch.edits[2])) {
            InvalidateRect(GetDlgItem(app.TeamPane, swatch.swatch_id), nullptr, TRUE);
            return true;
        }
        if (notification == BN_CLICKED && control == swatch.swatch_id) {
            // Without a loaded file the click opens nothing but still counts as handled.
            if (app.file_loaded()) pick_colour(app, i);
            return true;
        }
    }
    return false;
}

void release_swatch_brushes(App& app) {
    for (OwnedBrush& brush : app.swatch_brushes) brush.reset();
}

}  // namespace fe::ui
