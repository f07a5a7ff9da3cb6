#include "ui/form/skill_marking.h"

#include <algorithm>

#include "aatf/league_recipe.h"
#include "ui/form/control_ids.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

constexpr int kCaptionChars = 63;

// Both kinds of marker go, in any order: a stale "*" before a "^" would
// otherwise survive, and a skill on both lists would gain a marker per pass.
void drop_markers(std::wstring& caption) {
    while (!caption.empty() && (caption.back() == L'*' || caption.back() == L'^')) caption.pop_back();
}

// The markers follow the league's card table: "*" free for everybody, "^"
// free for the 180 cm and 185 cm regulars.
aatf::CardCost cost_of(int index) {
    return index >= 0 && index < static_cast<int>(aatf::kSkillCards.size())
               ? aatf::kSkillCards[static_cast<std::size_t>(index)].cost
               : aatf::CardCost::Paid;
}

template <typename Mark>
void mark_boxes(HWND pane, int first_id, int count, Mark mark) {
    for (int index = 0; index < count; ++index) {
        HWND box = GetDlgItem(pane, first_id + index);
        if (!box) continue;
        SetWindowTextW(box, mark(window_text(box, kCaptionChars), index).c_str());
    }
}

}  // namespace

std::wstring marked_skill_caption(std::wstring caption, int index) {
    drop_markers(caption);
    if (cost_of(index) == aatf::CardCost::Free) caption += L'*';
    if (cost_of(index) == aatf::CardCost::FreeForRegulars) caption += L'^';
    return caption;
}

std::wstring marked_com_style_caption(std::wstring caption, int index) {
    while (!caption.empty() && caption.back() == L'*') caption.pop_back();
    if (index >= 0 && index < static_cast<int>(aatf::kComStyles.size()) && aatf::kComStyles[static_cast<std::size_t>(index)].free) {
        caption += L'*';
    }
    return caption;
}

void mark_skill_labels(HWND stats_pane) {
    mark_boxes(stats_pane, id::kFirstSkill, id::kSkillCount, marked_skill_caption);
    mark_boxes(stats_pane, id::kFirstComStyle, id::kComStyleCount, marked_com_style_caption);
}

}  // namespace fe::ui
