// fedit's writing commands against other writers and read-only files, run as
// a user runs them (natively, and fedit.exe under Wine).
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "edit_io/edit_file.h"
#include "tests/support/crypter_test.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/folder_contents.h"
#include "tests/support/run_program.h"

namespace fe {
namespace {

namespace fs = std::filesystem;
constexpr int kWriters = 8;

class FeditSaveTest : public fixtures::CrypterTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CrypterTest::SetUp());
        fixtures::EditFixture f;
        f.generation = 17;
        std::vector<std::uint32_t> squad;
        for (std::uint32_t id = 1; id <= kWriters; ++id) {
            f.players.push_back(fixtures::make_player(id, u"P" + std::u16string(1, u'0' + id)));
            squad.push_back(id);
        }
        f.teams = {fixtures::make_team(10, u"Aurora", squad)};
        original_ = fixtures::encrypt_payload(*crypter_, 17, fixtures::build_payload(f, 3));
        ASSERT_FALSE(original_.empty());
        fixtures::put_file(file_, original_);
        for (int i = 1; i <= kWriters; ++i) {
            std::ofstream(folder_ / ("patch" + std::to_string(i) + ".json"))
                << R"({"players": [{"player_id": )" << i << R"(, "atk": )" << 60 + i << "}]}";
        }
    }

    // fedit apply of patch `i` to `target` (the file by default), its output
    // kept in a scratch folder of its own.
    fixtures::ProgramResult apply(int i, const fs::path& target = {}) const {
        const fs::path scratch = folder_ / ("run" + std::to_string(i));
        fs::create_directories(scratch);
        const std::string patch = (folder_ / ("patch" + std::to_string(i) + ".json")).string();
        const std::string file = (target.empty() ? file_ : target).string();
        return fixtures::run_program(executable_folder() / "fedit", {"apply", "--pes", "17", file, patch}, scratch);
    }

    // The attack of each player in `path`; empty when it does not load.
    std::vector<int> attacks(const fs::path& path) const {
        EditorState state;
        std::vector<int> atk;
        if (load_edit_file(state, *crypter_, path, {.generations = {17}}).code == 0) {
            for (const PlayerEntry& p : state.Players) atk.push_back(p.atk);
        }
        release_file(state, *crypter_);
        return atk;
    }

    const fs::path file_ = folder_ / "EDIT";
    std::vector<std::uint8_t> original_;
};

bool told_busy(const fixtures::ProgramResult& run) {
    return run.exit_code == 4 && run.err.find("EDIT is being saved by another program") != std::string::npos;
}

// Every writer either saved its patch, and then it is in the final file, or
// was told the file was busy (exit 4); the backup is always a whole file.
TEST_F(FeditSaveTest, ConcurrentAppliesNeverLoseAPatch) {
    const std::vector<int> before = attacks(file_);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(kWriters));
    std::vector<fixtures::ProgramResult> runs(kWriters);
    std::vector<std::thread> threads;
    for (int i = 0; i < kWriters; ++i) threads.emplace_back([&, i] { runs[i] = apply(i + 1); });
    for (std::thread& t : threads) t.join();

    const std::vector<int> after = attacks(file_);
    const std::vector<int> backup = attacks(folder_ / "EDIT.BACKUP");
    ASSERT_EQ(after.size(), before.size());
    ASSERT_EQ(backup.size(), before.size());  // loads: a complete image
    int saved = 0;
    int backup_differs = 0;
    for (int i = 0; i < kWriters; ++i) {
        SCOPED_TRACE("writer " + std::to_string(i + 1) + ": " + runs[i].err);
        EXPECT_TRUE(runs[i].exit_code == 0 || told_busy(runs[i]));
        EXPECT_EQ(after[i], runs[i].exit_code == 0 ? 61 + i : before[i]);
        backup_differs += backup[i] != after[i];
        saved += runs[i].exit_code == 0;
    }
    EXPECT_GE(saved, 1);
    EXPECT_EQ(backup_differs, 1);  // the file before the last save: without that writer's patch
    EXPECT_EQ(fixtures::names_in(folder_.path()).count("EDIT.friendlies-lock"), 0u);
}

#if !defined(_WIN32)
// The lock belongs to the file, not to how its path is written: writers that
// reach it as "EDIT" and as "sub/link/../EDIT" (the link leading to another
// folder beside EDIT, so that the path's text, read without the link, names
// another file) still take turns. Every writer that exits 0 has its patch in
// the final file; no writer loses its temporary file to another's clean-up.
TEST_F(FeditSaveTest, WritersThroughTwoSpellingsOfOnePathTakeTurns) {
    fs::create_directories(folder_ / "sub");
    fs::create_directories(folder_ / "elsewhere");
    fs::create_directory_symlink(folder_ / "elsewhere", folder_ / "sub" / "link");
    const fs::path other_spelling = folder_ / "sub" / "link" / ".." / "EDIT";
    const std::vector<int> before = attacks(file_);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(kWriters));
    std::vector<fixtures::ProgramResult> runs(kWriters);
    std::vector<std::thread> threads;
    for (int i = 0; i < kWriters; ++i) {
        threads.emplace_back([&, i] { runs[i] = apply(i + 1, i % 2 ? other_spelling : file_); });
    }
    for (std::thread& t : threads) t.join();

    const std::vector<int> after = attacks(file_);
    ASSERT_EQ(after.size(), before.size());
    int saved = 0;
    for (int i = 0; i < kWriters; ++i) {
        SCOPED_TRACE("writer " + std::to_string(i + 1) + ": " + runs[i].err);
        EXPECT_TRUE(runs[i].exit_code == 0 || told_busy(runs[i]));
        EXPECT_EQ(after[i], runs[i].exit_code == 0 ? 61 + i : before[i]);
        saved += runs[i].exit_code == 0;
    }
    EXPECT_GE(saved, 1);
    EXPECT_EQ(fixtures::names_in(folder_.path()).count("EDIT.friendlies-lock"), 0u);
    EXPECT_FALSE(fs::exists(folder_ / "sub" / "EDIT.friendlies-lock"));
}
#endif

TEST_F(FeditSaveTest, ALockedOrReadOnlyFileIsExit4AndUnchanged) {
    {
        std::string error;
        const std::optional<FileLock> held = FileLock::acquire(file_, &error);
        ASSERT_TRUE(held) << error;
        const fixtures::ProgramResult busy = apply(1);  // waits for the lock, then gives up
        EXPECT_TRUE(told_busy(busy)) << busy.exit_code << " " << busy.err;
    }
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fixtures::ProgramResult read_only = apply(2);
    fs::permissions(file_, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(read_only.exit_code, 4);
    EXPECT_NE(read_only.err.find("EDIT is read-only"), std::string::npos) << read_only.err;
    EXPECT_EQ(fixtures::bytes_of(file_), original_);
    EXPECT_FALSE(fs::exists(folder_ / "EDIT.BACKUP"));
}

#if !defined(_WIN32)
// No name that fedit opens may make it wait: a FIFO opened for reading blocks
// until a writer comes. At every name a command opens, reads or replaces,
// a FIFO gets that name's usual refusal (exit 2 for a patch, 3 for an input,
// 4 for a lock or an output), or is replaced or removed as our own name
// (the backup, a temporary file's leftover), well within the time limit.
TEST_F(FeditSaveTest, AFifoAtAnyNameIsRefusedWithoutWaiting) {
    struct Case {
        const char* fifo;
        std::vector<std::string> args;  // "@NAME": NAME in the test's folder
        int exit_code;
        const char* message;
    };
    const std::string edit = "@EDIT";
    const Case cases[] = {
        {"EDIT.friendlies-lock", {"apply", "--pes", "17", edit, "@patch1.json"}, 4, "it is not a regular file"},
        {"fifo.json", {"apply", "--pes", "17", edit, "@fifo.json"}, 2, "fifo.json is not a regular file"},
        {"OUT", {"apply", "--pes", "17", edit, "@patch1.json", "-o", "@OUT"}, 4, "OUT is not a regular file"},
        {"OUT.friendlies-lock", {"apply", "--pes", "17", edit, "@patch1.json", "-o", "@OUT"}, 4,
         "it is not a regular file"},
        {"FIFO", {"info", "--pes", "17", "@FIFO"}, 3, "code 1"},
        {"FIFO", {"apply", "--pes", "17", "@FIFO", "@patch1.json"}, 3, "code 1"},
        {"REF", {"check", "--pes", "17", edit, "--reference", "@REF"}, 3, "code 1"},
        {"B", {"compare", "--pes", "17", edit, "@B"}, 3, "code 1"},
        {"team.squad", {"squad-import", "--pes", "17", edit, "@team.squad", "--team", "10"}, 3, "Invalid squad file"},
        {"team.squad", {"squad-export", "--pes", "17", edit, "--team", "10", "-o", "@team.squad"}, 4,
         "team.squad is not a regular file"},
        {"payload", {"decrypt", "--pes", "17", edit, "-o", "@payload"}, 4, "payload is not a regular file"},
        {"payload", {"encrypt", "--pes", "17", "@payload", "-o", "@OUT"}, 3, "cannot read"},
        {"EDIT.tsv", {"export-tsv", "--pes", "17", edit, "-o", "@EDIT.tsv"}, 4, "EDIT.tsv is not a regular file"},
        {"EDIT.BACKUP", {"apply", "--pes", "17", edit, "@patch1.json"}, 0, ""},
        {"EDIT.friendlies-save-0123456789abcdef.tmp", {"apply", "--pes", "17", edit, "@patch1.json"}, 0, ""},
    };
    const fs::path scratch = folder_ / "runs";
    fs::create_directories(scratch);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fifo) + " for " + c.args[0]);
        fixtures::put_file(file_, original_);
        const fs::path fifo = folder_ / c.fifo;
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        std::vector<std::string> args = c.args;
        for (std::string& arg : args) {
            if (arg[0] == '@') arg = (folder_ / arg.substr(1)).string();
        }
        const fixtures::ProgramResult run =
            fixtures::run_program(executable_folder() / "fedit", args, scratch, std::chrono::seconds(20));
        EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        const fs::file_status left = fs::symlink_status(fifo);
        if (c.exit_code == 0) {
            EXPECT_FALSE(fs::is_fifo(left));
        } else {
            EXPECT_EQ(fixtures::bytes_of(file_), original_);
            EXPECT_TRUE(fs::is_fifo(left));  // a name that is not ours is left alone
        }
        for (const char* made : {c.fifo, "OUT", "EDIT.BACKUP"}) fs::remove(folder_ / made);
    }
}
#endif

}  // namespace
}  // namespace fe
