// The fedit commands of the roster tools, run as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>

#include "edit_io/crypter_binding.h"
#include "tests/support/crypter_test.h"
#include "tests/support/demo_league.h"
#include "tests/support/run_program.h"

namespace fe {
namespace {

namespace fs = std::filesystem;

using FeditRun = fixtures::ProgramResult;

// Tests here pass fedit one command line as a single string, so they put quotes around the paths
// themselves; a folder name with a space would otherwise split into two arguments. Input and
// output files share the temporary folder dir_.
class FeditTools : public fixtures::CrypterTest {
protected:
    // The programs lie beside the test runner.
    FeditRun fedit(const std::string& arguments) const {
        return fixtures::run_command_line(executable_folder() / "fedit", arguments, dir_);
    }

    fs::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        fixtures::put_file(dir_ / name, bytes);
        return dir_ / name;
    }

    // Initialised from a member of the base class. Base classes are constructed first, so folder_
    // already exists at this point.
    fs::path dir_ = folder_.path();
};

TEST_F(FeditTools, SquadImportRefusesAFileWithAnotherTag) {
    // A squad file is 85 bytes plus 356 for each member, so 85 zero bytes have the length of one
    // without members and the tag is what gets refused. The test writes no EDIT file, so the
    // message also shows that the squad file is judged before the league is loaded.
    const fs::path squad = write("bad.squad", std::vector<std::uint8_t>(85, 0));
    const FeditRun run = fedit("squad-import --pes 21 \"" + (dir_ / "EDIT").string() + "\" --team 1 \"" + squad.string() + "\"");
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_NE(run.err.find("Invalid squad file!"), std::string::npos);
}

TEST_F(FeditTools, OversizedInputIsRefusedUnread) {
    const fs::path league = write_encrypted("EDIT", fixtures::demo_league(21));
    // Sparse: 5 GB that take no room on disk and, refused from their size, no memory.
    const fs::path huge = write("huge", {});
    // 5000000000 is also more than 32 bits can count: a size cut to 32 bits would come out as
    // 705032704.
    fs::resize_file(huge, 5'000'000'000ull);
    const fs::path squad = write("big.squad", {});
    // 85 + 356 * 40 + 1 is 14326 bytes, so the file is refused at the first size past the limit.
    fs::resize_file(squad, 85 + 356 * 40 + 1);  // one byte more than 40 members
    const fs::path payload = write("payload.bin", {});
    fs::resize_file(payload, (64u << 20) + 1);  // one byte more than the bound, far above PES21's sections
    const struct {
        std::string arguments;
        const char* message;
    } cases[] = {
        {"encrypt --pes 21 \"" + payload.string() + "\" -o \"" + (dir_ / "out").string() + "\"",
         "is larger than any EDIT payload (67108864 bytes)"},
        {"decrypt --pes 21 \"" + huge.string() + "\" -o \"" + (dir_ / "out").string() + "\"",
         "File loading failed with code 10."},
        {"info --pes 21 \"" + huge.string() + "\"", "File loading failed with code 10."},
        {"compare --pes 21 \"" + league.string() + "\" \"" + huge.string() + "\"", "File decryption failed with code 10."},
        {"squad-import --pes 21 \"" + league.string() + "\" --team 1 \"" + huge.string() + "\"", "Invalid squad file!"},
        {"squad-import --pes 21 \"" + league.string() + "\" --team 1 \"" + squad.string() + "\"", "Invalid squad file!"},
    };
    for (const auto& c : cases) {
        const FeditRun run = fedit(c.arguments);
        // Exit 3 covers the payload and the squad file as well as the EDIT files, so the message
        // has to tell which input was refused.
        EXPECT_EQ(run.exit_code, 3) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
}

TEST_F(FeditTools, CompareFailsWhenAIsMissing) {
    const FeditRun run = fedit("compare --pes 21 \"" + (dir_ / "A").string() + "\" \"" + (dir_ / "B").string() + "\"");
    // Exit 3 keeps a file that could not be read apart from exit 1, which compare gives for
    // differences.
    EXPECT_EQ(run.exit_code, 3);
}

// What a text-mode stdout turns "\n" into.
#if defined(_WIN32)
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

TEST_F(FeditTools, ExportEditCompareAndImportEndToEnd) {
    const fixtures::EditFixture league = fixtures::demo_league(21);
    const fs::path a = write_encrypted("A", league);
    ASSERT_GT(fs::file_size(a), 0u) << "the crypter could not encrypt the demo league";
    const fs::path b = write_encrypted("B", league);
    const std::string team = std::to_string(league.teams[0].team_id);
    const std::string pes = "--pes 21 ";

    EXPECT_EQ(fedit("compare " + pes + "\"" + a.string() + "\" \"" + b.string() + "\"").out, std::string("No changes found!") + kLineEnd);
    const fs::path squad = dir_ / "t.squad";
    ASSERT_EQ(fedit("squad-export " + pes + "\"" + a.string() + "\" --team " + team + " -o \"" + squad.string() + "\"").exit_code, 0);
    // 85 + 23 * 356 = 8273 bytes: the squad has 23 members, the last at index 22.
    EXPECT_EQ(fs::file_size(squad), 85u + 23 * 356);
    const std::string keeper = std::to_string(league.teams[0].squad_ids[0]);
    const std::string gold = std::to_string(league.teams[0].squad_ids[22]);
    // The squad was exported before this change, so it still holds the first member's old stats.
    // That order is what lets the import below undo the copy and bring compare back to exit 0.
    ASSERT_EQ(fedit("copy-stats " + pes + "\"" + a.string() + "\" --from " + gold + " --to " + keeper).exit_code, 0);
    const FeditRun changed = fedit("compare " + pes + "\"" + a.string() + "\" \"" + b.string() + "\"");
    EXPECT_EQ(changed.exit_code, 1);
    EXPECT_EQ(changed.out.rfind("Changes for ", 0), 0u) << changed.out;
    ASSERT_EQ(fedit("squad-import " + pes + "\"" + a.string() + "\" --team " + team + " \"" + squad.string() + "\"").exit_code, 0);
    EXPECT_EQ(fedit("compare " + pes + "\"" + a.string() + "\" \"" + b.string() + "\"").exit_code, 0);

    const fs::path tsv = dir_ / "EDIT.tsv";
    ASSERT_EQ(fedit("export-tsv " + pes + "\"" + a.string() + "\" -o \"" + tsv.string() + "\"").exit_code, 0);
    // The table has to open with the UTF-8 byte order mark.
    EXPECT_EQ(fixtures::slurp(tsv).rfind("\xEF\xBB\xBF", 0), 0u);
}

// The roster file goes to the folder fedit was started in; a failure names it in full.
TEST_F(FeditTools, ARosterFileThatCannotBeWrittenIsNamedWithItsFolder) {
    const fs::path league = write_encrypted("EDIT", fixtures::demo_league(21));
    fs::create_directory(dir_ / "EDIT.tsv");  // in the way
    const fs::path started_in = fs::current_path();
    fs::current_path(dir_);
    // Asked of the system after the change of folder, not taken from dir_: the same folder can be
    // spelled differently, for example through a symbolic link, and the message has to match
    // letter for letter.
    const std::string expected = (fs::current_path() / "EDIT.tsv").string();
    const FeditRun run = fedit("export-tsv --pes 21 \"" + league.string() + "\"");
    // The current folder belongs to the whole process, so it is put back before the first check;
    // later tests would otherwise start in a temporary folder.
    fs::current_path(started_in);
    EXPECT_EQ(run.exit_code, 4);
    EXPECT_NE(run.err.find("fedit export-tsv: " + expected + " "), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_directory(dir_ / "EDIT.tsv"));
}

}  // namespace
}  // namespace fe
