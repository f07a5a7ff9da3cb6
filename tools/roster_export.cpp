#include "tools/roster_export.h"

#include <array>
#include <span>
#include <vector>

#include "edit_io/edit_file.h"
#include "model/text.h"
#include "tools/player_templates.h"

namespace fe {

namespace {

constexpr std::string_view kPositions[] = {"GK",  "CB",  "LB",  "RB",  "DMF", "CMF", "LMF",
                                           "RMF", "AMF", "LWF", "RWF", "SS",  "CF"};

constexpr std::string_view kStylesPes16[] = {
    "None",           "Goal Poacher",       "Dummy Runner",       "Fox in the Box",       "Prolific Winger",
    "Classic No. 10", "Hole Player",        "Box to Box",         "Anchor Man",           "The Destroyer",
    "Extra Frontman", "Offensive Fullback", "Defensive Fullback", "Target Man",           "Creative Playmaker",
    "Build Up",       "Offensive Goalkeeper", "Defensive Goalkeeper"};

constexpr std::string_view kStylesPes19[] = {
    "None",          "Goal Poacher",        "Dummy Runner",       "Fox in the Box",     "Target Man",
    "Creative Playmaker", "Prolific Winger", "Roaming Flank",     "Crossing Specialist", "Classic No. 10",
    "Hole Player",   "Box to Box",          "The Destroyer",      "Orchestrator",       "Anchor Man",
    "Build Up",      "Offensive Fullback",  "Fullback Finisher",  "Defensive Fullback", "Extra Frontman",
    "Offensive Goalkeeper", "Defensive Goalkeeper"};

constexpr std::string_view kStylesPes20[] = {
    "None",          "Goal Poacher",        "Dummy Runner",       "Fox in the Box",     "Target Man",
    "Creative Playmaker", "Prolific Winger", "Roaming Flank",     "Crossing Specialist", "Classic No. 10",
    "Hole Player",   "Box to Box",          "The Destroyer",      "Orchestrator",       "Anchor Man",
    "Offensive Fullback", "Fullback Finisher", "Defensive Fullback", "Build Up",        "Extra Frontman",
    "Offensive Goalkeeper", "Defensive Goalkeeper"};

constexpr std::string_view kSkills[] = {
    "Scissors Feint",   "Flip Flap",         "Marseille Turn",     "Sombrero",
    "Cut Behind & Turn", "Scotch Move",      "Heading",            "Long Range Drive",
    "Knuckle Shot",     "Acro Finishing",    "Heel Trick",         "First Time Shot",
    "One Touch Pass",   "Weighted Pass",     "Pinpoint Crossing",  "Outside Curler",
    "Rabona",           "Low Lofted Pass",   "Low Punt Trajectory", "Long Throw",
    "GK Long Throw",    "Malicia",           "Man Marking",        "Track Back",
    "Acro Clear",       "Captaincy",         "Super Sub",          "Fighting Spirit",
    "Double Touch",     "Crossover Turn",    "Step on Skill",      "Chip Shot",
    "Dipping Shots",    "Rising Shots",      "No Look Pass",       "GK High Punt Trajectory",
    "Penalty Specialist", "GK Penalty Specialist", "Interception", "Long Range Shooting",
    "Through Passing"};

constexpr std::string_view kComStyles[] = {"Trickster",        "Mazing Runner", "Speeding Bullet", "Incisive Run",
                                           "Long Ball Expert", "Early Cross",   "Long Ranger"};

std::string_view name_at(std::span<const std::string_view> table, int index) {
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
    out += team.captain_slot == slot ? "(C)\t" : "\t";
    out += std::to_string(p.height);
    out += '\t';
    out += play_style_name(generation, p.play_style);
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

std::string_view play_style_name(int generation, int play_style) {
    if (generation <= 18) {
        // PES16 stores the goalkeeper styles one code above their list position.
        if (generation == 16 && play_style > 16) --play_style;
        return name_at(kStylesPes16, play_style);
    }
    return name_at(generation == 19 ? std::span<const std::string_view>(kStylesPes19) : kStylesPes20, play_style);
}

std::string_view skill_name(int skill) { return name_at(kSkills, skill); }
std::string_view com_style_name(int com_style) { return name_at(kComStyles, com_style); }

std::string roster_tsv(const EditorState& state) {
    std::string out = "\xEF\xBB\xBF";
    for (const TeamEntry& team : state.Teams) {
        out += utf16_to_utf8(text16_view(team.team_name, std::size(team.team_name)));
        out += kLineEnd;
        for (int slot = 0; slot < kSquadSlots; ++slot) {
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
