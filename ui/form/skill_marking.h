// The skill-label marking pass: the captions of the skill and COM-style
// check boxes end in "*" or "^" exactly when the league's rules treat that
// skill specially.
#pragma once

#include <windows.h>

#include <array>
#include <string>

namespace fe::ui {

// The caption of skill `index` after the pass, from its current caption.
std::wstring marked_skill_caption(std::wstring caption, int index);
// The same for COM style `index`: only the first one carries "*".
std::wstring marked_com_style_caption(std::wstring caption, int index);

// Applies both to the check boxes of `stats_pane`; missing boxes are skipped.
void mark_skill_labels(HWND stats_pane);

}  // namespace fe::ui
