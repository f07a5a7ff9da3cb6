// fedit aatf, run as a program on an encrypted demo league file (natively,
// and fedit.exe under Wine).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "edit_io/crypter_binding.h"
#include "edit_io/edit_file.h"
#include "tests/support/demo_league.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace fe {
namespace {

using RunResult = fixtures::ProgramResult;

// A single string carries the whole command line here, so callers separate the options and the
// file name with spaces themselves.
RunResult run_fedit(const std::string& arguments, const std::filesystem::path& scratch) {
    return fixtures::run_command_line(executable_folder() / "fedit", arguments, scratch);
}

// One team's report as fedit prints it for the demo league: players
// "<letter> Player A" to "W", the last five with the silver and gold name
// prefixes, each line followed by its findings.
struct DemoTeam {
    std::string name;
    char letter;
    // demo_report scans this list once per player, so entries of different players may stand in
    // any order, and two of the same player print in the order given.
    std::vector<std::pair<char, std::string>> findings;  // player letter, finding text
    // Carries its own line end. When empty, just the blank line before "Errors:" remains.
    std::string team_findings;
    // Written by hand, not counted from the findings: Hydra Town's 2 is one player finding plus
    // one team finding.
    int errors;
};

// Builds the text with plain "\n" line ends; the tests pass it through text_mode before comparing.
std::string demo_report(const DemoTeam& team) {
    std::string text = "Team: " + team.name + "\n";
    for (char player = 'A'; player <= 'W'; ++player) {
        // V and W get the gold prefix, S to U the silver one. The literals are split after \x11
        // because a hex escape takes in as many hex digits as follow, and the "c" of the prefix is
        // one.
        const char* prefix = player >= 'V' ? "\x11" "ccc9900ff" : player >= 'S' ? "\x11" "c51bbc4ff" : "";
        // The three escaped bytes are the UTF-8 bullet. The std::string in the middle makes the
        // following chars append as letters instead of being added as numbers.
        text += "\xE2\x80\xA2 Checking " + std::string(prefix) + team.letter + " Player " + player + "\n";
        for (const auto& [who, finding] : team.findings) {
            if (who == player) text += "\t" + finding + "\n";
        }
    }
    text += "Checking for team-level errors.\n" + team.team_findings + "\nErrors: " + std::to_string(team.errors) + "\n";
    return text;
}

// Listed in the order of the full report. The team with ID 1000 + k stands at index k, which is
// how the tests pair --team 1001 with kDemoTeams[1].
const DemoTeam kDemoTeams[] = {
    {"Aurora FC", 'A', {}, "", 0},
    {"Borealis United", 'B', {}, "", 0},
    {"Cygnus Athletic", 'C', {}, "", 0},
    {"Draco Rovers", 'D', {}, "", 0},
    {"Eridanus City", 'E', {}, "", 0},
    {"Fornax Wanderers", 'F', {}, "", 0},
    {"Gemini Albion", 'G', {{'D', "Form is 6, should be 4; "}, {'J', "Dribbling is 90, should be 92; "}}, "", 2},
    {"Hydra Town", 'H',
     {{'M', "Illegal Ability scores, this player's height and/or swerve does not match any available player types; "}},
     "Number of 185cm players is 9, should be 10; \n", 2},
};

// The tests share one encrypted file, made once for the suite; the aatf runs here take it as
// input.
class AatfCommand : public ::testing::Test {
protected:
    // Each failure returns with file_ still empty instead of asserting, and SetUp then fails every
    // test of the suite with one clear message.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<fixtures::TempFolder>();
        std::string error;
        auto crypter = CrypterLibrary::bind(default_crypter_path(), &error);
        if (!crypter) return;
        const auto image = fixtures::encrypt_payload(*crypter, 21, fixtures::build_payload(fixtures::demo_league(21)));
        if (image.empty()) return;
        file_ = (*folder_ / "PES21_EDIT").string();
        // A failed write clears the name again, so a non-empty file_ means the image was written.
        if (!write_file_atomically(file_, image, &error)) file_.clear();
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // Hides the free function of the same name, so the call needs fe:: to avoid calling itself.
    static RunResult run_fedit(const std::string& arguments) { return fe::run_fedit(arguments, folder_->path()); }

    void SetUp() override { ASSERT_FALSE(file_.empty()) << "no encrypted demo file could be written"; }

    static inline std::unique_ptr<fixtures::TempFolder> folder_;
    static inline std::string file_;
};

TEST_F(AatfCommand, ChecksEveryShownTeamAndReportsFindings) {
    const RunResult result = run_fedit("aatf --pes 21 " + file_);
    std::string expected;
    for (const DemoTeam& team : kDemoTeams) {
        // Separates reports with one blank line, with none before the first.
        if (!expected.empty()) expected += "\n";
        expected += demo_report(team);
    }
    EXPECT_EQ(result.out, fixtures::text_mode(expected));
    // The teams have four errors between them, yet the exit code is 1: it tells that there are
    // findings, not how many.
    EXPECT_EQ(result.exit_code, 1);
}

// Gemini and Hydra in the same file have errors, so exit 0 also shows that teams not asked for do
// not count.
TEST_F(AatfCommand, CleanTeamExitsZero) {
    const RunResult result = run_fedit("aatf --pes 21 --team 1001 " + file_);
    EXPECT_EQ(result.out, fixtures::text_mode(demo_report(kDemoTeams[1])));
    EXPECT_EQ(result.exit_code, 0);
}

// 1006 is asked for before 1000, the reverse of the file's order. The clean team coming last must
// not reset the exit code to 0.
TEST_F(AatfCommand, SummaryListsNamedTeamsInTheOrderGiven) {
    const RunResult result = run_fedit("aatf --pes 21 --summary --team 1006 --team 1000 " + file_);
    EXPECT_EQ(result.out, fixtures::text_mode("Gemini Albion\t2\nAurora FC\t0\n"));
    EXPECT_EQ(result.exit_code, 1);
}

TEST_F(AatfCommand, UnknownTeamIsAUsageError) {
    const RunResult result = run_fedit("aatf --pes 21 --team 4242 " + file_);
    EXPECT_EQ(result.out, "");
    // 2 keeps a wrong request apart from 1, which means findings.
    EXPECT_EQ(result.exit_code, 2);
}

// Needs no encrypted file.
TEST(AatfCommandFailures, BadArgumentsAndUnloadableFiles) {
    const fixtures::TempFolder scratch;
    const std::string missing = (std::filesystem::temp_directory_path() / "fe_aatf_no_such_file").string();
    struct Case {
        std::string arguments;
        int exit_code;
    };
    // The file is missing in each row, so exit 2 for the last two shows that a bad argument is
    // reported ahead of the failed load, which would give 3.
    const Case cases[] = {
        {"aatf --pes 21 " + missing, 3},
        {"aatf " + missing, 3},           // without --pes the generation is detected
        {"aatf --pes 15 " + missing, 2},  // no such generation
        {"aatf --pes 21 --team x " + missing, 2},
    };
    for (const Case& c : cases) {
        const RunResult result = run_fedit(c.arguments, scratch.path());
        EXPECT_EQ(result.exit_code, c.exit_code) << c.arguments;
        EXPECT_EQ(result.out, "") << c.arguments;
    }
}

}  // namespace
}  // namespace fe
