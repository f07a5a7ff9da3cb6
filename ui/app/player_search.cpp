/*
 * Decides which players pass the search box: the typed text and each name go through one folding,
 * and a name matches when the folded text occurs anywhere in it. Text made only of digits is also
 * compared with the start of the decimal ID. The needle is folded once per change of text, while
 * folded names are built on demand and kept by player index, so later keystrokes only compare
 * stored strings.
 */
#include "ui/app/player_search.h"

#include <windows.h>

#include <algorithm>

#include "aatf/league_recipe.h"
#include "model/text.h"

namespace fe::ui {
namespace {

std::u16string_view visible_name(const PlayerEntry& player) {
    return aatf::without_colour_prefix(text16_view(player.name, std::size(player.name)));
}

// The first call only estimates the length, so the string is cut to the count the second call
// reports. On failure the text comes back as it was.
std::wstring decomposed(std::wstring_view text) {
    const int needed = NormalizeString(NormalizationKD, text.data(), int(text.size()), nullptr, 0);
    if (needed <= 0) return std::wstring(text);
    std::wstring out(std::size_t(needed), L'\0');
    const int written = NormalizeString(NormalizationKD, text.data(), int(text.size()), out.data(), needed);
    if (written <= 0) return std::wstring(text);
    out.resize(std::size_t(written));
    return out;
}

// Works only on decomposed text, where an accent is a character of its own: "é" arrives as "e"
// plus U+0301 and leaves as "e".
std::wstring without_marks(const std::wstring& text) {
    if (text.empty()) return text;
    std::vector<WORD> types(text.size());
    if (!GetStringTypeW(CT_CTYPE3, text.data(), int(text.size()), types.data())) return text;
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(types[i] & C3_NONSPACING)) out += text[i];
    }
    return out;
}

std::wstring lower_case(const std::wstring& text) {
    if (text.empty()) return text;
    // Lower-casing can lengthen a text, hence the spare room; the result is cut to the length
    // written.
    std::wstring out(text.size() * 2 + 1, L'\0');
    const int written = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, text.data(),
                                      int(text.size()), out.data(), int(out.size()), nullptr, nullptr, 0);
    if (written <= 0) return text;
    out.resize(std::size_t(written));
    return out;
}

bool all_digits(const std::wstring& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

}  // namespace

std::wstring fold_for_search(std::wstring_view text) {
    // Plain ASCII, most names, folds to itself lower-cased: no system call
    // for 30000 names at the first keystroke.
    if (std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x80; })) {
        std::wstring out(text);
        for (wchar_t& c : out) {
            if (c >= L'A' && c <= L'Z') c = wchar_t(c - L'A' + L'a');
        }
        return out;
    }
    return lower_case(without_marks(decomposed(text)));
}

bool PlayerSearch::set_text(const std::wstring& text) {
    if (text == text_) return false;
    text_ = text;
    needle_ = fold_for_search(text);
    // Digits do not replace the needle: "12" finds ID 1234 and also a name that contains "12".
    digits_ = all_digits(text) ? text : std::wstring();
    return true;
}

// The slot checks itself against the record's present name, so renaming a player or loading other
// records needs no clearing. The returned reference holds only until a later call enlarges the
// vectors.
const std::wstring& PlayerSearch::folded_name(const PlayerEntry& player, int player_index) {
    const std::size_t index = std::size_t(player_index);
    if (folded_.size() <= index) {
        folded_.resize(index + 1);
        folded_from_.resize(index + 1);
    }
    const std::u16string_view name = visible_name(player);
    // A fresh slot already fits an empty name. A name that folds to nothing is folded again on
    // each call.
    if (folded_from_[index] != name || folded_[index].empty() != name.empty()) {
        folded_from_[index] = std::u16string(name);
        folded_[index] = fold_for_search(std::wstring(name.begin(), name.end()));
    }
    return folded_[index];
}

bool PlayerSearch::matches(const EditorState& state, int player_index) {
    // Without a search even an index that is not valid counts as a match, because this test comes
    // first.
    if (!active()) return true;
    if (!state.valid_player(player_index)) return false;
    const PlayerEntry& player = state.Players[std::size_t(player_index)];
    if (!digits_.empty() && std::to_wstring(player.player_id).starts_with(digits_)) return true;
    return !needle_.empty() && folded_name(player, player_index).find(needle_) != std::wstring::npos;
}

std::vector<int> PlayerSearch::filter(const EditorState& state, std::vector<int> players) {
    if (!active()) return players;
    std::erase_if(players, [&](int player) { return !matches(state, player); });
    return players;
}

}  // namespace fe::ui
