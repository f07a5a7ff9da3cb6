/*
 * Renders every team and its squad as tab-separated text and writes it to disk. roster_tsv() walks
 * the teams and their squad slots, finds each player through the index and has one line appended
 * per player found. Codes become names through bounds-checked table look-ups that give an empty
 * string for an unknown code, so an odd record still yields a line. The whole text is built in
 * memory before the file is written.
 */
#include "tools/roster_export.h"

#include <array>
#include <span>
#include <vector>

#include "aatf/league_recipe.h"
#include "edit_io/edit_file.h"
#include "model/text.h"

namespace fe {

namespace {

// The position in this list is the reg_pos code, from 0 for GK to 12 for CF, so the order must not
// change.
constexpr std::string_view kPositions[] = {"GK",  "CB",  "LB",  "RB",  "DMF", "CMF", "LMF",
                                           "RMF", "AMF", "LWF", "RWF", "SS",  "CF"};

std::string_view name_at(std::span<const std::string_view> table, int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge unsigned
    // one.
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)]
                                                                         : std::string_view{};
}

constexpr std::string_view kLineEnd = "\r\n";

void append_player_line(std::string& out, int generation, const TeamEntry& team, int slot, const PlayerEntry& p) {
    out += std::to_string(team.shirt_numbers[slot]);
    out += '\t';
    out += utf16_to_utf8(text16_view(p.name, std::size(p.name)));
    out += '\t';
    out += position_name(p.reg_pos);
    out += '\t';
    out += std::to_string(p.finish);
    out += '\t';
    // Both branches write the tab, so the captain column exists, empty or not, and the height
    // stays in the same column for every player.
    out += team.captain_slot == slot ? "(C)\t" : "\t";
    out += std::to_string(p.height);
    out += '\t';
    out += play_style_name(generation, p.play_style);
    // Skills and then COM styles follow as a varying number of columns, only those the player has.
    // Each brings its own leading tab, so the line has no trailing one.
    for (int s = 0; s < skill_card_count(generation); ++s) {
        if (p.skills[s]) out.append("\t").append(skill_name(s));
    }
    for (int c = 0; c < static_cast<int>(std::size(p.com_styles)); ++c) {
        if (p.com_styles[c]) out.append("\t").append(com_style_name(c));
    }
    out += kLineEnd;
}

}  // namespace

std::string_view position_name(int reg_pos) { return name_at(kPositions, reg_pos); }

namespace {

// Shares one range check among tables with different row types; `pick` takes the name out of a
// row.
template <typename Table, typename Pick>
std::string utf8_name_at(const Table& table, int index, Pick pick) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(table)
               ? utf16_to_utf8(pick(table[static_cast<std::size_t>(index)]))
               : std::string{};
}

std::u16string_view same(std::u16string_view name) { return name; }

}  // namespace

std::string play_style_name(int generation, int play_style) {
    // The stored code is first converted to its place in the generation's list, and that place is
    // what gets range-checked.
    return utf8_name_at(aatf::playing_style_names(generation), listed_play_style(generation, play_style), same);
}

std::string skill_name(int skill) {
    return utf8_name_at(aatf::kSkillCards, skill, [](const aatf::SkillCard& card) { return card.name; });
}

std::string com_style_name(int com_style) {
    return utf8_name_at(aatf::kComStyles, com_style, [](const aatf::ComStyle& style) { return style.name; });
}

std::string roster_tsv(const EditorState& state) {
    std::string out = "\xEF\xBB\xBF";
    for (const TeamEntry& team : state.Teams) {
        out += utf16_to_utf8(text16_view(team.team_name, std::size(team.team_name)));
        out += kLineEnd;
        for (int slot = 0; slot < kSquadSlots; ++slot) {
            // Empty slots are skipped instead of ending the loop, so players listed after a gap
            // are still exported. An ID without a record gets no line either.
            if (team.squad_ids[slot] == 0) continue;
            const int index = state.Index.player_by_id(team.squad_ids[slot]);
            if (index < 0) continue;
            append_player_line(out, state.GameVersion, team, slot, state.Players[static_cast<std::size_t>(index)]);
        }
        out += kLineEnd;
    }
    return out;
}

bool write_roster_file(const EditorState& state, const std::filesystem::path& path, std::string* error) {
    const std::string text = roster_tsv(state);
    return write_file_atomically(path, std::vector<std::uint8_t>(text.begin(), text.end()), error);
}

}  // namespace fe
