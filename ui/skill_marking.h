// The skill-label marking pass: the captions of the skill and COM-style
// check boxes end in "*" or "^" exactly when the league's rules treat that
// skill specially.
#pragma once

#include <windows.h>

#include <array>
#include <string>

namespace fe::ui {

// Skill indices (check box 1601 + index) of the league's two special lists.
inline constexpr std::array<int, 14> kStarSkills = {0, 1, 3, 2, 5, 29, 30, 6, 10, 9, 11, 16, 34, 21};
inline constexpr std::array<int, 2> kCaretSkills = {12, 14};

// The caption of skill `index` after the pass, from its current caption.
std::wstring marked_skill_caption(std::wstring caption, int index);
// The same for COM style `index`: only the first one carries "*".
std::wstring marked_com_style_caption(std::wstring caption, int index);

// Applies both to the check boxes of `stats_pane`; missing boxes are skipped.
void mark_skill_labels(HWND stats_pane);

}  // namespace fe::ui
