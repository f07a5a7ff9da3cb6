// The save pipeline against failing disks, planted links, read-only files,
// leftovers of interrupted saves and a second writer.
#include <gtest/gtest.h>

#include <set>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "tests/support/crypter_test.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/folder_contents.h"

namespace fe {
namespace {

namespace fs = std::filesystem;
using namespace fixtures;  // Bytes, bytes_of, put_file, names_in

// Fails the n-th write, flush or rename (counting from 1); 0 fails none.
struct FailingStep {
    // Zero matches no step, because steps is raised to 1 before the first comparison.
    int fail_at = 0;
    int steps = 0;
    FileWriteSeam seam() {
        // Counts before comparing, so with fail_at 3 the first two calls succeed, the third fails
        // and later ones succeed again, which lets the save clean up after the failure. The lambda
        // holds this object's address, so the object has to outlive the save that uses the seam.
        return {[this](FileStep) { return ++steps != fail_at; }, {}};
    }
};

// The encrypted image stays in memory and each test puts it on disk where it needs it. state_
// carries the loaded file from load_and_edit to the saves that follow.
class EditFileSaveTest : public fixtures::CrypterTest {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp returns from that function alone. The wrapper stops
        // this one too, before crypter_ is used.
        ASSERT_NO_FATAL_FAILURE(CrypterTest::SetUp());
        fixtures::EditFixture f;
        f.generation = 17;  // the smallest payload: few write steps per save
        f.players = {fixtures::make_player(1, u"Ann"), fixtures::make_player(2, u"Bo")};
        f.teams = {fixtures::make_team(10, u"Aurora", {1, 2})};
        old_image_ = fixtures::encrypt_payload(*crypter_, 17, fixtures::build_payload(f, 5));
        ASSERT_FALSE(old_image_.empty());
    }
    void TearDown() override {
        // Goes through crypter_ because the file was loaded with it, so it has to happen while
        // that library is still there.
        release_file(state_, *crypter_);
    }

    // Loads `target` and edits one player, as the editor does before a save.
    void load_and_edit(const fs::path& target) {
        // A failed ASSERT here leaves the helper but not the calling test, which then goes on
        // without the edit.
        ASSERT_EQ(load_edit_file(state_, *crypter_, target, {.generations = {17}}).code, 0);
        state_.Players[0].atk = 77;
        state_.Players[0].modified = 1;
    }

    // A save of the edited file as right after its load (the file stays
    // loaded between saves: loading again would only cost time).
    SaveOutcome save_with_fault(const fs::path& target, int fail_at, int* steps = nullptr) {
        // A save that makes its backup clears this flag. Without setting it again, the later saves
        // of a loop would skip the backup and run through fewer steps than the first.
        state_.BackupPending = true;
        // Lives until the save has returned, because the seam counts into it. The count is read
        // only afterwards.
        FailingStep fault{fail_at};
        const SaveOutcome outcome = save_edit_file(state_, *crypter_, target, {.writes = fault.seam()});
        if (steps) *steps = fault.steps;
        return outcome;
    }

    EditorState state_;
    Bytes old_image_;
    // Differs from the encrypted images, so a check can tell an untouched backup from one made out
    // of the old target.
    const Bytes old_backup_{'o', 'l', 'd', ' ', 'b', 'a', 'c', 'k', 'u', 'p'};
};

// For every step that can fail, in each situation a save meets: after the
// failure the target and .BACKUP are each the old or the new complete file,
// nothing else is left in the folder, and the caller was told.
TEST_F(EditFileSaveTest, AFailureAtAnyStepLeavesOldOrNewCompleteFiles) {
    struct Situation {
        const char* name;
        bool target_exists;
        bool backup_exists;
    };
    const Situation situations[] = {{"over a file with an old backup", true, true},
                                    {"over a file without a backup", true, false},
                                    {"to a new file", false, false}};
    // The state is loaded from a file apart from the target, so the target can be deleted and put
    // back for each run while the state stays loaded.
    const fs::path source = folder_ / "source";
    put_file(source, old_image_);
    load_and_edit(source);
    const fs::path target = folder_ / "EDIT";
    const fs::path backup = folder_ / "EDIT.BACKUP";
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.name);
        // Either file may have been made or replaced by the run before, so both go first. Removing
        // a missing file is no error, which the first call relies on.
        const auto reset = [&] {
            fs::remove(target);
            fs::remove(backup);
            if (s.target_exists) put_file(target, old_image_);
            if (s.backup_exists) put_file(backup, old_backup_);
        };
        reset();
        int total = 0;
        // This run without a fault counts the steps and gives the complete new image. Comparing
        // later runs with it requires that saving the same state twice gives the same bytes.
        ASSERT_TRUE(save_with_fault(target, 0, &total).saved);
        const Bytes new_image = bytes_of(target);
        // With equal images the checks below could not tell an old target from a new one.
        ASSERT_NE(new_image, old_image_);
        std::set<std::string> expected = {"source", "EDIT"};
        if (s.target_exists || s.backup_exists) expected.insert("EDIT.BACKUP");
        EXPECT_EQ(names_in(folder_.path()), expected);
        EXPECT_EQ(state_.BackupPending, !s.target_exists);
        // A lower bound that keeps the loop below from passing empty: if the save stopped
        // reporting its steps, total would be 0 and no failure would be tried.
        ASSERT_GE(total, s.target_exists ? 5 : 2);  // writes and a flush per file, renames

        for (int n = 1; n <= total; ++n) {
            SCOPED_TRACE("failing step " + std::to_string(n) + " of " + std::to_string(total));
            reset();
            const SaveOutcome outcome = save_with_fault(target, n);
            // A missing target reads as empty bytes, which is also what counts as the old state
            // when saving to a new file.
            const Bytes now = fs::exists(target) ? bytes_of(target) : Bytes{};
            EXPECT_TRUE(now == (s.target_exists ? old_image_ : Bytes{}) || now == new_image);
            // Built from the two files that may exist, whose contents are checked separately. A
            // temporary file left in the folder makes the names differ.
            std::set<std::string> left = {"source"};
            if (fs::exists(target)) left.insert("EDIT");
            if (fs::exists(backup)) left.insert("EDIT.BACKUP");
            EXPECT_EQ(names_in(folder_.path()), left);
            // A step may fail after the target has been replaced. The save then counts as done,
            // yet the error must still say what went wrong.
            EXPECT_EQ(outcome.saved, now == new_image);
            EXPECT_FALSE(outcome.error.empty());
            // The backup: as it was (absent, or the old backup), or the old target.
            const std::optional<Bytes> backup_now = fs::exists(backup) ? std::optional(bytes_of(backup)) : std::nullopt;
            // The optional keeps a missing backup apart from an empty one.
            const std::optional<Bytes> backup_before = s.backup_exists ? std::optional(old_backup_) : std::nullopt;
            EXPECT_TRUE(backup_now == backup_before || (s.target_exists && backup_now == old_image_));
            // With no backup on disk the optional is empty and equals no image, so backup_made has
            // to be false.
            EXPECT_EQ(outcome.backup_made, backup_now == old_image_);
            // The flag follows the backup and not the save: if the backup was made but the save
            // failed, a retry must not make another.
            EXPECT_EQ(state_.BackupPending, !outcome.backup_made);
            if (now == new_image) {
                // A new target requires the old one in the backup. In the new-file situation there
                // is no backup, so this also demands that no failing step leaves a new target
                // behind.
                EXPECT_EQ(backup_now, old_image_);
            }
        }
    }
}

TEST_F(EditFileSaveTest, AFailedBackupStopsTheSave) {
    const fs::path target = folder_ / "EDIT";
    put_file(target, old_image_);
    // The inner folder keeps EDIT.BACKUP from being empty, so a plain remove cannot clear it out
    // of the way either.
    fs::create_directories(folder_ / "EDIT.BACKUP" / "inside");  // nothing can be renamed over a folder
    load_and_edit(target);
    const SaveOutcome outcome = save_edit_file(state_, *crypter_, target);
    EXPECT_FALSE(outcome.saved);
    EXPECT_FALSE(outcome.backup_made);
    EXPECT_NE(outcome.error.find("EDIT.BACKUP could not be made, so nothing was saved"), std::string::npos)
        << outcome.error;
    EXPECT_EQ(bytes_of(target), old_image_);
    // Still pending, so the next save tries the backup again before it touches the target.
    EXPECT_TRUE(state_.BackupPending);
    EXPECT_EQ(names_in(folder_.path()), (std::set<std::string>{"EDIT", "EDIT.BACKUP"}));
}

TEST_F(EditFileSaveTest, TargetsThatMustNotBeReplacedAreRefused) {
    const fs::path target = folder_ / "EDIT";
    put_file(target, old_image_);
    load_and_edit(target);
    const fs::path folder_target = folder_ / "folder";
    fs::create_directories(folder_target / "inside");
    const SaveOutcome into_folder = save_edit_file(state_, *crypter_, folder_target);
    EXPECT_FALSE(into_folder.saved);
    EXPECT_NE(into_folder.error.find("is a folder"), std::string::npos) << into_folder.error;

    // Read-only: the attribute on Windows, no write bit on POSIX (also for root).
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const SaveOutcome read_only = save_edit_file(state_, *crypter_, target);
    // Write permission comes back right after the call, whatever its result, so the file is an
    // ordinary one for the checks and for clearing the folder.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(read_only.saved);
    EXPECT_NE(read_only.error.find("EDIT is read-only"), std::string::npos) << read_only.error;
    EXPECT_EQ(bytes_of(target), old_image_);
    EXPECT_TRUE(state_.BackupPending);
    // Without EDIT.BACKUP in the list: a refused save leaves no backup behind.
    EXPECT_EQ(names_in(folder_.path()), (std::set<std::string>{"EDIT", "folder"}));
}

#if !defined(_WIN32)
TEST_F(EditFileSaveTest, TheReplacementKeepsThePermissionBits) {
    const fs::path target = folder_ / "EDIT";
    // 0664 shows that the mode is set and not just asked for at creation: a usual umask of 022
    // would turn it into 0644. 0600 shows that a private file does not become readable to others.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        put_file(target, old_image_);
        fs::permissions(target, mode);
        fs::remove(folder_ / "EDIT.BACKUP");
        // Loading again also sets BackupPending, so each round makes a backup whose mode can be
        // checked.
        load_and_edit(target);
        ASSERT_TRUE(save_edit_file(state_, *crypter_, target).saved);
        EXPECT_EQ(fs::status(target).permissions(), mode);
        EXPECT_EQ(fs::status(folder_ / "EDIT.BACKUP").permissions(), mode);
    }
}

#else
TEST_F(EditFileSaveTest, TheReplacementKeepsTheHiddenAttribute) {
    const fs::path target = folder_ / "EDIT";
    put_file(target, old_image_);
    // A newly created file is not hidden, so the save has to carry the attribute over to the
    // replacement.
    ASSERT_TRUE(SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_HIDDEN));
    load_and_edit(target);
    ASSERT_TRUE(save_edit_file(state_, *crypter_, target).saved);
    EXPECT_NE(GetFileAttributesW(target.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_NE(GetFileAttributesW((folder_ / "EDIT.BACKUP").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}
#endif

#if !defined(_WIN32)
// A link planted as .BACKUP, as a temporary name or as the target itself:
// no file outside is written, and a linked target is not replaced.
TEST_F(EditFileSaveTest, PlantedLinksAreNeverWrittenThrough) {
    const fs::path target = folder_ / "EDIT";
    const fs::path victim = folder_ / "victim";
    const Bytes victim_bytes = {'k', 'e', 'e', 'p'};
    put_file(target, old_image_);
    put_file(victim, victim_bytes);
    fs::create_symlink(victim, folder_ / "EDIT.BACKUP");
    // Has the form of a save's own temporary name, so the save removes it as a leftover. The link
    // itself must go, not the file it points to.
    fs::create_symlink(victim, folder_ / "EDIT.friendlies-save-0123456789abcdef.tmp");
    load_and_edit(target);
    ASSERT_TRUE(save_edit_file(state_, *crypter_, target).saved);
    // Unchanged bytes show that neither link was followed while the backup and the new image were
    // written.
    EXPECT_EQ(bytes_of(victim), victim_bytes);
    EXPECT_FALSE(fs::is_symlink(folder_ / "EDIT.BACKUP"));
    EXPECT_EQ(bytes_of(folder_ / "EDIT.BACKUP"), old_image_);
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(names_in(folder_.path()), (std::set<std::string>{"EDIT", "EDIT.BACKUP", "victim"}));

    // The target itself is now the link. Here the save has to refuse, and both the link and the
    // file behind it stay as they are.
    const fs::path link = folder_ / "LINKED";
    fs::create_symlink(victim, link);
    const SaveOutcome linked = save_edit_file(state_, *crypter_, link);
    EXPECT_FALSE(linked.saved);
    EXPECT_NE(linked.error.find("LINKED is a symbolic link"), std::string::npos) << linked.error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(bytes_of(victim), victim_bytes);
}
#endif

TEST_F(EditFileSaveTest, LeftoversOfInterruptedSavesAreRemovedAndNeverLoaded) {
    const fs::path target = folder_ / "EDIT";
    put_file(target, old_image_);
    // Two forms count as leftovers: 16 hex digits between .friendlies-save- and .tmp, for the
    // target or its backup, and .saving- followed by digits, here one and six of them.
    const std::set<std::string> ours = {"EDIT.friendlies-save-00000000deadbeef.tmp",
                                        "EDIT.BACKUP.friendlies-save-0123456789abcdef.tmp", "EDIT.saving-123456",
                                        "EDIT.saving-7"};
    // Near misses that must survive: another file's temporary, letters instead of digits, 4 hex
    // digits instead of 16, 7 digits instead of at most 6, and a plain copy.
    const std::set<std::string> not_ours = {"OTHER.friendlies-save-00000000deadbeef.tmp", "EDIT.saving-notes",
                                            "EDIT.friendlies-save-0123.tmp", "EDIT.saving-1234567", "EDIT copy"};
    for (const auto& set : {ours, not_ours}) {
        // Each file holds a complete image that would load under another name, so the refusals
        // below can come from the name alone.
        for (const std::string& name : set) put_file(folder_ / name, old_image_);
    }
    EditorState other;
    EXPECT_EQ(load_edit_file(other, *crypter_, folder_ / "EDIT.friendlies-save-00000000deadbeef.tmp", {.generations = {17}}).code,
              kLoadSaveLeftover);
    EXPECT_EQ(load_edit_file(other, *crypter_, folder_ / "EDIT.saving-7", {.generations = {17}}).code, kLoadSaveLeftover);

    load_and_edit(target);
    ASSERT_TRUE(save_edit_file(state_, *crypter_, target).saved);
    std::set<std::string> expected = not_ours;
    expected.insert({"EDIT", "EDIT.BACKUP"});
    EXPECT_EQ(names_in(folder_.path()), expected);
}

TEST_F(EditFileSaveTest, ASecondWriterIsToldAndWritesNothing) {
    const fs::path target = folder_ / "EDIT";
    put_file(target, old_image_);
    load_and_edit(target);
    std::string error;
    // Taken in this same process, so the lock has to keep out a second user within one program as
    // well.
    std::optional<FileLock> held = FileLock::acquire(target, &error);
    ASSERT_TRUE(held) << error;

    // A wait of zero makes the save give up at once instead of waiting for the holder.
    const SaveOutcome blocked = save_edit_file(state_, *crypter_, target, {.lock_wait = std::chrono::milliseconds(0)});
    EXPECT_FALSE(blocked.saved);
    EXPECT_NE(blocked.error.find("EDIT is being saved by another program"), std::string::npos) << blocked.error;
    EXPECT_EQ(bytes_of(target), old_image_);
    EXPECT_TRUE(state_.BackupPending);

    // The holder saves with the lock it holds.
    EXPECT_TRUE(save_edit_file(state_, *crypter_, target, {.held_lock = &*held}).saved);
    // The lock is let go before the folder is listed, so the list also shows that no lock file
    // remains.
    held.reset();
    EXPECT_EQ(names_in(folder_.path()), (std::set<std::string>{"EDIT", "EDIT.BACKUP"}));
}

}  // namespace
}  // namespace fe
