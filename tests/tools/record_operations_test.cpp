/*
 * Runs the operations that change player and team records in place, on small states built for each
 * test. The operations come in two kinds: some take player IDs and look the records up, others
 * take indices into Players or Teams. Nearly all the tests watch the modified flags as closely as
 * the values, since an operation must mark the records it changed and no others. Operations that
 * move players in or out of squads must also keep the index and each player's team_index in step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/text.h"
#include "tests/tools/tool_state.h"
#include "tools/record_operations.h"

namespace fe {
namespace {

using fixtures::make_player;
using fixtures::make_team;
using testing::modified_players;
using testing::name_of;

TEST(CopyAndSwapStats, MoveOnlyTheGameplayGroup) {
    PlayerEntry a = make_player(1, u"A");
    a.atk = 90;
    a.skills[3] = 1;
    a.boots_id = 5;
    PlayerEntry b = make_player(2, u"B");
    b.atk = 50;
    b.boots_id = 6;
    EditorState state = testing::make_state(21, {a, b}, {make_team(1, u"T", {1, 2})});

    // The arguments are player IDs, source first and target second.
    ASSERT_TRUE(copy_gameplay(state, 1, 2));
    EXPECT_EQ(state.Players[1].atk, 90);
    EXPECT_EQ(state.Players[1].skills[3], 1);
    // Boots are not part of the gameplay group, so player 2 keeps its own. The same goes for the
    // name and the ID checked below.
    EXPECT_EQ(state.Players[1].boots_id, 6);
    EXPECT_EQ(state.Players[1].name[0], u'B');
    EXPECT_EQ(state.Players[1].player_id, 2u);
    // Only the target is marked, as the source was merely read.
    EXPECT_EQ(modified_players(state), (std::vector<int>{1}));

    // After the copy both players have atk 90. One has to differ, or the swap could not be seen.
    state.Players[1].atk = 60;
    ASSERT_TRUE(swap_gameplay(state, 1, 2));
    EXPECT_EQ(state.Players[0].atk, 60);
    EXPECT_EQ(state.Players[1].atk, 90);
    EXPECT_EQ(state.Players[0].name[0], u'A');
    EXPECT_EQ(modified_players(state), (std::vector<int>{0, 1}));
}

TEST(CopyAndSwapStats, AnUnknownIdChangesNothing) {
    EditorState state = testing::make_state(21, {make_player(1, u"A")}, {make_team(1, u"T", {1})});
    // Either ID being unknown is enough to refuse, and the player that does exist must stay
    // unmarked.
    EXPECT_FALSE(copy_gameplay(state, 1, 9));
    EXPECT_FALSE(copy_gameplay(state, 9, 1));
    EXPECT_FALSE(swap_gameplay(state, 9, 1));
    EXPECT_TRUE(modified_players(state).empty());
}

// The flags every editing path sets, the form's commit and fedit's patches alike.
TEST(EditFlags, FollowWhatTheEditChanged) {
    // Each row names an edit, a function that makes it, and the flag it should leave. The flag
    // depends on which field changed, so a rename counts and an ability does not.
    const struct {
        const char* edit;
        void (*change)(PlayerEntry&);
        std::uint8_t edited_flag;
    } player_cases[] = {
        {"name", [](PlayerEntry& p) { p.name[0] = u'Z'; }, 1},
        {"ability", [](PlayerEntry& p) { p.atk = 77; }, 0},
        {"nothing", [](PlayerEntry&) {}, 0},
    };
    for (const auto& c : player_cases) {
        SCOPED_TRACE(c.edit);
        const PlayerEntry stored = make_player(1, u"Ann");
        PlayerEntry edited = stored;
        c.change(edited);
        // Takes the edited record first and the stored one second; the difference between the two
        // decides edited_flag.
        mark_player_edit(edited, stored);
        // modified is set even in the "nothing" row. The function does not check whether there was
        // a change, so a caller that wants only changed records marked must compare them first.
        EXPECT_EQ(edited.modified, 1);
        EXPECT_EQ(edited.edited_flag, c.edited_flag);
    }

    // Teams have two flags that work independently: a name or abbreviation raises team_flag, and a
    // stadium raises stadium_flag. A colour raises neither and leaves just modified.
    const struct {
        const char* edit;
        void (*change)(TeamEntry&);
        std::uint8_t team_flag, stadium_flag;
    } team_cases[] = {
        {"name", [](TeamEntry& t) { t.team_name[0] = u'Z'; }, 1, 0},
        {"abbreviation", [](TeamEntry& t) { t.team_abbr[0] = 'Z'; }, 1, 0},
        {"stadium", [](TeamEntry& t) { t.stadium_id = 42; }, 0, 1},
        {"colour", [](TeamEntry& t) { t.color1_r = 200; }, 0, 0},
    };
    for (const auto& c : team_cases) {
        SCOPED_TRACE(c.edit);
        const TeamEntry stored = make_team(1, u"Reds", {1});
        TeamEntry edited = stored;
        c.change(edited);
        mark_team_edit(edited, stored);
        EXPECT_EQ(edited.modified, 1);
        EXPECT_EQ(edited.team_flag, c.team_flag);
        EXPECT_EQ(edited.stadium_flag, c.stadium_flag);
    }
}

TEST(BootGloveIds, NumberTheTeamsPlayersWhereverTheyLie) {
    // 1202 lies after 1203, 1205 is missing, 1299 is no player of the rule.
    std::vector<PlayerEntry> players;
    for (std::uint32_t id : {1201u, 1203u, 1202u, 1204u, 1206u, 1299u}) players.push_back(make_player(id, u"P"));
    // Index 3 is player 1204, the fourth of the team, and 30 + 3 = 33.
    players[3].boots_id = 33;  // already what the rule gives
    players[3].gloves_id = 33;
    EditorState state = testing::make_state(17, players, {});

    // Team 12 owns the IDs that start at 1201. Boots count up from 30, and the gloves take the
    // same numbers, so the last member is not used by this choice.
    BootGloveRequest request{12, BootChoice::Incremental, 30, GloveChoice::LikeBoots, 0};
    // The result lists indices in order of player ID, not of position: 1201, 1202, 1203, 1204 and
    // 1206. Player 1204 is included although it already had its values.
    EXPECT_EQ(set_boot_glove_ids(state, request), (std::vector<int>{0, 2, 1, 3, 4}));
    // The number comes from the player ID, not from a running count. 1206 gets 30 + 5 = 35, and 34
    // stays unused for the missing 1205. Player 1299 keeps 0.
    const std::uint32_t boots[] = {30, 32, 31, 33, 35, 0};
    for (std::size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(state.Players[i].boots_id, boots[i]) << i;
        EXPECT_EQ(state.Players[i].gloves_id, boots[i]) << i;
    }
    // Index 3 is missing here because its values were right already. The returned list tells who
    // the rule covers, the modified flags tell who changed.
    EXPECT_EQ(modified_players(state), (std::vector<int>{0, 1, 2, 4}));

    // The boots number in this request is ignored because the choice is Unchanged, and every
    // player covered gets gloves 7.
    request = {12, BootChoice::Unchanged, 0, GloveChoice::SameId, 7};
    set_boot_glove_ids(state, request);
    EXPECT_EQ(state.Players[3].gloves_id, 7u);
    EXPECT_EQ(state.Players[3].boots_id, 33u);
}

// A shown player (1), a goalkeeper (2) and an outfield team-mate (3) behind a
// gap, and a player of another team (4).
EditorState fpc_team(int generation) {
    std::vector<PlayerEntry> players;
    for (std::uint32_t id = 1; id <= 4; ++id) {
        PlayerEntry p = make_player(id, u"P");
        // The keeper is told apart by reg_pos 0, and the other fields start at values that setting
        // FPC has to change in at least one generation. The exception is undershorts, which must
        // stay as it is.
        p.reg_pos = id == 2 ? 0 : 5;
        p.shirttail = 1;
        p.sleeves = 0;
        p.sock_length = 1;
        p.wrist_taping = 2;
        p.ankle_taping = 1;
        p.inners = 1;
        p.undershorts = 1;
        p.skin_color = 2;
        p.boots_id = 12;
        p.gloves_id = 5;
        p.edited_face = p.edited_physique = 1;
        players.push_back(p);
    }
    // The 0 leaves slot 2 empty, so an operation that stopped at the first empty slot would miss
    // player 3.
    return testing::make_state(generation, players, {make_team(1, u"T", {1, 2, 0, 3}), make_team(2, u"U", {4})});
}

// Up to 17 the skin colour becomes 7 and a keeper's sleeves 1; from 18 the skin is left alone and
// the keeper gets 2 like everyone else. Boots and gloves IDs are set in 16 to 18, with other
// numbers in 16, and are left at 12 and 5 from 19 on. Only 18 sets the gloves flag.
TEST(TeamOperations, SetFpcInvisibilityFollowsTheGeneration) {
    const struct {
        int generation;
        std::uint8_t keeper_sleeves, skin;
        std::uint32_t boots, gloves;
        std::uint8_t gloves_flag;
    } cases[] = {
        {16, 1, 7, 55, 11, 0}, {17, 1, 7, 38, 12, 0}, {18, 2, 2, 38, 12, 1}, {19, 2, 2, 12, 5, 0}, {21, 2, 2, 12, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generation);
        EditorState state = fpc_team(c.generation);
        // The arguments are a team index and the ID of a player to leave out. The squad has three
        // players, so two are changed.
        EXPECT_EQ(set_fpc_invisibility(state, 0, 1), 2);
        const PlayerEntry& keeper = state.Players[1];
        const PlayerEntry& outfield = state.Players[2];
        EXPECT_EQ(keeper.sleeves, c.keeper_sleeves);
        EXPECT_EQ(outfield.sleeves, 2);
        for (const PlayerEntry* p : {&keeper, &outfield}) {
            EXPECT_EQ(p->shirttail, 0);
            EXPECT_EQ(p->skin_color, c.skin);
            EXPECT_EQ(p->boots_id, c.boots);
            EXPECT_EQ(p->gloves_id, c.gloves);
            EXPECT_EQ(p->sock_length, 2);
            EXPECT_EQ(p->wrist_taping, 0);
            EXPECT_EQ(p->ankle_taping, 0);
            EXPECT_EQ(p->inners, 0);
            EXPECT_EQ(p->undershorts, 1);
            EXPECT_EQ(p->gloves, c.gloves_flag);
        }
    }
}

TEST(TeamOperations, RemoveFpcInvisibilityUndoesOnlyTheFpcValues) {
    EditorState state = fpc_team(17);
    // Set first so that there are FPC values to remove. In this generation those are boots 38 and
    // gloves 12.
    set_fpc_invisibility(state, 0, 1);
    state.Players[2].gloves_id = 99;  // a gloves ID of the user's own stays
    EXPECT_EQ(remove_fpc_invisibility(state, 0, 1), 2);
    EXPECT_EQ(state.Players[1].sleeves, 1);  // a keeper's short sleeves stay short
    // Removing does not bring back the old values, as nothing remembers them. The outfield player
    // began with sleeves 0 and socks 1, and ends with 1 and 0.
    EXPECT_EQ(state.Players[2].sleeves, 1);
    EXPECT_EQ(state.Players[2].shirttail, 1);
    EXPECT_EQ(state.Players[2].sock_length, 0);
    EXPECT_EQ(state.Players[2].boots_id, 0u);
    EXPECT_EQ(state.Players[1].gloves_id, 0u);
    // Gloves are reset only where they still hold the FPC value. The keeper's 12 becomes 0, and
    // the 99 stays.
    EXPECT_EQ(state.Players[2].gloves_id, 99u);

    EditorState pes17 = fpc_team(17);  // boots 12 equals the gloves value, not the boots value
    remove_fpc_invisibility(pes17, 0, 1);
    EXPECT_EQ(pes17.Players[2].boots_id, 12u);
}

// One operation with the player indices it should change. The list serves twice, as the expected
// modified records and, by its length, as the expected return value.
struct Operation {
    const char* name;
    std::function<int(EditorState&)> run;
    std::vector<int> changed;  // player indices
};

TEST(TeamOperations, MarkExactlyTheRecordsTheyChangeAndNothingMoreTheSecondTime) {
    const Operation operations[] = {
        {"clear visual flags", [](EditorState& s) { return clear_visual_flags(s, 0, 1); }, {1}},
        {"set edited flag", [](EditorState& s) { return set_edited_flag(s, 0, 1); }, {1}},
        {"set FPC", [](EditorState& s) { return set_fpc_invisibility(s, 0, 1); }, {1, 2}},
        {"remove FPC", [](EditorState& s) { return remove_fpc_invisibility(s, 0, 0); }, {}},
        {"whole squad", [](EditorState& s) { return clear_visual_flags(s, 0, 0); }, {0, 1}},
        {"fix database", [](EditorState& s) { return fix_database(s); }, {0, 1, 2, 3}},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        // Each operation gets a fresh team, so marks left by one cannot hide a mistake in the
        // next. Passing 0 as the player to leave out means the whole squad, which is why "whole
        // squad" also changes index 0.
        EditorState state = fpc_team(18);
        // Player 3 already has what the flag operations set.
        state.Players[2].edited_flag = 1;
        state.Players[2].edited_face = state.Players[2].edited_physique = 0;
        EXPECT_EQ(op.run(state), static_cast<int>(op.changed.size()));
        EXPECT_EQ(modified_players(state), op.changed);
        // The second run finds everything in place and must report 0. The marks from the first run
        // are still there.
        EXPECT_EQ(op.run(state), 0);
        EXPECT_EQ(modified_players(state), op.changed);
    }
}

// Player 5 is tried with each kind of model ID. An original always ends with its own ID as model.
// A copy whose model is 0 or its own ID points to nobody else and becomes an original, while a
// copy of 8 is left as it is.
TEST(FixDatabase, RepairsModelIdsOfOriginalsAndOrphanedCopies) {
    const struct {
        std::uint8_t is_copy;
        std::uint32_t model_id;
        std::uint8_t expected_copy;
        std::uint32_t expected_model;
    } cases[] = {
        {0, 0, 0, 5}, {0, 8, 0, 5}, {0, 5, 0, 5}, {1, 0, 0, 5}, {1, 5, 0, 5}, {1, 8, 1, 8},
    };
    for (const auto& c : cases) {
        PlayerEntry p = make_player(5, u"P");
        p.is_copy = c.is_copy;
        // Set so that the check below can show that the repair leaves this flag alone, even when
        // it clears is_copy.
        p.copy_flag_3 = 1;
        p.model_id = c.model_id;
        EditorState state = testing::make_state(20, {p}, {});
        fix_database(state);
        EXPECT_EQ(state.Players[0].is_copy, c.expected_copy) << int(c.is_copy) << "/" << c.model_id;
        EXPECT_EQ(state.Players[0].model_id, c.expected_model) << int(c.is_copy) << "/" << c.model_id;
        EXPECT_EQ(state.Players[0].copy_flag_3, 1);
        // The record is marked exactly when one of the two values had to change, so the rows {0,
        // 5} and {1, 8} stay unmarked.
        EXPECT_EQ(state.Players[0].modified, c.expected_model != c.model_id || c.expected_copy != c.is_copy);
    }
}

TEST(SquadTrim, KeepsTheFirst23AndKeepsLookUpsRight) {
    std::vector<PlayerEntry> players;
    std::vector<std::uint32_t> squad;
    for (std::uint32_t id = 1; id <= 30; ++id) {
        players.push_back(make_player(id, u"P"));
        squad.push_back(id);
    }
    // The squad holds players 1 to 30, and player 24 is also in the second team. While the first
    // team still lists that player, the second place is hidden from the look-ups.
    TeamEntry big = make_team(1, u"Big", squad);
    // A captain in a slot that the trim will empty, to show that captain_slot is not adjusted.
    big.captain_slot = 25;
    EditorState state = testing::make_state(21, players, {big, make_team(2, u"Other", {24})});

    ASSERT_TRUE(trim_squad(state, 0));
    const TeamEntry& team = state.Teams[0];
    // Slots 0 to 22 are kept. From slot 23 on the IDs become 0, while the shirt numbers,
    // captain_slot and squad_size keep their values.
    EXPECT_EQ(team.squad_ids[22], 23u);
    EXPECT_EQ(team.squad_ids[23], 0u);
    EXPECT_EQ(team.squad_ids[29], 0u);
    EXPECT_EQ(team.shirt_numbers[29], 30);
    EXPECT_EQ(team.captain_slot, 25);
    EXPECT_EQ(team.squad_size, 30);
    EXPECT_EQ(team.modified, 1);
    EXPECT_EQ(state.Index.squad_place(30).team_index, -1);
    EXPECT_EQ(state.Index.squad_place(24).team_index, 1);  // now found in the other team
    EXPECT_EQ(state.Players[23].team_index, 1);
    // Player 30 is in no other squad, so the team index becomes -1.
    EXPECT_EQ(state.Players[29].team_index, -1);
    EXPECT_EQ(state.Index.squad_place(23).slot, 22);
    // Squad membership is stored in the team. The players' team_index follows it, but that does
    // not mark their records as edited.
    EXPECT_TRUE(modified_players(state).empty());

    state.Teams[0].modified = 0;
    // With nothing beyond slot 22 there is nothing to trim, so the call returns false and leaves
    // the flag down. A team index that does not exist gives false too.
    EXPECT_FALSE(trim_squad(state, 0));
    EXPECT_EQ(state.Teams[0].modified, 0);
    EXPECT_FALSE(trim_squad(state, 5));
}

// Ann (slot 0) and Bea (slot 2) of team 1, Cid of team 2, Dan and Eve in no squad.
EditorState squad_list() {
    PlayerEntry ann = make_player(1, u"Ann");
    ann.atk = 90;
    ann.boots_id = 5;
    ann.model_id = 101;
    PlayerEntry bea = make_player(2, u"Bea");
    bea.atk = 60;
    bea.height = 172;
    bea.boots_id = 6;
    bea.model_id = 102;
    // The empty slot 1 makes Bea's slot (2) differ from her player index (1), so a test can notice
    // when the two are mixed up.
    return testing::make_state(21, {ann, bea, make_player(3, u"Cid"), make_player(4, u"Dan"), make_player(5, u"Eve")},
                               {make_team(1, u"T", {1, 0, 2}), make_team(2, u"U", {3})});
}

TEST(SquadOrder, ExchangingMovesTheDataButNotTheIds) {
    EditorState state = squad_list();
    // These arguments are player indices, unlike the IDs that swap_gameplay takes.
    ASSERT_TRUE(exchange_players(state, 0, 1));
    // Name, abilities, height and boots change places, while model_id, player_id and squad_slot
    // stay with the record. Because the IDs stay put, the squad list needs no change and still
    // reads 1, 0, 2.
    const struct {
        std::u16string name;
        int atk, height;
        std::uint32_t boots_id, model_id, player_id;
        int squad_slot;
    } expected[] = {
        {u"Bea", 60, 172, 6, 101, 1, 0},
        {u"Ann", 90, 180, 5, 102, 2, 2},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const PlayerEntry& player = state.Players[i];
        EXPECT_EQ(name_of(player), expected[i].name);
        EXPECT_EQ(player.atk, expected[i].atk);
        EXPECT_EQ(player.height, expected[i].height);
        EXPECT_EQ(player.boots_id, expected[i].boots_id);
        EXPECT_EQ(player.model_id, expected[i].model_id);
        EXPECT_EQ(player.player_id, expected[i].player_id);
        EXPECT_EQ(player.squad_slot, expected[i].squad_slot);
    }
    EXPECT_EQ(modified_players(state), (std::vector<int>{0, 1}));
    EXPECT_EQ(state.Teams[0].squad_ids[0], 1u);
    EXPECT_EQ(state.Teams[0].squad_ids[2], 2u);
}

TEST(SquadOrder, OnlyTwoPlayersOfOneTeamExchange) {
    const struct {
        int a, b;
        bool exchanged;
    } cases[] = {
        {0, 2, false},  // another team
        {2, 3, false},  // a team's player and one of no squad
        {0, 0, false},  // the player itself
        {0, 5, false},  // no such record
        {-1, 0, false},
        {3, 4, true},   // two players of no squad
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.b);
        EditorState state = squad_list();
        // The check and the operation are given the same pairs and must agree, so a caller can
        // rely on the check to tell whether an exchange will happen.
        EXPECT_EQ(can_exchange_players(state, c.a, c.b), c.exchanged);
        EXPECT_EQ(exchange_players(state, c.a, c.b), c.exchanged);
        // A refused exchange must leave both records unmarked and unchanged, not just return
        // false.
        EXPECT_EQ(modified_players(state), c.exchanged ? (std::vector<int>{3, 4}) : std::vector<int>{});
        EXPECT_EQ(name_of(state.Players[3]), c.exchanged ? u"Eve" : u"Dan");
    }
}

TEST(Captain, TakesThePlayersSlotOnce) {
    EditorState state = squad_list();
    // Takes a player index and finds the team and slot itself. Index 1 is Bea in slot 2, so
    // captain_slot becomes 2.
    ASSERT_TRUE(set_captain(state, 1));
    EXPECT_EQ(state.Teams[0].captain_slot, 2);
    EXPECT_EQ(state.Teams[0].modified, 1);

    // Cleared so that a refused call that still marked the team would be noticed.
    state.Teams[0].modified = 0;
    EXPECT_FALSE(set_captain(state, 1));  // captain already
    EXPECT_FALSE(set_captain(state, 2));  // Cid, slot 0 of team 2, whose captain_slot is 0
    EXPECT_FALSE(set_captain(state, 3));  // in no squad
    EXPECT_FALSE(set_captain(state, 9));  // no such record
    EXPECT_EQ(state.Teams[0].captain_slot, 2);
    EXPECT_EQ(state.Teams[0].modified, 0);
    EXPECT_EQ(state.Teams[1].modified, 0);
    // The captain is stored in the team, so no player record is marked by any of these calls.
    EXPECT_TRUE(modified_players(state).empty());
}

}  // namespace
}  // namespace fe
