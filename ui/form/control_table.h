// The editor's controls as data: one row per control, in creation order,
// walked by the one creation routine (control_builder.h).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace fe::ui {

// Each kind fixes the window class, the styles and what creation does
// besides creating the window (control_builder.cpp holds that table).
enum class ControlKind : std::uint8_t {
    Label,
    WrapLabel,
    Bitmap,
    Group,
    Check,
    Button,
    Radio,
    Swatch,
    TextEdit,
    SearchEdit,      // the search box: a text edit with a cue banner
    ReadOnlyEdit,
    NumberEdit,
    FixedNumberEdit,
    Spin,            // buddy spin: created with an empty rectangle right after its edit
    StandaloneSpin,  // the squad-order spin beside the player list
    List,
    Slider,
    ListView,
    TabControl,
};

// The behaviour a control or pane is subclassed with (behaviours.h): the
// row of the behaviour table that says how it differs from the others.
enum class Behaviour : std::uint8_t {
    Scaled,
    PlayerList,
    SearchBox,
    TeamCombo,
    ComboKey,
    StyleCombo,
    TabControl,
    AppearancePane,
    TeamPane,
};

using ItemList = std::span<const wchar_t* const>;

struct ControlRow {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    const wchar_t* text = L"";
    int x = 0, y = 0, w = 0, h = 0;
    Behaviour behaviour = Behaviour::Scaled;
    int limit = 0;  // EM_LIMITTEXT; 0 = the edit's default
    bool has_range = false;
    int range_min = 0, range_max = 0;  // passed to UDM_SETRANGE in this order
    const wchar_t* initial = nullptr;  // text set once the pane exists
    ItemList items{};
    bool late_items = false;           // items added once the pane exists
};

using ControlTable = std::vector<ControlRow>;

// Small constructors that keep the tables one line per control.
inline ControlRow control(int id, ControlKind kind, const wchar_t* text, int x, int y, int w, int h,
                          Behaviour behaviour = Behaviour::Scaled) {
    ControlRow row;
    row.id = id;
    row.kind = kind;
    row.text = text;
    row.x = x;
    row.y = y;
    row.w = w;
    row.h = h;
    row.behaviour = behaviour;
    return row;
}
inline ControlRow edit(int id, ControlKind kind, int x, int y, int w, int h, int limit = 0,
                       const wchar_t* initial = nullptr) {
    ControlRow row = control(id, kind, L"", x, y, w, h);
    row.limit = limit;
    row.initial = initial;
    return row;
}
inline ControlRow spin(int id, int range_min, int range_max) {
    ControlRow row = control(id, ControlKind::Spin, L"", 0, 0, 0, 0);
    row.has_range = true;
    row.range_min = range_min;
    row.range_max = range_max;
    return row;
}
inline ControlRow list(int id, int x, int y, int w, int h, ItemList items, Behaviour behaviour,
                       bool late_items = false) {
    ControlRow row = control(id, ControlKind::List, L"", x, y, w, h, behaviour);
    row.items = items;
    row.late_items = late_items;
    return row;
}

}  // namespace fe::ui
