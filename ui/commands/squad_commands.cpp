#include "ui/commands/squad_commands.h"

#include <string>
#include <vector>

#include "edit_io/edit_file.h"
#include "resources/resource_ids.h"
#include "tools/squad_file.h"
#include "ui/app/app.h"
#include "ui/app/warnings.h"
#include "ui/browse/browsing.h"
#include "ui/form/record_form.h"
#include "ui/dialogs/ok_cancel_dialog.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

constexpr wchar_t kFirstPlayerMessage[] = L"Please select the first player on the team!";

// Empty (not a squad file) when it cannot be read, is larger than any
// well-formed file, or is not a regular file: a pipe is never waited on.
std::vector<std::uint8_t> read_squad_file(const std::wstring& path) {
    std::vector<std::uint8_t> bytes;
    read_regular_file(std::filesystem::path(path), kSquadMaxFileSize, bytes);
    return bytes;
}

bool bad_squad_file(App& app, const std::vector<std::uint8_t>& file) {
    if (squad_file_well_formed(file)) return false;
    warn(app, widen_utf8(squad_version_message()), widen_utf8(kSquadVersionCaption).c_str(), MB_ICONERROR);
    return true;
}

}  // namespace

bool RunImportChoice(App& app, HWND owner) {
    ImportChoice& choice = app.import_choice;
    auto show = [&](HWND dialog) {
        CheckDlgButton(dialog, IDC_IMPORT_GAMEPLAY, choice.ImportGameplay ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, IDC_IMPORT_AESTHETICS, choice.ImportAesthetics ? BST_CHECKED : BST_UNCHECKED);
    };
    auto keep = [&](HWND dialog) {
        choice.ImportGameplay = IsDlgButtonChecked(dialog, IDC_IMPORT_GAMEPLAY) == BST_CHECKED;
        choice.ImportAesthetics = IsDlgButtonChecked(dialog, IDC_IMPORT_AESTHETICS) == BST_CHECKED;
    };
    return run_ok_cancel_dialog(app.instance, IDD_IMPORT_CHOICE, owner, {show, keep});
}

void SaveSquadSettings(App& app) {
    const int team = app.browse.CurrentTeam;
    // The whole squad is saved, whatever the search shows of it.
    if (ShownPlayerIndex(app) < 0 || !app.state.valid_team(team)) return;
    CommitShownRecords(app);
    std::wstring path = to_wide(default_squad_file_name(app.state.Teams[std::size_t(team)]));
    if (!app.modal->save_file(app.main, L"Save squad settings", nullptr, path)) return;
    // A target that cannot be written is left as it was, and the user is told.
    std::string error;
    if (!write_file_atomically(std::filesystem::path(path), build_squad_file(app.state, team), &error)) {
        report_write_failure(app, path, error);
    }
}

void LoadSquadSettings(App& app) {
    const int team = app.browse.CurrentTeam;
    if (say_if_hidden_by_search(app) || app.browse.SelectedRow < 0 || !app.state.valid_team(team)) return;
    if (app.browse.SelectedRow != 0) return warn(app, kFirstPlayerMessage);
    std::wstring path;
    if (!app.modal->open_file(app.main, L"Load squad settings", path)) return;
    const std::vector<std::uint8_t> file = read_squad_file(path);
    // A wrong tag, an unreadable file and a cut or padded one are all refused
    // before anything is asked or changed.
    if (bad_squad_file(app, file)) return;
    if (!RunImportChoice(app, app.main)) return;
    const ImportChoice& choice = app.import_choice;
    import_squad_file(app.state, team, file, choice.ImportGameplay, choice.ImportAesthetics);
    // The imported data replaces the shown player's form, uncommitted edits included.
    ShowCurrentPlayerAgain(app);
    RefreshTeamPlayerList(app);
}

}  // namespace fe::ui
