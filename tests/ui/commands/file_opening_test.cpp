// Opening files the Windows way: the command line, a file dropped on the
// window, and File > Recent files, through the real main window.
#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "edit_io/edit_file.h"
#include "resources/resource_ids.h"
#include "tests/support/demo_league.h"
#include "tests/support/fixture_builder.h"
#include "tests/support/folder_contents.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/command_fixture.h"
#include "tests/ui/ui_fixture.h"
#include "ui/app/recent_files.h"
#include "ui/commands/file_opening.h"

namespace fe::ui::testing {
namespace {

class FileOpeningTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (!app->crypter) app->crypter = CrypterLibrary::bind(default_crypter_path(), nullptr);
        ASSERT_TRUE(app->crypter);
        app->recent = RecentFiles(folder_ / "recent.txt");
    }
    void TearDown() override {
        if (app->file_loaded()) release_file(app->state, *app->crypter);
        app->recent = RecentFiles({});
        refresh_recent_menu(*app);
        MainWindowTest::TearDown();
    }
    // The demo league of `generation` as an EDIT file; built once per generation (encrypting is slow).
    std::filesystem::path demo_file(int generation) {
        static std::map<int, std::vector<std::uint8_t>> images;
        auto& image = images[generation];
        if (image.empty()) {
            image = fixtures::encrypt_payload(*app->crypter, generation,
                                              fixtures::build_payload(fixtures::demo_league(generation)));
        }
        const auto path = folder_ / ("PES" + std::to_string(generation) + "_EDIT00000000");
        fixtures::put_file(path, image);
        return path;
    }
    std::wstring recent_item(int position) const {
        HMENU recent = GetSubMenu(GetSubMenu(GetMenu(main()), 0), 6);
        wchar_t caption[400]{};
        GetMenuStringW(recent, UINT(position), caption, 400, MF_BYPOSITION);
        return caption;
    }
    void drop(const std::filesystem::path& path) { drop_file(main(), path); }

    fixtures::TempFolder folder_;
};

TEST_F(FileOpeningTest, TheCommandLineNamesAFileAndPerhapsItsGeneration) {
    struct Case {
        std::vector<std::wstring> arguments;
        std::wstring path;
        int generation;
        bool error;
    };
    const Case cases[] = {
        {{}, L"", 0, false},
        {{L"C:\\edit\\EDIT00000000"}, L"C:\\edit\\EDIT00000000", 0, false},
        {{L"--pes", L"18", L"EDIT"}, L"EDIT", 18, false},
        {{L"EDIT", L"--pes", L"16"}, L"EDIT", 16, false},
        {{L"--pes", L"15", L"EDIT"}, L"", 0, true},
        {{L"--pes", L"2x", L"EDIT"}, L"", 0, true},
        {{L"--pes"}, L"", 0, true},
        {{L"--pes", L"21"}, L"", 0, true},
        {{L"ONE", L"TWO"}, L"", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments.empty() ? std::wstring() : c.arguments[0]));
        const StartRequest request = parse_start_arguments(c.arguments);
        EXPECT_EQ(request.path, c.path);
        EXPECT_EQ(request.generation, c.generation);
        EXPECT_EQ(!request.error.empty(), c.error);
    }
}

// Every generation opens with and without its number, as the Load command
// of that generation would; a file no key fits gets the usual failure box.
TEST_F(FileOpeningTest, EveryGenerationOpensByItsNumberOrByDetection) {
    for (int generation = 16; generation <= 21; ++generation) {
        if (!codec_for(generation)) continue;
        SCOPED_TRACE(generation);
        const std::filesystem::path file = demo_file(generation);
        for (int given : {generation, 0}) {
            open_edit_file(*app, given, file.wstring());
            EXPECT_TRUE(modal.messages.empty());
            EXPECT_TRUE(app->file_loaded());
            EXPECT_EQ(app->state.GameVersion, generation);
            EXPECT_EQ(app->state.PlayerCount, int(fixtures::demo_league(generation).players.size()));
            EXPECT_GT(SendDlgItemMessageW(main(), 1104, CB_GETCOUNT, 0, 0), 1);
        }
    }
    const std::filesystem::path noise = folder_ / "NOT_AN_EDIT_FILE";
    fixtures::put_file(noise, std::vector<std::uint8_t>(4096, 0x5A));
    open_edit_file(*app, 0, noise.wstring());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0], L"File loading failed with code 12.\nThe EDIT file may be from a different PES "
                                 L"version or may be malformed.\nno generation's key fits");
    EXPECT_FALSE(app->file_loaded());
    EXPECT_EQ(SendDlgItemMessageW(main(), 1103, LVM_GETITEMCOUNT, 0, 0), 0);

    // A wrong number: the very message of that generation's Load command.
    const std::filesystem::path pes17 = demo_file(17);
    open_edit_file(*app, 21, pes17.wstring());
    modal.file_answer = pes17.wstring();
    SendMessageW(main(), WM_COMMAND, IDM_FILE_LOAD_PES21, 0);
    ASSERT_EQ(modal.messages.size(), 3u);
    EXPECT_EQ(modal.messages[1], modal.messages[2]);
}

TEST_F(FileOpeningTest, ADroppedFileIsOpenedAsItsGeneration) {
    drop(demo_file(19));
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_TRUE(app->file_loaded());
    EXPECT_EQ(app->state.GameVersion, 19);
}

TEST_F(FileOpeningTest, RecentFilesOutliveTheProgramAndAGoneFileIsRemovedWithAMessage) {
    EXPECT_EQ(recent_item(0), L"(none)");
    const std::filesystem::path pes18 = demo_file(18);
    const std::filesystem::path pes20 = demo_file(20);
    open_edit_file(*app, 0, pes18.wstring());
    open_edit_file(*app, 20, pes20.wstring());
    EXPECT_EQ(recent_item(0), L"&1 PES20  " + pes20.wstring());
    EXPECT_EQ(recent_item(1), L"&2 PES18  " + pes18.wstring());

    // The next start reads the same list; at most eight, newest first.
    RecentFiles next_start(folder_ / "recent.txt");
    ASSERT_EQ(next_start.entries().size(), 2u);
    EXPECT_EQ(next_start.entries()[0].path, pes20);
    EXPECT_EQ(next_start.entries()[1].generation, 18);
    for (int k = 0; k < 9; ++k) next_start.add(folder_ / ("F" + std::to_string(k)), 16 + k % 6);
    const RecentFiles third_start(folder_ / "recent.txt");
    ASSERT_EQ(third_start.entries().size(), 8u);
    EXPECT_EQ(third_start.entries()[0].path, folder_ / "F8");
    EXPECT_EQ(third_start.entries()[7].path, folder_ / "F1");

    // Picking the entry of a file that is gone removes it and says so.
    std::filesystem::remove(pes18);
    SendMessageW(main(), WM_COMMAND, IDM_FILE_RECENT_FIRST + 1, 0);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_NE(modal.messages[0].find(L"no longer exists"), std::wstring::npos);
    EXPECT_EQ(modal.captions[0], L"Error!");  // as every other failure
    EXPECT_EQ(recent_item(1), L"");
    EXPECT_EQ(RecentFiles(folder_ / "recent.txt").entries().size(), 1u);
    SendMessageW(main(), WM_COMMAND, IDM_FILE_RECENT_FIRST, 0);  // the PES20 file, as PES20
    EXPECT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(app->state.GameVersion, 20);
}

// The command line (and a drop) may name a file that is not there: the
// message says so and names it, as for a recent file that is gone.
TEST_F(FileOpeningTest, AMissingFileIsNamedAsMissing) {
    const std::filesystem::path missing = folder_ / "NO_SUCH_EDIT";
    for (int generation : {0, 18}) {
        SCOPED_TRACE(generation);
        modal = ScriptedModalServices{};
        open_edit_file(*app, generation, missing.wstring());
        EXPECT_EQ(modal.messages, std::vector<std::wstring>{L"The file " + missing.wstring() + L" does not exist."});
        EXPECT_EQ(modal.captions, std::vector<std::wstring>{L"Error!"});
        EXPECT_FALSE(app->file_loaded());
        EXPECT_EQ(recent_item(0), L"(none)");
    }
}

// A file dropped while a message box or a modal dialog waits for its answer
// is not opened behind it.
TEST_F(FileOpeningTest, ADropWhileAModalBoxIsUpIsIgnored) {
    const std::filesystem::path pes18 = demo_file(18);
    const std::filesystem::path pes19 = demo_file(19);
    struct Case {
        const char* what;
        int command;
        int answer;
        bool system_box;
    };
    const Case cases[] = {
        {"message box", IDM_TEAM_SAVE_SQUAD, IDOK, true},  // "ALL" is chosen: the box asks for a team
        {"team selection dialog", IDM_AATF_SELECT_TEAMS, IDC_TOOL_CANCEL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_edit_file(*app, 0, pes18.wstring());
        ASSERT_EQ(app->state.GameVersion, 18);
        if (c.system_box) app->modal = &system_modal_services();
        {
            DialogAnswers answers({[&](HWND box) {
                PostMessageW(main(), WM_DROPFILES, WPARAM(drop_handle(pes19)), 0);
                DialogAnswers::press(box, c.answer);
            }});
            SendMessageW(main(), WM_COMMAND, WPARAM(c.command), 0);
            EXPECT_EQ(answers.dialogs_seen(), 1);
        }
        app->modal = &modal;
        pump_messages();
        EXPECT_EQ(app->state.GameVersion, 18);
        EXPECT_EQ(recent_item(0), L"&1 PES18  " + pes18.wstring());
        EXPECT_EQ(recent_item(1), L"");
    }
    drop(pes19);  // with no box up, the drop opens the file
    EXPECT_EQ(app->state.GameVersion, 19);
}

// Windows names one file in many ways; under Wine it also has a Unix path.
// Recent files lists it once, under the spelling opened last.
TEST_F(FileOpeningTest, OneFileUnderManySpellingsIsListedOnce) {
    const std::filesystem::path file = demo_file(18);  // "PES18_EDIT00000000": a long name
    const std::wstring plain = file.wstring();
    std::vector<std::wstring> spellings = {plain};
    std::wstring upper = plain, lower = plain;
    CharUpperW(upper.data());
    CharLowerW(lower.data());
    spellings.push_back(upper);
    spellings.push_back(lower);
    spellings.push_back((folder_.path() / "sub" / ".." / file.filename()).wstring());
    std::wstring slashes = plain;
    for (wchar_t& c : slashes) c = c == L'\\' ? L'/' : c;
    spellings.push_back(slashes);
    wchar_t short_name[MAX_PATH]{};
    if (GetShortPathNameW(plain.c_str(), short_name, MAX_PATH) > 0 && plain != short_name) spellings.push_back(short_name);
    using UnixName = char*(CDECL*)(const wchar_t*);
    const auto unix_name = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (unix_name) {
        if (char* name = unix_name(plain.c_str())) {
            spellings.push_back(std::wstring(name, name + std::strlen(name)));
            HeapFree(GetProcessHeap(), 0, name);
        }
    }
    std::filesystem::create_directory(folder_ / "sub");
    for (const std::wstring& spelling : spellings) {
        SCOPED_TRACE(::testing::PrintToString(spelling));
        open_edit_file(*app, 18, spelling);
        EXPECT_TRUE(modal.messages.empty());
        EXPECT_EQ(recent_item(1), L"");
        EXPECT_EQ(app->recent.entries().size(), 1u);
    }
    EXPECT_GE(spellings.size(), 6u);
    // Another file is another entry.
    open_edit_file(*app, 19, demo_file(19).wstring());
    EXPECT_EQ(app->recent.entries().size(), 2u);
}

// A folder and a file named in any script: the command line names it, it
// opens, saves beside its backup (and the save's lock and temporary file)
// and is remembered in the recent files by that name.
TEST_F(FileOpeningTest, AFileNamedInAnyScriptOpensSavesWithItsBackupAndIsRemembered) {
    const std::filesystem::path folder = folder_.path() / L"M\u00fcller \u65e5\u672c";
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / L"\u65e5\u672c.bin";
    std::filesystem::rename(demo_file(21), file);
    const std::string original = fixtures::slurp(file);

    const StartRequest request = parse_start_arguments({file.wstring()});
    EXPECT_EQ(request.path, file.wstring());
    open_edit_file(*app, request.generation, request.path);
    EXPECT_TRUE(modal.messages.empty());
    ASSERT_TRUE(app->file_loaded());
    EXPECT_EQ(app->state.GameVersion, 21);

    SetDlgItemTextW(main(), 1133, L"80");  // the shown player's weight
    modal.file_answer = file.wstring();
    SendMessageW(main(), WM_COMMAND, IDM_FILE_SAVE, 0);
    EXPECT_TRUE(modal.messages.empty());
    const std::filesystem::path backup = folder / L"\u65e5\u672c.bin.BACKUP";
    EXPECT_EQ(fixtures::slurp(backup), original);
    EXPECT_NE(fixtures::slurp(file), original);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 2u);  // no lock or temporary file left

    EXPECT_EQ(RecentFiles(folder_ / "recent.txt").entries().at(0).path, file);
    EXPECT_EQ(recent_item(0), L"&1 PES21  " + file.wstring());
}

}  // namespace
}  // namespace fe::ui::testing
