// Showing a player and reading the form back gives the stored record again,
// field for field, in every generation and whatever generation the form
// showed before: viewing a player never rewrites it.
#include <windows.h>

#include <string>
#include <vector>

#include "model/record_fields.h"
#include "tests/support/demo_league.h"
#include "tests/ui/command_fixture.h"
#include "ui/browse/browsing.h"
#include "ui/commands/editor_view.h"
#include "ui/form/record_form.h"

namespace fe::ui::testing {
namespace {

class FormIdentityTest : public MainWindowTest {
protected:
    void TearDown() override {
        app->state.Descriptor = nullptr;
        MainWindowTest::TearDown();
    }
    // The records of `fixture`, reported to the window as the loader reports
    // a load (which shows the first player).
    void load(const fixtures::EditFixture& fixture) {
        install_records(*app, fixture);
        EditorView(*app).load_beginning(fixture.generation);
        EditorView(*app).decoding_generation(fixture.generation);
        EditorView(*app).load_completed();
    }
    // The names of the fields in which the form's read-back of player
    // `index`, right after showing it, differs from the stored record.
    std::vector<std::string> fields_changed_by_viewing(int index) {
        ShowPlayer(*app, index);
        const PlayerEntry read = ReadPlayerForm(*app, index);
        const PlayerEntry& stored = app->state.Players[std::size_t(index)];
        std::vector<std::string> changed;
        for (const FieldInfo& field : player_fields()) {
            if (field.name != "modified" && !field_equal(&read, &stored, field)) changed.emplace_back(field.name);
        }
        return changed;
    }
};

TEST_F(FormIdentityTest, EveryDemoPlayerReadsBackAsStoredAfterAnyOtherGeneration) {
    std::vector<fixtures::EditFixture> leagues;
    for (int generation = 16; generation <= 21; ++generation) leagues.push_back(fixtures::demo_league(generation));
    for (const fixtures::EditFixture& league : leagues) {
        for (const fixtures::EditFixture& before : leagues) {
            if (before.generation == league.generation) continue;
            load(before);  // its first player is left in the form
            load(league);
            // Controls another generation filled and this one does not are
            // the same for every player: the first one shows them.
            EXPECT_EQ(fields_changed_by_viewing(0), std::vector<std::string>{})
                << "PES" << league.generation << " after PES" << before.generation;
        }
        for (int index = 0; index < app->state.PlayerCount; ++index) {
            EXPECT_EQ(fields_changed_by_viewing(index), std::vector<std::string>{})
                << "PES" << league.generation << " player " << app->state.Players[std::size_t(index)].player_id;
        }
    }
}

TEST_F(FormIdentityTest, ALowerCaseShirtNameIsUpperCasedOnlyByAnEdit) {
    fixtures::EditFixture fixture;
    fixture.generation = 21;
    fixture.players = {fixtures::make_player(1, u"Ann"), fixtures::make_player(2, u"Bea")};
    std::snprintf(fixture.players[0].shirt_name, sizeof(fixture.players[0].shirt_name), "lower");
    fixture.teams = {fixtures::make_team(100, u"Alpha", {1, 2})};
    load(fixture);
    EXPECT_EQ(fields_changed_by_viewing(0), std::vector<std::string>{"shirt_name"});
    EXPECT_STREQ(ReadPlayerForm(*app, 0).shirt_name, "LOWER");
    CommitShownRecords(*app);  // viewed, not edited
    EXPECT_STREQ(app->state.Players[0].shirt_name, "lower");
    EXPECT_EQ(app->state.Players[0].modified, 0);
    SetDlgItemTextW(main(), 1133, L"80");  // an edit elsewhere stores the form's rule for the shirt name too
    CommitShownRecords(*app);
    EXPECT_STREQ(app->state.Players[0].shirt_name, "LOWER");
    EXPECT_EQ(app->state.Players[0].weight, 80);
}

}  // namespace
}  // namespace fe::ui::testing
