// The editor with a crypter library of only the contract's exports (the
// strict test library, bound by the runner copy in bin/strict; elsewhere the
// test is skipped): a fault inside the library's decrypt is shown as that
// file's load failure, and the editor goes on to open, edit and save.
#include <windows.h>
#include <commctrl.h>

#include <filesystem>

#include "edit_io/edit_file.h"
#include "resources/resource_ids.h"
#include "tests/crypter/strict/strict_format.h"
#include "tests/support/demo_league.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/folder_contents.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/ui_fixture.h"

namespace fe::ui::testing {
namespace {

class ContractOnlyCrypterEditor : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!app->crypter) app->crypter = CrypterLibrary::bind(default_crypter_path(), nullptr);
        ASSERT_TRUE(app->crypter);
        if (!strict_crypter::is_strict_key(app->crypter->key_for(21))) GTEST_SKIP() << "runs with the strict test library";
    }
    void TearDown() override {
        if (app->file_loaded()) release_file(app->state, *app->crypter);
        MainWindowTest::TearDown();
    }
    void load(const std::filesystem::path& path) {
        modal.file_answer = path.wstring();
        SendMessageW(main(), WM_COMMAND, MAKEWPARAM(IDM_FILE_LOAD_PES21, 0), 0);
    }
    fixtures::TempFolder folder_;
};

TEST_F(ContractOnlyCrypterEditor, AFaultInsideDecryptIsALoadFailureAndTheEditorGoesOn) {
    const std::vector<std::uint8_t> payload = fixtures::build_payload(fixtures::demo_league(21));
    const void* key = app->crypter->key_for(21);
    const std::filesystem::path faulty = folder_ / "faulty";
    const std::filesystem::path good = folder_ / "good";
    fixtures::put_file(faulty, strict_crypter::image_of(key, payload, strict_crypter::kFlagFaultInDecrypt));
    fixtures::put_file(good, strict_crypter::image_of(key, payload));

    load(faulty);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0], L"File loading failed with code -1073741819.\nThe EDIT file may be from a different "
                                 L"PES version or may be malformed.");
    EXPECT_FALSE(app->file_loaded());
    EXPECT_EQ(SendDlgItemMessageW(main(), 1103, LVM_GETITEMCOUNT, 0, 0), 0);

    load(good);
    EXPECT_EQ(modal.messages.size(), 1u);
    ASSERT_TRUE(app->file_loaded());
    EXPECT_GT(SendDlgItemMessageW(main(), 1103, LVM_GETITEMCOUNT, 0, 0), 0);
}

}  // namespace
}  // namespace fe::ui::testing
