// Edits of several players at once: each record gets what the form and its
// commit would give that player alone, only changed records are written, and
// in a session the whole selection is one undo step.
#include <gtest/gtest.h>

#include "model/text.h"
#include "session/edit_session.h"
#include "tests/tools/tool_state.h"
#include "tools/bulk_edit.h"

namespace fe {
namespace {

using fixtures::make_player;
using fixtures::make_team;
using testing::modified_players;
using testing::name_of;

// Starts from the shared fixture player and overrides the fields the tests read. An atk of 70 in
// each record makes it easy to tell a touched player from an untouched one.
PlayerEntry player_with(std::uint32_t id, const std::u16string& name, std::uint8_t height) {
    PlayerEntry player = make_player(id, name);
    player.height = height;
    player.atk = 70;
    player.reg_pos = 12;  // centre forward
    return player;
}

// The tests below depend on this layout: indices 0 to 3 hold player IDs 1 to 4, index 2 is the
// goalkeeper (reg_pos 0), and index 1 is the one player who is not 185 tall. Index 3 plays for the
// second team, so a selection can cross teams.
EditorState league(int generation) {
    PlayerEntry keeper = player_with(3, u"Cy", 185);
    keeper.reg_pos = 0;
    return testing::make_state(generation,
                               {player_with(1, u"Ann", 185), player_with(2, u"Bo", 180), keeper, player_with(4, u"Di", 185)},
                               {make_team(10, u"Aurora", {1, 2, 3}), make_team(11, u"Borealis", {4})});
}

TEST(BulkEdit, TemplateGivesEachPlayerTheButtonsValues) {
    EditorState state = league(21);
    const std::vector<int> selected = {0, 2};
    // The selection holds indices into Players, not player IDs, and the return value is the number
    // of records changed. Both chosen players are 185 tall, so both count.
    EXPECT_EQ(edit_players(state, selected, template_edit(PlayerTemplate::Height180)), 2);
    EXPECT_EQ(modified_players(state), selected);
    for (int index : selected) {
        const PlayerEntry& player = state.Players[std::size_t(index)];
        EXPECT_EQ(player.height, 180);
        EXPECT_EQ(player.atk, 87);
        EXPECT_EQ(player.place_kick, 70);
        EXPECT_EQ(player.aggression, 95);
        EXPECT_EQ(player.injury_resist, 0);  // shown 1
        EXPECT_EQ(player.weak_foot_use, 3);  // shown 4
        EXPECT_EQ(player.skills[21], 1);     // Malicia
        EXPECT_EQ(player.edited_flag, 0);    // the name stayed
    }
    // The same template stores a different form for a keeper than for an outfield player. The edit
    // therefore has to be worked out for each record from its own position, not once for the
    // selection.
    EXPECT_EQ(state.Players[0].form, 3);  // shown 4
    EXPECT_EQ(state.Players[2].form, 7);  // a goalkeeper's 8
    EXPECT_EQ(state.Players[1].atk, 70);  // not selected
}

TEST(BulkEdit, MedalTemplateRenamesWithinTheNameWindow) {
    EditorState state = league(19);  // names keep 45 characters
    const std::u16string long_name(40, u'x');
    store_text16(state.Players[1].name, std::size(state.Players[1].name), long_name);
    edit_players(state, std::vector<int>{0, 1}, template_edit(PlayerTemplate::Gold));
    EXPECT_EQ(name_of(state.Players[0]), u"\u0011ccc9900ffAnn");
    // The prefix is ten characters, one control character and nine of colour code. With the 40 of
    // the old name that makes 50, so the name is cut at the end to fit 45: the prefix and 35 of
    // the x's survive.
    EXPECT_EQ(name_of(state.Players[1]), u"\u0011ccc9900ff" + std::u16string(35, u'x'));
    // Unlike the height template above, this one changes the name, and that is what raises
    // edited_flag.
    EXPECT_EQ(state.Players[0].edited_flag, 1);
    EXPECT_EQ(state.Players[0].form, 7);
    EXPECT_EQ(state.Players[0].height, 197);
    // PES19's form has no Tight Possession: the record keeps its value.
    EXPECT_EQ(state.Players[0].tight_possession, 0);
}

TEST(BulkEdit, SetAndBumpAbilities) {
    EditorState state = league(21);
    state.Players[1].atk = 97;
    state.Players[1].def = 45;
    state.Players[1].speed = 80;
    // Bumps stop at 99: atk would go from 97 to 102 and is capped, while def goes from 45 to 50.
    edit_players(state, std::vector<int>{1}, bump_abilities_edit(5));
    EXPECT_EQ(state.Players[1].atk, 99);
    EXPECT_EQ(state.Players[1].def, 50);
    // A negative step works from the values the first bump left: def 50 becomes 40, and speed goes
    // 80, 85, 75.
    edit_players(state, std::vector<int>{1}, bump_abilities_edit(-10));
    EXPECT_EQ(state.Players[1].def, 40);
    EXPECT_EQ(state.Players[1].speed, 75);

    // Setting writes one value to the abilities whatever they were, here for players of two teams
    // in one call.
    EXPECT_EQ(edit_players(state, std::vector<int>{0, 3}, set_abilities_edit(77)), 2);
    EXPECT_EQ(state.Players[3].atk, 77);
    EXPECT_EQ(state.Players[3].aggression, 77);
    EXPECT_EQ(state.Players[0].cover, 77);
}

// Toggle FPC settings as the shown player's form gets it: on sets short
// socks and tucked shirt; off undoes them, and leaves a boots ID that is
// not the FPC one.
TEST(BulkEdit, FpcSettingsOnAndOff) {
    EditorState state = league(21);
    // These values all differ from the ones FPC wants, so the zeros checked below must come from
    // the edit.
    state.Players[0].wrist_taping = state.Players[0].inners = state.Players[0].ankle_taping = 1;
    state.Players[0].shirttail = 1;
    state.Players[0].boots_id = 55;
    edit_players(state, std::vector<int>{0}, fpc_form_edit(true));
    EXPECT_EQ(state.Players[0].sock_length, 2);
    EXPECT_EQ(state.Players[0].shirttail, 0);
    EXPECT_EQ(state.Players[0].wrist_taping, 0);
    EXPECT_EQ(state.Players[0].inners, 0);
    EXPECT_EQ(state.Players[0].ankle_taping, 0);
    // Puts the boots ID back to 55 so that the off edit starts from an ID that is not the FPC one,
    // whatever the on edit stored.
    state.Players[0].boots_id = 55;
    edit_players(state, std::vector<int>{0}, fpc_form_edit(false));
    EXPECT_EQ(state.Players[0].sock_length, 0);
    EXPECT_EQ(state.Players[0].shirttail, 1);
    EXPECT_EQ(state.Players[0].boots_id, 55u);
}

TEST(BulkEdit, OnlyChangedRecordsAreWrittenAndCounted) {
    EditorState state = league(21);
    // The values member has room for every field, but just those listed in fields take part.
    // Filling in a value without listing its field has no effect.
    PlayerFieldValues height;
    height.values.height = 185;
    height.fields = {PlayerField::height};
    const std::vector<int> all = {0, 1, 2, 3};
    // Counts what the edit would change without writing it, which the empty modified list then
    // confirms. Three of the four players are 185 already, so the answer is 1, the same as the
    // real edit gives below.
    EXPECT_EQ(players_changed_by(state, all, set_fields_edit(height)), 1);
    EXPECT_TRUE(modified_players(state).empty());
    EXPECT_EQ(edit_players(state, all, set_fields_edit(height)), 1);
    EXPECT_EQ(modified_players(state), (std::vector<int>{1}));
    EXPECT_EQ(state.Players[1].height, 185);
}

TEST(BulkEdit, PlayersMatchingEveryNamedField) {
    const EditorState state = league(21);
    const std::vector<int> aurora = {0, 1, 2};
    PlayerFieldValues filter;
    filter.values.height = 185;
    filter.fields = {PlayerField::height};
    // The result keeps the indices of the list passed in. Index 3 is also 185 tall but is not in
    // that list, so it is not found.
    EXPECT_EQ(players_matching(state, aurora, filter), (std::vector<int>{0, 2}));
    filter.values.reg_pos = 0;
    filter.fields.push_back(PlayerField::reg_pos);
    // Fields are combined with "and": indices 0 and 2 share the height, but only the keeper at 2
    // also has reg_pos 0.
    EXPECT_EQ(players_matching(state, aurora, filter), (std::vector<int>{2}));
    store_text16(filter.values.name, std::size(filter.values.name), u"Ann");
    // Replacing the list drops height and reg_pos from the test although their values are still
    // set in the filter. Otherwise Ann, who is no keeper, would not match.
    filter.fields = {PlayerField::name};
    EXPECT_EQ(players_matching(state, aurora, filter), (std::vector<int>{0}));
    filter.fields = {};
    // With no field named there is nothing to fail, so every candidate matches.
    EXPECT_EQ(players_matching(state, aurora, filter), aurora);
}

TEST(BulkEdit, ASelectionIsOneUndoStep) {
    EditSession session;
    session.state() = league(21);
    const EditorState before = league(21);
    // The targets must be set before the command runs, because the command reads its player list
    // from them. Index 2 is left out so that the step can be seen to hold three records, not four.
    session.set_targets(Targets::selection({0, 1, 3}));
    session.run_command(0, [&](EditorState& state) {
        return edit_players(state, session.targets().players, template_edit(PlayerTemplate::Silver));
    });
    ASSERT_TRUE(session.last_step());
    EXPECT_EQ(session.last_step()->players.size(), 3u);
    EXPECT_EQ(session.state().Players[3].height, 192);
    ASSERT_TRUE(session.undo());
    // One undo empties the history, which shows that the three records were not recorded as
    // separate steps.
    EXPECT_FALSE(session.can_undo());
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(session.state().Players[std::size_t(index)].equals(before.Players[std::size_t(index)]));
        EXPECT_EQ(session.state().Players[std::size_t(index)].modified, 0);
    }
}

TEST(BulkEdit, SettableFieldsShowWhatTheFormShows) {
    const auto fields = settable_fields();
    const auto find = [&](PlayerField field) {
        // Searches by the field member of each entry and gives the end iterator when the field is
        // not listed, so the result must be checked before it is dereferenced.
        return std::ranges::find(fields, field, &SettableField::field);
    };
    ASSERT_NE(find(PlayerField::form), fields.end());
    EXPECT_EQ(find(PlayerField::form)->label, u"Form:");
    // The offset is what the form adds to the stored value: a stored form of 3 is shown as 4,
    // while height is shown as stored.
    EXPECT_EQ(find(PlayerField::form)->shown_offset, 1);
    EXPECT_EQ(find(PlayerField::height)->shown_offset, 0);
    EXPECT_EQ(find(PlayerField::atk)->label, u"Attacking Prowess:");
    EXPECT_EQ(fields.size(), 4u + 25u + 7u);
}

}  // namespace
}  // namespace fe
