// The search box's filter: the players whose name contains the typed text
// (case and accents ignored, through the system's Unicode tables) or whose
// ID starts with the typed digits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/editor_state.h"

namespace fe::ui {

// Lower case, accents and other combining marks dropped, compatibility
// forms (ligatures, full-width letters) spelt out.
std::wstring fold_for_search(std::wstring_view text);

class PlayerSearch {
public:
    // False when the text is what the filter already holds.
    bool set_text(const std::wstring& text);
    const std::wstring& text() const { return text_; }
    bool active() const { return !needle_.empty() || !digits_.empty(); }
    bool matches(const EditorState& state, int player_index);
    // The entries of `players` that match, in their order (all of them when
    // the box is empty).
    std::vector<int> filter(const EditorState& state, std::vector<int> players);

private:
    const std::wstring& folded_name(const PlayerEntry& player, int player_index);

    std::wstring text_;
    std::wstring needle_;  // folded text
    std::wstring digits_;  // the text when it is all digits
    // Folded names, refolded when a record's name is no longer the one folded.
    std::vector<std::u16string> folded_from_;
    std::vector<std::wstring> folded_;
};

}  // namespace fe::ui
