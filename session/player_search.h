// The player search: the players whose name (without its medal prefix)
// contains the typed text, case and accents ignored, or whose ID starts with
// the typed digits. The folding is a table of our own (search_folding.inc),
// the same in the editor and in tests on any system; a caller may pass a
// folding of its own for the characters beyond the table's blocks (the
// editor passes the system's Unicode tables).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/editor_state.h"

namespace fe {

// Folds a run of characters the table does not cover.
using ExtraFolding = std::function<std::u16string(std::u16string_view)>;

// Lower case, accents and other combining marks dropped, compatibility
// forms (ligatures, full-width letters) spelt out, and the letters that do
// not decompose spelt as a reader types them (ø -> o, ß -> ss, æ -> ae).
// Characters beyond the table go through `extra`, or stay as they are.
std::u16string fold_for_search(std::u16string_view text, const ExtraFolding& extra = {});

class PlayerMatcher {
public:
    explicit PlayerMatcher(ExtraFolding extra = {}) : extra_(std::move(extra)) {}

    // False when the text is what the filter already holds.
    bool set_text(std::u16string_view text);
    const std::u16string& text() const { return text_; }
    bool active() const { return !needle_.empty() || !digits_.empty(); }
    bool matches(const EditorState& state, int player_index);
    // The entries of `players` that match, in their order (all of them when
    // the filter is empty).
    std::vector<int> filter(const EditorState& state, std::vector<int> players);

private:
    const std::u16string& folded_name(const PlayerEntry& player, int player_index);

    ExtraFolding extra_;
    std::u16string text_;
    std::u16string needle_;  // folded text
    std::u16string digits_;  // the text when it is all digits
    // Folded names with units beyond the table (the extra folding's), refolded
    // when a record's name is no longer the one folded.
    std::vector<std::u16string> folded_from_;
    std::vector<std::u16string> folded_;
    std::u16string folding_;  // the folding of the name being matched
};

}  // namespace fe
