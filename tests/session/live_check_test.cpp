// The session's live rule check after each kind of change: its marks are
// compared with a fresh report of every team (aatf::check_team), and only
// the teams a change can alter are checked again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "aatf/aatf_report.h"
#include "session/edit_session.h"
#include "tests/support/demo_league.h"
#include "tests/support/fixture_builder.h"
#include "tools/record_operations.h"

namespace fe {
namespace {

// The demo league: eight recipe teams of 23, teams 6 and 7 with deliberate breaks.
void put_demo_league(EditSession& session) {
    session.state() = fixtures::decoded_state(fixtures::demo_league(21));
    ASSERT_EQ(session.state().TeamCount, 8);
    session.recheck_all();
}

// Every team's live marks against a fresh report: the same error count, and
// a player marked exactly when the report has a message about him.
void expect_marks_match_reports(EditSession& session) {
    const EditorState& state = session.state();
    const LiveCheck& live = session.live_check();
    for (int team = 0; team < state.TeamCount; ++team) {
        SCOPED_TRACE(::testing::Message() << "team " << team);
        const std::optional<aatf::TeamReport> report = aatf::check_team(state, team);
        ASSERT_TRUE(report);
        EXPECT_EQ(live.team_errors(team), report->errors);
        for (std::size_t k = 0; k < report->players.size(); ++k) {
            const int player = state.Index.player_by_id(report->players[k].player_id);
            const bool has_message = std::ranges::any_of(
                report->messages, [k](const aatf::ReportMessage& m) { return m.player == int(k); });
            EXPECT_EQ(live.player_errors(team, player) > 0, has_message) << "player " << player;
        }
    }
}

int index_of(const EditorState& state, std::uint32_t id) { return state.Index.player_by_id(id); }

// A form commit as the editor notes it.
void commit_player(EditSession& session, int index, const auto& edit) {
    PlayerEntry& stored = session.state().Players[std::size_t(index)];
    PlayerEntry edited = stored;
    edit(edited);
    edited.modified = 1;
    session.note_player(index, stored, edited);
    stored = edited;
}

class LiveCheckTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(put_demo_league(session_)); }
    const LiveCheck& live() { return session_.live_check(); }
    EditSession session_;
};

TEST_F(LiveCheckTest, LoadChecksEveryTeam) {
    EXPECT_TRUE(live().checked_since_change().empty());  // nothing is checked before it is asked for
    expect_marks_match_reports(session_);
    EXPECT_EQ(live().checked_since_change().size(), 8u);
    for (int team = 0; team < 6; ++team) EXPECT_EQ(live().team_errors(team), 0) << team;
    EXPECT_GT(live().team_errors(6), 0);
    EXPECT_GT(live().team_errors(7), 0);
    // Team 7's player of slot 12 is 190 cm: he breaks a rule, his neighbour does not.
    EXPECT_GT(live().player_errors(7, index_of(session_.state(), 100712)), 0);
    EXPECT_EQ(live().player_errors(7, index_of(session_.state(), 100711)), 0);
    EXPECT_TRUE(live().lists(7, index_of(session_.state(), 100711)));
    EXPECT_FALSE(live().lists(6, index_of(session_.state(), 100711)));
}

// Each kind of change, then its undo and redo: the marks equal a fresh
// report, and only the touched teams were checked again.
TEST_F(LiveCheckTest, MarksFollowEveryKindOfChange) {
    EditorState& state = session_.state();
    const int aurora_player = index_of(state, 100003);
    const int cygnus_player = index_of(state, 100205);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<int> rechecked;
    };
    const std::vector<Case> cases = {
        {"a form commit breaking a rule", [&] { commit_player(session_, aurora_player, [](PlayerEntry& p) { p.height = 199; }); }, {0}},
        {"a form commit mending it", [&] { commit_player(session_, aurora_player, [](PlayerEntry& p) { p.height = 180; }); }, {0}},
        {"a command over a team",
         [&] {
             session_.run_command(cygnus_player, [&](EditorState& s) {
                 for (int p : {cygnus_player, cygnus_player + 1}) s.player_for_edit(p).form = 1;
                 return true;
             });
         },
         {2}},
        {"a team record (squad slots exchanged between two teams)",
         [&] {
             session_.run_command(-1, [](EditorState& s) {
                 std::swap(s.team_for_edit(3).squad_ids[0], s.team_for_edit(7).squad_ids[12]);
                 s.Index.rebuild(s.Players, s.Teams);
                 return true;
             });
         },
         {3, 7}},
        {"a tool of the Team menu", [&] { session_.run_command(0, [](EditorState& s) { return set_fpc_invisibility(s, 5, 0); }); }, {5}},
    };
    expect_marks_match_reports(session_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        expect_marks_match_reports(session_);
        EXPECT_EQ(live().checked_since_change(), c.rechecked);
    }
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(::testing::Message() << "undo " << n);
        ASSERT_TRUE(session_.undo());
        expect_marks_match_reports(session_);
    }
    EXPECT_GT(live().team_errors(6), 0);
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(::testing::Message() << "redo " << n);
        ASSERT_TRUE(session_.redo());
        expect_marks_match_reports(session_);
    }
}

// A player listed in a second team's squad (a national team's): a change to
// him re-checks that team too, though his own team_index names the first.
TEST_F(LiveCheckTest, APlayerInTwoSquadsRechecksBoth) {
    EditorState& state = session_.state();
    const int player = index_of(state, 100001);
    state.Teams[4].squad_ids[22] = 100001;  // the second listing, in place of his last player
    state.Index.rebuild(state.Players, state.Teams);
    session_.recheck_all();
    expect_marks_match_reports(session_);
    ASSERT_EQ(state.Players[std::size_t(player)].team_index, 0);
    commit_player(session_, player, [](PlayerEntry& p) { p.height = 199; });
    expect_marks_match_reports(session_);
    EXPECT_EQ(live().checked_since_change(), (std::vector<int>{0, 4}));
    EXPECT_GT(live().player_errors(4, player), 0);
    EXPECT_GT(live().player_errors(0, player), 0);
}

}  // namespace
}  // namespace fe
