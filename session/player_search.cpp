#include "session/player_search.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "aatf/league_recipe.h"
#include "model/text.h"

namespace fe {
namespace {

struct FoldingRow {
    char16_t unit;
    std::array<char16_t, 3> folded;  // 0 = no unit
};

constexpr FoldingRow kFolding[] = {
#include "session/search_folding.inc"
};

// The blocks the table was made from (scripts/make_search_folding.py): a
// unit in them without a row folds to itself.
constexpr std::pair<char16_t, char16_t> kTableBlocks[] = {
    {0x0080, 0x0530}, {0x1E00, 0x2000}, {0xFB00, 0xFB07}, {0xFF01, 0xFF5F}};

constexpr bool rows_ascending() {
    for (std::size_t i = 1; i < std::size(kFolding); ++i) {
        if (kFolding[i - 1].unit >= kFolding[i].unit) return false;
    }
    return true;
}
static_assert(rows_ascending(), "the folding table is looked up by halving");

bool in_table_blocks(char16_t unit) {
    return std::ranges::any_of(kTableBlocks, [unit](auto block) { return unit >= block.first && unit < block.second; });
}

char16_t lowered(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? char16_t(unit - u'A' + u'a') : unit; }

void append_table_fold(std::u16string& out, char16_t unit) {
    const auto row = std::ranges::lower_bound(kFolding, unit, {}, &FoldingRow::unit);
    if (row == std::end(kFolding) || row->unit != unit) {
        out += unit;
        return;
    }
    for (char16_t folded : row->folded) {
        if (folded != 0) out += folded;
    }
}

// A unit below 0x80 or in the table's blocks, folded onto `out`; false for
// one beyond them (the extra folding's).
bool append_own_fold(std::u16string& out, char16_t unit) {
    if (unit < 0x80) {
        out += lowered(unit);
        return true;
    }
    if (!in_table_blocks(unit)) return false;
    append_table_fold(out, unit);
    return true;
}

// Whether `text`, all below 0x80, holds `needle` once its letters are
// lowered (its folding: the same length, unit for unit).
bool lowered_contains(std::u16string_view text, std::u16string_view needle) {
    for (std::size_t at = 0; at + needle.size() <= text.size(); ++at) {
        std::size_t matched = 0;
        while (matched < needle.size() && lowered(text[at + matched]) == needle[matched]) ++matched;
        if (matched == needle.size()) return true;
    }
    return false;
}

// Whether the decimal ID starts with `digits`.
bool id_starts_with(std::uint32_t id, std::u16string_view digits) {
    std::array<char16_t, 10> reversed{};  // the ID's digits, last first
    std::size_t count = 0;
    do {
        reversed[count++] = char16_t(u'0' + id % 10);
        id /= 10;
    } while (id != 0);
    if (digits.size() > count) return false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (reversed[count - 1 - i] != digits[i]) return false;
    }
    return true;
}

std::u16string_view visible_name(const PlayerEntry& player) {
    return aatf::without_colour_prefix(text16_view(player.name, std::size(player.name)));
}

bool all_digits(std::u16string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

std::u16string fold_for_search(std::u16string_view text, const ExtraFolding& extra) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (append_own_fold(out, text[i])) {
            ++i;
        } else {
            // A run beyond the table, folded whole (a mark may follow its letter).
            std::size_t end = i + 1;
            while (end < text.size() && text[end] >= 0x80 && !in_table_blocks(text[end])) ++end;
            const std::u16string_view run = text.substr(i, end - i);
            out += extra ? extra(run) : std::u16string(run);
            i = end;
        }
    }
    return out;
}

bool PlayerMatcher::set_text(std::u16string_view text) {
    if (text == text_) return false;
    text_ = std::u16string(text);
    needle_ = fold_for_search(text, extra_);
    digits_ = all_digits(text) ? text_ : std::u16string();
    return true;
}

const std::u16string& PlayerMatcher::folded_name(const PlayerEntry& player, int player_index) {
    const std::size_t index = std::size_t(player_index);
    if (folded_.size() <= index) {
        folded_.resize(index + 1);
        folded_from_.resize(index + 1);
    }
    const std::u16string_view name = visible_name(player);
    if (folded_from_[index] != name || folded_[index].empty() != name.empty()) {
        folded_from_[index] = std::u16string(name);
        folded_[index] = fold_for_search(name, extra_);
    }
    return folded_[index];
}

bool PlayerMatcher::matches(const EditorState& state, int player_index) {
    if (!active()) return true;
    if (!state.valid_player(player_index)) return false;
    const PlayerEntry& player = state.Players[std::size_t(player_index)];
    if (!digits_.empty() && id_starts_with(player.player_id, digits_)) return true;
    if (needle_.empty()) return false;
    // Names are folded while they are matched, not kept: a name of units
    // below 0x80 (nearly every name) is compared lowered where it stands,
    // another the table folds whole is folded into a buffer kept between
    // calls; only names with units beyond the table keep their (extra)
    // folding.
    const std::u16string_view name = visible_name(player);
    if (std::ranges::all_of(name, [](char16_t unit) { return unit < 0x80; })) return lowered_contains(name, needle_);
    folding_.clear();
    const bool own = std::ranges::all_of(name, [this](char16_t unit) { return append_own_fold(folding_, unit); });
    const std::u16string& folded = own ? folding_ : folded_name(player, player_index);
    return folded.find(needle_) != std::u16string::npos;
}

std::vector<int> PlayerMatcher::filter(const EditorState& state, std::vector<int> players) {
    if (!active()) return players;
    std::erase_if(players, [&](int player) { return !matches(state, player); });
    return players;
}

}  // namespace fe
