// The system's Unicode folding for the search, for the characters the
// session's own table (session/player_search.h) does not cover: scripts
// beyond Latin, Greek and Cyrillic, and the compatibility forms outside the
// table's blocks.
#pragma once

#include <string>
#include <string_view>

namespace fe::ui {

// Compatibility decomposition, combining marks dropped, lower case.
std::u16string fold_with_system(std::u16string_view text);

}  // namespace fe::ui
