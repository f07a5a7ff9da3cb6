// A test of the real main window over an encrypted fixture file of the
// generation under test (the parameter), with what such tests share: the
// file written afresh for each test, the commands, the saved payload.
#pragma once

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/ui_fixture.h"

namespace fe::ui::testing {

class EditFileWindowTest : public MainWindowTest, public ::testing::WithParamInterface<int> {
protected:
    using Bytes = std::vector<std::uint8_t>;

    int generation() const { return GetParam(); }
    // Binds the crypter and writes `fixture`'s file at file_ (encrypted once
    // per generation in `images`).
    void write_file(const fixtures::EditFixture& fixture, std::map<int, Bytes>& images) {
        if (!app->crypter) app->crypter = CrypterLibrary::bind(default_crypter_path(), nullptr);
        ASSERT_TRUE(app->crypter);
        Bytes& image = images[generation()];
        if (image.empty()) image = fixtures::encrypt_payload(*app->crypter, generation(), fixtures::build_payload(fixture));
        ASSERT_FALSE(image.empty());
        std::ofstream(file_, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
    }
    void TearDown() override {
        for (HWND tool : app->tool_dialogs) {
            if (tool) DestroyWindow(tool);
        }
        if (app->file_loaded()) release_file(app->state, *app->crypter);
        MainWindowTest::TearDown();
    }

    void command(int id, int code = 0) { SendMessageW(main(), WM_COMMAND, MAKEWPARAM(id, code), 0); }
    // The decrypted payload of an EDIT file (empty when it does not load).
    Bytes payload_of(const std::filesystem::path& path) {
        EditorState state;
        if (load_edit_file(state, *app->crypter, path, {.generations = {generation()}, .view = nullptr}).code != kLoadOk) return {};
        const MutablePayload payload = loaded_payload(state);
        Bytes bytes(payload.begin(), payload.end());
        release_file(state, *app->crypter);
        return bytes;
    }

    fixtures::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "EDIT00000000";
};

}  // namespace fe::ui::testing
