// The runner every fedit command goes through: which exit code and which
// message each kind of failure ends in.
#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <optional>
#include <stdexcept>

#include "cli/command_result.h"
#include "cli/file_runner.h"
#include "edit_io/edit_file.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/temp_folder.h"

namespace fe::cli {
namespace {

// Calls the runner directly, without a separate process. The work is passed in as a function, so a
// test can make it throw, report a failure or succeed, and then look at the result and at the file
// on disk.
class FileRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const CrypterLibrary* crypter = shared_crypter(&error);
        ASSERT_TRUE(crypter) << error;
        fixtures::EditFixture f;
        f.generation = 21;
        f.players = {fixtures::make_player(1, u"Ann")};
        f.teams = {fixtures::make_team(10, u"Aurora", {1})};
        image_ = fixtures::encrypt_payload(*crypter, 21, fixtures::build_payload(f, 11));
        ASSERT_TRUE(write_file_atomically(file_, image_, &error)) << error;
    }

    // Compares the encrypted bytes as they lie on disk with the ones SetUp wrote, so even saving
    // the same payload again would show if the file came out differently. A leftover backup counts
    // as a change too.
    void expect_file_untouched() {
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(read_whole_file(file_, bytes));
        EXPECT_EQ(bytes, image_);
        EXPECT_FALSE(std::filesystem::exists(folder_ / "EDIT.BACKUP"));
    }

    fixtures::TempFolder folder_;
    // Built from folder_, which therefore has to be declared first: members are initialised in the
    // order of their declaration.
    std::filesystem::path file_ = folder_ / "EDIT";
    std::vector<std::uint8_t> image_;
};

TEST_F(FileRunnerTest, EachFailureEndsInItsExitCodeAndMessage) {
    struct Case {
        const char* what;
        FileWork work;
        int code;
        std::string message;
        bool editor_text;
    };
    // std::length_error derives from std::logic_error, and both end in "internal fault" with the
    // exception's own text. std::bad_alloc does not derive from it and gets a fixed message. The
    // last case does not throw: it returns a failed result.
    const Case cases[] = {
        {"a fault of our own", [](LoadedFile&) -> CommandResult { throw std::logic_error("index out of step"); }, 5,
         "internal fault: index out of step; nothing was written", false},
        {"a length error", [](LoadedFile&) -> CommandResult { throw std::length_error("vector::_M_default_append"); },
         5, "internal fault: vector::_M_default_append; nothing was written", false},
        {"memory exhausted", [](LoadedFile&) -> CommandResult { throw std::bad_alloc(); }, 5,
         "out of memory; nothing was written", false},
        {"a usage error", [](LoadedFile& file) {
             CommandResult missing;
             // The file holds team 10 alone, so the lookup fails and writes the reason into
             // missing, which becomes the result of the work.
             file.team_index(77, &missing);
             return missing;
         }, 2, "no team with ID 77", false},
    };
    for (const Case& c : cases) {
        const CommandResult result = run_edit(21, file_, {}, c.work);
        EXPECT_EQ(result.code, c.code) << c.what;
        ASSERT_EQ(result.messages.size(), 1u) << c.what;
        EXPECT_EQ(result.messages[0].text, c.message) << c.what;
        EXPECT_EQ(result.messages[0].editor_text, c.editor_text) << c.what;
        EXPECT_TRUE(result.out.empty()) << c.what;
        expect_file_untouched();
    }
}

TEST_F(FileRunnerTest, ALoadFailureIsExit3WithTheLoadersMessage) {
    bool ran = false;
    const CommandResult result = run_on_file({21, folder_ / "absent", {}}, [&](LoadedFile&) {
        ran = true;
        return CommandResult{};
    });
    // The work must not run without a loaded file.
    EXPECT_FALSE(ran);
    EXPECT_EQ(result.code, 3);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].text,
              "File loading failed with code 1.\nThe EDIT file may be from a different PES version or may be malformed.");
    EXPECT_TRUE(result.messages[0].editor_text);
}

TEST_F(FileRunnerTest, AnEditThatFailsIsNotSavedAndOneThatWorksIs) {
    const CommandResult refused = run_edit(21, file_, {}, [](LoadedFile&) {
        CommandResult result;
        result.print("%d change(s)\n", 1);
        // A code other than 0 is enough to prevent the save, without an exception. The printed
        // text still reaches the caller.
        result.code = kExitFindings;
        return result;
    });
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.out, "1 change(s)\n");
    expect_file_untouched();

    const CommandResult saved = run_edit(21, file_, folder_ / "copy", [](LoadedFile&) { return CommandResult{}; });
    EXPECT_EQ(saved.code, 0);
    EXPECT_TRUE(saved.messages.empty());
    EXPECT_TRUE(std::filesystem::exists(folder_ / "copy"));

    const CommandResult unwritable =
        run_edit(21, file_, folder_ / "no" / "folder" / "EDIT", [](LoadedFile&) { return CommandResult{}; });
    // The work itself succeeds here, so exit 4 comes from saving into a folder that does not
    // exist.
    EXPECT_EQ(unwritable.code, 4);
    ASSERT_EQ(unwritable.messages.size(), 1u);
    EXPECT_EQ(unwritable.messages[0].text.rfind("nothing saved: ", 0), 0u) << unwritable.messages[0].text;
}

// A second writer neither reads nor writes while another holds the file.
TEST_F(FileRunnerTest, AWriterWaitsForTheLockThenGivesUpWithExit4) {
    // The lock is held until other goes out of scope at the end of the test, so run_edit cannot
    // get it within its 50 milliseconds. It is taken in the same process, so the lock has to keep
    // out a second holder there as well.
    std::optional<FileLock> other = FileLock::acquire(file_, nullptr);
    ASSERT_TRUE(other);
    bool ran = false;
    const CommandResult result = run_edit(
        21, file_, {},
        [&](LoadedFile&) {
            ran = true;
            return CommandResult{};
        },
        std::chrono::milliseconds(50));
    EXPECT_FALSE(ran);
    EXPECT_EQ(result.code, 4);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_NE(result.messages[0].text.find("is being saved by another program"), std::string::npos)
        << result.messages[0].text;
    expect_file_untouched();
}

// Several files' results in one: outputs in order, the worst exit code.
TEST(CommandResultTest, MergingKeepsTheOrderAndTheWorstCode) {
    CommandResult all;
    CommandResult findings;
    findings.out = "a\n";
    findings.code = kExitFindings;
    all.merge(std::move(findings));
    // The 4 is the loader's code, which appears in the message; the exit code of such a result is
    // 3. Merged in turn, the codes are 1, 3 and 0, and the final 0 must not lower the 3. The
    // failure adds a message but nothing to the output.
    all.merge(CommandResult::load_failure(4));
    CommandResult clean;
    clean.out = "c\n";
    all.merge(std::move(clean));
    EXPECT_EQ(all.code, 3);
    EXPECT_EQ(all.out, "a\nc\n");
    ASSERT_EQ(all.messages.size(), 1u);
    EXPECT_EQ(all.messages[0].text.rfind("File loading failed with code 4.", 0), 0u);
}

}  // namespace
}  // namespace fe::cli
