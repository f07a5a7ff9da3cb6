// The exclusive lock a writer holds on a file for its load-modify-save.
#include "platform/file_lock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"

#if !defined(_WIN32)
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fe {
namespace {

namespace fs = std::filesystem;
// A zero wait makes a refusal come back at once. The holder here is the test itself or a paused
// child, so waiting would not free the lock.
constexpr std::chrono::milliseconds kNoWait{0};

class FileLockTest : public ::testing::Test {
protected:
    // Must stay declared before target_, whose initial value is built from it. No test creates
    // EDIT itself: a lock can be taken on a file that does not exist yet.
    fixtures::TempFolder folder_;
    const fs::path target_ = folder_ / "EDIT";
};

TEST_F(FileLockTest, OneHolderAtATimeAndTheOthersAreTold) {
    std::string error;
    std::optional<FileLock> first = FileLock::acquire(target_, &error, kNoWait);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(fs::exists(folder_ / "EDIT.friendlies-lock"));
    // The extra "." shows that covers compares the files meant, not the spelling of their paths.
    EXPECT_TRUE(first->covers(folder_.path() / "." / "EDIT"));
    EXPECT_FALSE(first->covers(folder_ / "OTHER"));

    // The refusal holds within one process too, not just between programs.
    EXPECT_FALSE(FileLock::acquire(target_, &error, kNoWait));
    EXPECT_NE(error.find("EDIT is being saved by another program"), std::string::npos) << error;
    EXPECT_TRUE(FileLock::acquire(folder_ / "OTHER", &error, kNoWait)) << error;  // other files are free

    // A moved lock is still held; the lock goes with its last owner.
    std::optional<FileLock> moved = std::move(first);
    // After the move, first still contains a moved-from FileLock. Destroying that must not release
    // the lock, which now belongs to moved.
    first.reset();
    EXPECT_FALSE(FileLock::acquire(target_, nullptr, kNoWait));
    moved.reset();
    EXPECT_FALSE(fs::exists(folder_ / "EDIT.friendlies-lock"));
    EXPECT_TRUE(FileLock::acquire(target_, &error, kNoWait)) << error;
}

TEST_F(FileLockTest, ALockFileWithoutAHolderDoesNotBlock) {
    // The temporary stream closes the file at the end of this statement. What blocks is a live
    // holder, not the file's existence, and the new holder removes the leftover on release.
    std::ofstream(folder_ / "EDIT.friendlies-lock") << "left by a program that was killed";
    std::string error;
    std::optional<FileLock> lock = FileLock::acquire(target_, &error, kNoWait);
    ASSERT_TRUE(lock) << error;
    lock.reset();
    EXPECT_FALSE(fs::exists(folder_ / "EDIT.friendlies-lock"));
}

TEST_F(FileLockTest, AMissingFolderIsAClearFailure) {
    std::string error;
    // acquire does not create the missing folder; it returns an empty optional and fills in the
    // error.
    EXPECT_FALSE(FileLock::acquire(folder_ / "absent" / "EDIT", &error, kNoWait));
    EXPECT_NE(error.find("cannot lock"), std::string::npos) << error;
}

// One file under two spellings is one lock: through a folder link followed by
// ".." (which the path's text alone would place in another folder), and on
// Windows in another letter case.
TEST_F(FileLockTest, TwoSpellingsOfOneFileTakeOneLock) {
#if defined(_WIN32)
    const fs::path other_spelling = folder_ / "edit";
#else
    fs::create_directories(folder_ / "sub");
    fs::create_directories(folder_ / "elsewhere");
    fs::create_directory_symlink(folder_ / "elsewhere", folder_ / "sub" / "link");
    // The link leads to elsewhere, whose parent is folder_, so this is the same EDIT as target_.
    // Shortening the text alone would give sub/EDIT.
    const fs::path other_spelling = folder_ / "sub" / "link" / ".." / "EDIT";
#endif
    std::string error;
    std::optional<FileLock> first = FileLock::acquire(target_, &error, kNoWait);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(first->covers(other_spelling));
    EXPECT_FALSE(FileLock::acquire(other_spelling, &error, kNoWait));
    EXPECT_NE(error.find("is being saved by another program"), std::string::npos) << error;
    first.reset();

    // The same in reverse: taken through the other spelling, the lock still puts its file beside
    // the real target.
    std::optional<FileLock> second = FileLock::acquire(other_spelling, &error, kNoWait);
    ASSERT_TRUE(second) << error;
    EXPECT_TRUE(second->covers(target_));
    EXPECT_FALSE(FileLock::acquire(target_, nullptr, kNoWait));
    EXPECT_TRUE(fs::exists(folder_ / "EDIT.friendlies-lock"));
}

#if !defined(_WIN32)
// The system lets go of a killed holder's lock.
TEST_F(FileLockTest, AKilledHolderReleasesTheLock) {
    // The child reports through this pipe once it has tried the lock, so the parent does not test
    // too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::optional<FileLock> held = FileLock::acquire(target_, nullptr, kNoWait);
        const char byte = held ? 'y' : 'n';
        if (write(ready[1], &byte, 1) != 1) _exit(1);
        // Keeps the child alive with held in scope. Its destructor never runs, so only the kill
        // can end the lock.
        for (;;) pause();
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(byte, 'y');
    EXPECT_FALSE(FileLock::acquire(target_, nullptr, kNoWait));
    kill(child, SIGKILL);
    // kill only sends the signal; waiting makes sure the child is gone before the lock is tried
    // again.
    waitpid(child, nullptr, 0);
    // No destructor removed the lock file, so the next acquire has to succeed with it still in
    // place.
    EXPECT_TRUE(fs::exists(folder_ / "EDIT.friendlies-lock"));
    std::string error;
    EXPECT_TRUE(FileLock::acquire(target_, &error, kNoWait)) << error;
}
#endif

}  // namespace
}  // namespace fe
