// Replacing a file through an exclusive temporary file: names taken by
// planted files, failing steps, read-only targets, leftover names.
#include "platform/file_replacement.h"

#include <gtest/gtest.h>

#include <set>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "tests/support/folder_contents.h"
#include "tests/support/temp_folder.h"

namespace fe {
namespace {

namespace fs = std::filesystem;
using namespace fixtures;  // Bytes, bytes_of, put_file, names_in

class FileReplacementTest : public ::testing::Test {
protected:
    fixtures::TempFolder folder_;
};

// Temporary names come from the seam; a name that exists already (a file, or
// on POSIX a link to another file, even a dangling one) is skipped, never opened.
TEST_F(FileReplacementTest, ATakenTemporaryNameIsNeverOpened) {
    const fs::path target = folder_ / "out";
    const fs::path planted_file = folder_ / "out.friendlies-save-0000000000000001.tmp";
    const Bytes planted = {'m', 'i', 'n', 'e'};
    put_file(planted_file, planted);
    std::set<std::string> expected = {"out", "out.friendlies-save-0000000000000001.tmp"};
#if !defined(_WIN32)
    fs::create_symlink(folder_ / "victim", folder_ / "out.friendlies-save-0000000000000002.tmp");
    expected.insert("out.friendlies-save-0000000000000002.tmp");
    // A FIFO is never opened either: opening it would wait for a writer.
    ASSERT_EQ(::mkfifo((folder_ / "out.friendlies-save-0000000000000003.tmp").c_str(), 0600), 0);
    expected.insert("out.friendlies-save-0000000000000003.tmp");
#endif
    int next = 0;
    const FileWriteSeam numbered_names{{}, [&] {
                                           char name[17];
                                           std::snprintf(name, sizeof name, "%016x", ++next);
                                           return std::string(name);
                                       }};
    std::string error;
    ASSERT_TRUE(write_file_atomically(target, {1, 2, 3}, &error, numbered_names)) << error;
    EXPECT_EQ(bytes_of(target), (Bytes{1, 2, 3}));
    EXPECT_EQ(bytes_of(planted_file), planted);
    EXPECT_FALSE(fs::exists(folder_ / "victim"));
    EXPECT_EQ(names_in(folder_.path()), expected);
}

TEST_F(FileReplacementTest, EveryFailingStepLeavesTheOldFileAndNoTemporary) {
    const fs::path target = folder_ / "out";
    const Bytes old_bytes = {9, 9};
    const Bytes new_bytes(3 << 20, 7);  // three write steps
    int steps = 0;
    int fail_at = 0;
    const FileWriteSeam failing{[&](FileStep) { return ++steps != fail_at; }, {}};
    for (fail_at = 1; fail_at <= 5; ++fail_at) {  // 3 writes, a flush, a rename
        SCOPED_TRACE(fail_at);
        steps = 0;
        put_file(target, old_bytes);
        std::string error;
        EXPECT_FALSE(write_file_atomically(target, new_bytes, &error, failing));
        EXPECT_NE(error.find("out"), std::string::npos) << error;
        EXPECT_EQ(bytes_of(target), old_bytes);
        EXPECT_EQ(names_in(folder_.path()), std::set<std::string>{"out"});
    }
    steps = 0;
    EXPECT_TRUE(write_file_atomically(target, new_bytes, nullptr, failing));
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(bytes_of(target), new_bytes);
}

TEST_F(FileReplacementTest, AReadOnlyTargetIsNotWritten) {
    const fs::path target = folder_ / "squad";
    put_file(target, {1});
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string error;
    EXPECT_FALSE(write_file_atomically(target, {2}, &error));
    EXPECT_NE(error.find("squad is read-only"), std::string::npos) << error;
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(bytes_of(target), Bytes{1});
    EXPECT_EQ(names_in(folder_.path()), std::set<std::string>{"squad"});
}

// A writer's temporary file is its own until it commits or drops it: another
// writer's clean-up of leftovers passes it by, and still removes a leftover
// that nobody holds.
TEST_F(FileReplacementTest, ACleanUpLeavesARunningWritersTemporaryFile) {
    const fs::path target = folder_ / "EDIT";
    const fs::path leftover = folder_ / "EDIT.friendlies-save-00000000000000ff.tmp";
    put_file(leftover, {9});
    std::string error;
    std::optional<StagedFile> running = StagedFile::write(target, Bytes{1, 2}, ExistingFile{}, &error);
    ASSERT_TRUE(running) << error;
    remove_save_leftovers(target);
    EXPECT_EQ(names_in(folder_.path()), std::set<std::string>{running->temporary_path().filename().string()});
    ASSERT_TRUE(running->commit(&error)) << error;
    EXPECT_EQ(bytes_of(target), (Bytes{1, 2}));
    EXPECT_EQ(names_in(folder_.path()), std::set<std::string>{"EDIT"});
}

// Whole-file reads say what they found, and never wait on a FIFO.
TEST_F(FileReplacementTest, ARegularReadRefusesWhatIsNotARegularFile) {
    put_file(folder_ / "three", {1, 2, 3});
    fs::create_directory(folder_ / "folder");
    struct Case {
        const char* name;
        std::size_t max_size;
        ReadStatus status;
        Bytes bytes;
    };
    std::vector<Case> cases = {
        {"three", 3, ReadStatus::ok, {1, 2, 3}},
        {"three", 2, ReadStatus::too_large, {}},
        {"absent", 9, ReadStatus::missing, {}},
        {"folder", 9, ReadStatus::folder, {}},
    };
#if !defined(_WIN32)
    fs::create_symlink(folder_ / "three", folder_ / "link");
    ASSERT_EQ(::mkfifo((folder_ / "fifo").c_str(), 0600), 0);
    cases.push_back({"link", 3, ReadStatus::ok, {1, 2, 3}});  // a link is followed
    cases.push_back({"fifo", 9, ReadStatus::not_regular, {}});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = {7};
        EXPECT_EQ(read_regular_file(folder_ / c.name, c.max_size, bytes), c.status);
        EXPECT_EQ(bytes, c.bytes);
    }
}

TEST(SaveLeftoverNames, OnlyOurTemporaryNamesAreLeftovers) {
    struct Case {
        const char* name;
        bool leftover;
    };
    const Case cases[] = {
        {"EDIT00000000.friendlies-save-0123456789abcdef.tmp", true},
        {"EDIT00000000.BACKUP.friendlies-save-0123456789abcdef.tmp", true},
        {"EDIT00000000.saving-0", true},
        {"EDIT00000000.saving-999999", true},
        {"EDIT00000000", false},
        {"EDIT00000000.BACKUP", false},
        {"EDIT00000000.friendlies-lock", false},
        {"EDIT00000000.friendlies-save-0123456789ABCDEF.tmp", false},
        {"EDIT00000000.friendlies-save-0123456789abcdef", false},
        {"EDIT00000000.saving-1000000", false},
        {"EDIT00000000.saving-", false},
        {".saving-12", false},
        {"notes.saving-12a", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_save_leftover(fs::path("folder") / c.name), c.leftover) << c.name;
}

}  // namespace
}  // namespace fe
