#include "tests/support/demo_league.h"

#include <array>

#include "tools/player_templates.h"

namespace fe::fixtures {

namespace {

// Each class is built with its stat template; medals carry their name prefix.
constexpr PlayerTemplate kTemplates[] = {PlayerTemplate::Height180, PlayerTemplate::Height185, PlayerTemplate::Silver,
                                         PlayerTemplate::Gold};
// Weights inside every class's bounds.
constexpr std::uint8_t kWeights[] = {75, 80, 85, 90};

// Rating index of each registered position (GK, CB, LB, RB, DMF, CMF, LMF,
// RMF, AMF, LWF, RWF, SS, CF).
constexpr std::array<int, 13> kRatingIndex = {12, 9, 10, 11, 5, 6, 7, 8, 4, 2, 3, 1, 0};

std::u16string medal_prefix(PlayerClass c) {
    if (c == PlayerClass::Gold) return std::u16string(kGoldPrefix);
    if (c == PlayerClass::Silver) return std::u16string(kSilverPrefix);
    return u"";
}

void set_shirt_name(PlayerEntry& p, const char* text) {
    for (std::size_t i = 0; i < sizeof p.shirt_name - 1 && text[i]; ++i) p.shirt_name[i] = text[i];
}

}  // namespace

PlayerEntry make_class_player(std::uint32_t id, PlayerClass player_class, int reg_pos, const std::u16string& name) {
    const PlayerTemplate stats = kTemplates[static_cast<int>(player_class)];
    PlayerEntry p = make_player(id, medal_prefix(player_class) + name);
    p.height = template_height(stats);
    p.weight = kWeights[static_cast<int>(player_class)];
    apply_template_abilities(p, stats);
    p.reg_pos = static_cast<std::uint8_t>(reg_pos);
    p.playable_positions[kRatingIndex[static_cast<std::size_t>(reg_pos)]] = 2;
    const bool medal = player_class == PlayerClass::Silver || player_class == PlayerClass::Gold;
    p.form = (medal || reg_pos == 0) ? 7 : 3;  // shown 8 or 4
    p.injury_resist = 0;                       // shown 1
    p.weak_foot_use = 3;                       // shown 4
    p.weak_foot_acc = 3;
    p.skills[21] = 1;                          // Malicia, required
    p.skills[4] = p.skills[7] = p.skills[8] = 1;  // three paid cards: the minimum spend
    p.play_style = 2;
    p.star_rating = 3;
    set_shirt_name(p, "PLAYER");
    p.boots_id = 1;
    p.model_id = id;
    for (std::int32_t& v : p.physique) v = 7;
    return p;
}

std::vector<PlayerEntry> make_recipe_squad(std::uint32_t first_id, const std::u16string& team_tag) {
    struct Slot { PlayerClass c; int reg_pos; };
    using enum PlayerClass;
    // 180 cm players hold red-group positions, 185 cm players the others, so
    // that no 180 cm player shares a position with a 185 cm player.
    constexpr Slot kSlots[] = {
        {Regular180, 0}, {Regular180, 0}, {Regular180, 9}, {Regular180, 10}, {Regular180, 11},
        {Regular180, 12}, {Regular180, 12}, {Regular180, 11},
        {Regular185, 1}, {Regular185, 1}, {Regular185, 2}, {Regular185, 3}, {Regular185, 4},
        {Regular185, 5}, {Regular185, 5}, {Regular185, 6}, {Regular185, 7}, {Regular185, 8},
        {Silver, 12}, {Silver, 1}, {Silver, 5}, {Gold, 11}, {Gold, 4},
    };
    std::vector<PlayerEntry> squad;
    for (std::uint32_t i = 0; i < std::size(kSlots); ++i) {
        const std::u16string number = std::u16string(1, static_cast<char16_t>(u'A' + i));
        squad.push_back(make_class_player(first_id + i, kSlots[i].c, kSlots[i].reg_pos, team_tag + u" Player " + number));
    }
    return squad;
}

EditFixture demo_league(int generation) {
    EditFixture league;
    league.generation = generation;
    const char16_t* const kTeamNames[] = {u"Aurora FC", u"Borealis United", u"Cygnus Athletic", u"Draco Rovers",
                                          u"Eridanus City", u"Fornax Wanderers", u"Gemini Albion", u"Hydra Town"};
    for (std::uint32_t t = 0; t < 8; ++t) {
        const std::uint32_t first_id = 100000 + t * 100;
        std::vector<PlayerEntry> squad = make_recipe_squad(first_id, std::u16string(1, static_cast<char16_t>(u'A' + t)));
        if (t == 6) {  // deliberate breaks: a dribbling value off its class, a wrong form
            squad[9].drib = 90;
            squad[3].form = 5;
        }
        if (t == 7) squad[12].height = 190;  // a height that matches no class
        std::vector<std::uint32_t> ids;
        for (const PlayerEntry& p : squad) ids.push_back(p.player_id);
        TeamEntry team = make_team(1000 + t, kTeamNames[t], ids);
        team.team_abbr[0] = static_cast<char>('A' + t);
        team.team_abbr[1] = 'F';
        team.team_abbr[2] = 'C';
        team.captain_slot = 21;  // a gold medal
        // No man marking on any preset (255 in every entry): the PES16 check
        // reports any other value.
        for (auto* preset : {&team.man_marking_1, &team.man_marking_2, &team.man_marking_3}) {
            for (std::int32_t& marked : *preset) marked = 255;
        }
        team.color1_r = static_cast<std::uint8_t>(8 * t);
        team.color2_b = static_cast<std::uint8_t>(63 - 8 * t);
        team.manager_id = 500 + t;
        team.stadium_id = 20 + t;
        league.players.insert(league.players.end(), squad.begin(), squad.end());
        league.teams.push_back(team);
    }
    for (std::uint32_t k = 0; k < 4; ++k) {  // free agents
        league.players.push_back(make_class_player(190000 + k, PlayerClass::Regular185, 5, u"Free Agent " + std::u16string(1, static_cast<char16_t>(u'1' + k))));
    }
    return league;
}

EditFixture clean_demo_league(int generation) {
    EditFixture league = demo_league(generation);
    league.teams.resize(6);
    return league;
}

}  // namespace fe::fixtures
