// The editing session over a real loaded file: undo steps gathered from the
// operations' reports, the saved point, and the saved bytes after undo.
#include <gtest/gtest.h>

#include <iterator>

#include "model/text.h"
#include "session/edit_session.h"
#include "tests/support/crypter_test.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/folder_contents.h"
#include "tests/tools/tool_state.h"
#include "tools/record_operations.h"
#include "tools/team_stat_update.h"

namespace fe {
namespace {

using fixtures::bytes_of;
using fixtures::make_player;
using fixtures::make_team;
using Bytes = std::vector<std::uint8_t>;

class EditSessionTest : public fixtures::CrypterTest {
protected:
    // Two teams of two and a free agent, in a payload whose unused bytes
    // (also those after each name's terminator) are not zero.
    void write_league(int generation) {
        fixtures::EditFixture league;
        league.generation = generation;
        league.players = {make_player(1, u"Ann"), make_player(2, u"Bo"), make_player(3, u"Cy"),
                          make_player(4, u"Di"), make_player(5, u"Ed")};
        league.teams = {make_team(10, u"Aurora", {1, 2}), make_team(11, u"Borealis", {3, 4})};
        const Bytes image = fixtures::encrypt_payload(*crypter_, generation, fixtures::build_payload(league, 77));
        ASSERT_FALSE(image.empty());
        fixtures::put_file(original_, image);
    }
    void TearDown() override {
        if (session_.file_loaded()) release_file(session_.state(), *crypter_);
    }

    // A form commit as the editor stores it: a copy of the record, changed
    // and marked, noted as one step.
    void rename_player(int index, const std::u16string& name) {
        PlayerEntry& stored = session_.state().Players[std::size_t(index)];
        PlayerEntry edited = stored;
        store_text16(edited.name, std::size(edited.name), name);
        mark_player_edit(edited, stored);
        session_.note_player(index, stored, edited);
        stored = edited;
    }
    Bytes saved() {
        EXPECT_TRUE(session_.save(*crypter_, saved_).saved);
        return bytes_of(saved_);
    }

    EditSession session_;
    std::filesystem::path original_ = folder_ / "EDIT";
    std::filesystem::path saved_ = folder_ / "SAVED";
};

// Edits of every kind, all undone: the saved file is the loaded one byte for
// byte, also when a save came between (then the undone records are written
// again and must be written with the bytes they were loaded with).
TEST_F(EditSessionTest, UndoingEveryStepSavesTheLoadedBytes) {
    for (int generation : {16, 19, 21}) {
        for (bool save_between : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "PES" << generation << (save_between ? ", saved between" : ""));
            ASSERT_NO_FATAL_FAILURE(write_league(generation));
            ASSERT_EQ(session_.load(*crypter_, generation, original_), 0);
            rename_player(0, u"Annabel Longername");
            session_.run_command(0, [](EditorState& state) { return set_edited_flag(state, 0, 0); });
            session_.run_command(0, [](EditorState& state) { return set_fpc_invisibility(state, 1, 0); });
            session_.run_command(0, [](EditorState& state) { return fix_database(state); });
            session_.run_command(0, [](EditorState& state) { return exchange_players(state, 2, 3); });
            if (save_between) saved();
            while (session_.undo()) {
            }
            EXPECT_EQ(saved(), bytes_of(original_));
            release_file(session_.state(), *crypter_);
        }
    }
}

}  // namespace
}  // namespace fe

namespace fe {
namespace {

// The session over records built in memory (no file: the saved point and
// the steps do not need one).
class SessionSteps : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<PlayerEntry> players;
        for (std::uint32_t id = 1; id <= 6; ++id) players.push_back(make_player(id, u"P" + std::u16string(1, char16_t(u'0' + id))));
        session_.state() = testing::make_state(21, players, {make_team(10, u"A", {1, 2, 3}), make_team(11, u"B", {4, 5})});
        session_.file_loaded_as("EDIT");
    }
    EditSession session_;
};

// A command's step holds the records it wrote and no other, and names the
// teams whose check it can change.
TEST_F(SessionSteps, ACommandStepHoldsOnlyTheRecordsItWrote) {
    EXPECT_EQ(session_.run_command(3, [](EditorState& state) { return set_edited_flag(state, 1, 0); }), 2);
    const HistoryStep* step = session_.last_step();
    ASSERT_NE(step, nullptr);
    ASSERT_EQ(step->players.size(), 2u);
    EXPECT_EQ(step->players[0].index, 3);
    EXPECT_EQ(step->players[1].index, 4);
    EXPECT_EQ(step->players[0].before.edited_flag, 0);
    EXPECT_EQ(step->players[0].after.edited_flag, 1);
    EXPECT_TRUE(step->teams.empty());
    EXPECT_EQ(step->touched_teams(), std::vector<int>{1});
    EXPECT_EQ(step->focus_player, 3);
    EXPECT_EQ(session_.state().Changes, nullptr);  // no log outlives its step

    // The captain is a team record; a step that changes nothing is none.
    session_.run_command(1, [](EditorState& state) { return set_captain(state, 1); });
    ASSERT_EQ(session_.history().size(), 2u);
    EXPECT_EQ(session_.last_step()->teams.size(), 1u);
    EXPECT_EQ(session_.last_step()->touched_teams(), std::vector<int>{0});
    session_.run_command(1, [](EditorState& state) { return set_captain(state, 1); });
    EXPECT_EQ(session_.history().size(), 2u);
}

// Undo back to the saved point answers "no unsaved changes"; a save moves
// the point; a load empties the history and starts at the point.
TEST_F(SessionSteps, TheSavedPointFollowsUndoRedoAndSaves) {
    EXPECT_FALSE(session_.has_unsaved_changes());
    session_.run_command(0, [](EditorState& state) { return set_edited_flag(state, 0, 0); });
    EXPECT_TRUE(session_.has_unsaved_changes());
    session_.undo();
    EXPECT_FALSE(session_.has_unsaved_changes());
    session_.redo();
    EXPECT_TRUE(session_.has_unsaved_changes());

    session_.file_saved_as("EDIT");
    EXPECT_FALSE(session_.has_unsaved_changes());
    session_.undo();
    EXPECT_TRUE(session_.has_unsaved_changes());  // the saved file holds the flags
    session_.redo();
    EXPECT_FALSE(session_.has_unsaved_changes());

    // A new step after an undo past the saved point: that point is gone.
    session_.undo();
    session_.run_command(0, [](EditorState& state) { return clear_visual_flags(state, 1, 0); });
    session_.run_command(0, [](EditorState& state) { return set_edited_flag(state, 1, 0); });
    session_.undo();
    EXPECT_TRUE(session_.has_unsaved_changes());

    session_.file_loaded_as("OTHER");
    EXPECT_FALSE(session_.has_unsaved_changes());
    EXPECT_FALSE(session_.can_undo());
    EXPECT_EQ(session_.file_name(), std::filesystem::path("OTHER"));
}

// A commit after a command completes the command's step (the command left
// the shown player's part in the form); noted changes inside a command
// keep their first state; nested steps are one.
TEST_F(SessionSteps, StepsNestAndACommitCanCompleteTheLastCommand) {
    session_.run_command(0, [](EditorState& state) { return set_edited_flag(state, 0, 1); });
    session_.join_next_commit();
    PlayerEntry& shown = session_.state().Players[0];
    const PlayerEntry before = shown;
    shown.edited_flag = 1;
    session_.begin_step(StepKind::FormCommit, 0);
    session_.note_player(0, before, shown);
    session_.end_step();
    ASSERT_EQ(session_.history().size(), 1u);
    EXPECT_EQ(session_.last_step()->players.size(), 3u);

    session_.begin_step(StepKind::Noted, 5);
    PlayerEntry& free = session_.state().Players[5];
    const PlayerEntry free_before = free;
    free.atk = 11;
    session_.note_player(5, free_before, free);
    session_.run_command(5, [](EditorState& state) {
        state.player_for_edit(5).atk = 12;
        return 0;
    });
    EXPECT_EQ(session_.open_steps(), 1);
    session_.end_step();
    ASSERT_EQ(session_.history().size(), 2u);
    ASSERT_EQ(session_.last_step()->players.size(), 1u);
    EXPECT_EQ(session_.last_step()->players[0].before.atk, free_before.atk);
    EXPECT_EQ(session_.last_step()->players[0].after.atk, 12);
    session_.undo();
    EXPECT_EQ(session_.state().Players[5].atk, free_before.atk);
}

// The targets of a team are its members in squad order.
TEST_F(SessionSteps, ATeamTargetIsItsMembers) {
    const Targets team = Targets::team_of(session_.state(), 0);
    EXPECT_EQ(team.kind, Targets::Kind::Team);
    EXPECT_EQ(team.players, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Targets::team_of(session_.state(), 7).empty());
    session_.set_targets(Targets::selection({4, 1}));
    EXPECT_EQ(session_.targets().players, (std::vector<int>{4, 1}));
}

}  // namespace
}  // namespace fe

#include "tests/support/demo_league.h"
#include "tools/squad_file.h"

namespace fe {
namespace {

// The records that differ between two states: an oracle apart from the
// operations' own reports.
std::pair<std::vector<int>, std::vector<int>> differing(const EditorState& a, const EditorState& b) {
    std::pair<std::vector<int>, std::vector<int>> out;
    for (std::size_t i = 0; i < a.Players.size(); ++i) {
        if (!same_record(a.Players[i], b.Players[i])) out.first.push_back(int(i));
    }
    for (std::size_t i = 0; i < a.Teams.size(); ++i) {
        if (!same_record(a.Teams[i], b.Teams[i])) out.second.push_back(int(i));
    }
    return out;
}

// Each operation's step holds exactly the records that differ afterwards,
// before and after as they were: what the step does not hold, undo could
// not put back.
TEST(SessionOperations, EveryOperationsStepIsTheDifferenceItMade) {
    using Operation = std::function<void(EditorState&)>;
    struct Case {
        const char* what;
        Operation run;
    };
    fixtures::EditFixture league = fixtures::demo_league(21);
    league.teams[0].squad_ids[23] = league.players.back().player_id;  // a free agent: 24 for the trim
    EditorState sample = testing::make_state(21, league.players, league.teams);
    const std::vector<std::uint8_t> squad = build_squad_file(sample, 2);
    const Case cases[] = {
        {"clear visual flags", [](EditorState& s) { clear_visual_flags(s, 0, 0); }},
        {"set edited flag", [](EditorState& s) { set_edited_flag(s, 1, s.Players[23].player_id); }},
        {"FPC on", [](EditorState& s) { set_fpc_invisibility(s, 0, 0); }},
        {"FPC on and off", [](EditorState& s) { set_fpc_invisibility(s, 0, 0); remove_fpc_invisibility(s, 0, 0); }},
        {"fix database", [](EditorState& s) { fix_database(s); }},
        {"copy gameplay", [](EditorState& s) { copy_gameplay(s, s.Players[0].player_id, s.Players[30].player_id); }},
        {"swap gameplay", [](EditorState& s) { swap_gameplay(s, s.Players[0].player_id, s.Players[30].player_id); }},
        {"boots and gloves", [](EditorState& s) {
             set_boot_glove_ids(s, {s.Players[0].player_id / 100, BootChoice::Incremental, 500, GloveChoice::LikeBoots, 0});
         }},
        {"trim squad", [](EditorState& s) { trim_squad(s, 0); }},
        {"captain", [](EditorState& s) { set_captain(s, 5); }},
        {"exchange", [](EditorState& s) { exchange_players(s, 1, 2); }},
        {"team stat update", [](EditorState& s) { update_team_stats(s, 0); }},
        {"squad import", [&squad](EditorState& s) { import_squad_file(s, 0, squad, true, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditSession session;
        EditorState& state = session.state();
        state = testing::make_state(21, league.players, league.teams);
        // Visual flags and copies for the fix and the flag clearing to find.
        state.Players[3].edited_face = 1;
        state.Players[40].model_id = 7;
        const EditorState before = state;
        session.run_command(0, [&](EditorState& s) {
            c.run(s);
            return 0;
        });
        const auto [players, teams] = differing(before, state);
        ASSERT_FALSE(players.empty() && teams.empty()) << "the case changes nothing";
        const HistoryStep* step = session.last_step();
        ASSERT_NE(step, nullptr);
        std::vector<int> stepped_players, stepped_teams;
        for (const auto& change : step->players) {
            stepped_players.push_back(change.index);
            EXPECT_TRUE(same_record(change.before, before.Players[std::size_t(change.index)]));
            EXPECT_TRUE(same_record(change.after, state.Players[std::size_t(change.index)]));
        }
        for (const auto& change : step->teams) stepped_teams.push_back(change.index);
        std::ranges::sort(stepped_players);
        std::ranges::sort(stepped_teams);
        EXPECT_EQ(stepped_players, players);
        EXPECT_EQ(stepped_teams, teams);
        session.undo();
        EXPECT_EQ(differing(before, state), (std::pair<std::vector<int>, std::vector<int>>{}));
    }
}

}  // namespace
}  // namespace fe
