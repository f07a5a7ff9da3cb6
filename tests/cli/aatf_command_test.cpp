// fedit aatf, run as a program on an encrypted demo league file.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "aatf/aatf_report.h"
#include "edit_io/edit_file.h"
#include "model/text.h"
#include "tests/support/demo_league.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

namespace fe {
namespace {

using RunResult = fixtures::ProgramResult;

RunResult run_fedit(const std::string& arguments, const std::filesystem::path& scratch) {
    return fixtures::run_command_line(std::filesystem::path(FE_BIN_DIR) / "fedit", arguments, scratch);
}

std::string terminal_text(const std::u16string& report) {
    std::string text;
    for (char c : utf16_to_utf8(report)) {
        if (c != '\r') text += c;
    }
    return text;
}

class AatfCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::filesystem::temp_directory_path() / ("fe_aatf_cli_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::string error;
        auto crypter = CrypterLibrary::bind(default_crypter_path(), &error);
        if (!crypter) return;
        const auto image = fixtures::encrypt_payload(*crypter, 21, fixtures::build_payload(fixtures::demo_league(21)));
        if (image.empty()) return;
        file_ = (folder_ / "PES21_EDIT").string();
        if (!write_file_atomically(file_, image, &error)) file_.clear();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder_); }

    static RunResult run_fedit(const std::string& arguments) { return fe::run_fedit(arguments, folder_); }

    void SetUp() override {
        if (file_.empty()) GTEST_SKIP() << "the crypter library cannot encrypt a raw payload yet";
    }

    // The demo league's reports as the check gives them on the records.
    static std::vector<aatf::TeamReport> demo_reports(std::vector<int> teams) {
        const fixtures::EditFixture league = fixtures::demo_league(21);
        EditorState state;
        state.Players = league.players;
        state.Teams = league.teams;
        state.Index.rebuild(state.Players, state.Teams);
        return aatf::check_teams(state, teams);
    }

    static inline std::filesystem::path folder_;
    static inline std::string file_;
};

TEST_F(AatfCommand, ChecksEveryShownTeamAndReportsFindings) {
    const RunResult result = run_fedit("aatf --pes 21 " + file_);
    std::string expected;
    for (const aatf::TeamReport& report : demo_reports({0, 1, 2, 3, 4, 5, 6, 7})) {
        if (!expected.empty()) expected += "\n";
        expected += terminal_text(report.text);
    }
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(result.exit_code, 1);
}

TEST_F(AatfCommand, CleanTeamExitsZero) {
    const RunResult result = run_fedit("aatf --pes 21 --team 1001 " + file_);
    EXPECT_EQ(result.out, terminal_text(demo_reports({1})[0].text));
    EXPECT_EQ(result.exit_code, 0);
}

TEST_F(AatfCommand, SummaryListsNamedTeamsInTheOrderGiven) {
    const RunResult result = run_fedit("aatf --pes 21 --summary --team 1006 --team 1000 " + file_);
    EXPECT_EQ(result.out, "Gemini Albion\t2\nAurora FC\t0\n");
    EXPECT_EQ(result.exit_code, 1);
}

TEST_F(AatfCommand, UnknownTeamIsAUsageError) {
    const RunResult result = run_fedit("aatf --pes 21 --team 4242 " + file_);
    EXPECT_EQ(result.out, "");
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

#endif  // _WIN32
