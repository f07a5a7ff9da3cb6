/*
 * Dropped and recent files both go through open_edit_file, which checks the path, asks about
 * unsaved changes, runs the load and shows a message when it fails. A successful load also updates
 * app.recent and rebuilds the submenu from it. Menu command IDs carry positions in that list, so a
 * change to the list has to be followed by refresh_recent_menu, or a click opens the wrong entry.
 * Parsing the command line is separate: it touches no window and only returns a request.
 */
#include "ui/commands/file_opening.h"

#include <shellapi.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "model/generation.h"
#include "resources/resource_ids.h"
#include "ui/app/app.h"
#include "ui/app/warnings.h"
#include "ui/browse/status_bar.h"
#include "ui/commands/editor_view.h"
#include "ui/commands/unsaved_changes.h"
#include "ui/win32/win_text.h"

namespace fe::ui {
namespace {

int load(App& app, int generation, const std::wstring& path) {
    // An exception leaves the assignment below undone, so this starting value is the code that the
    // catch block passes on and the caller reports.
    int code = kLoadOutOfMemory;
    EditorView view(app);
    try {
        code = app.session.load(*app.crypter, generation, std::filesystem::path(path), &view);
    } catch (...) {
        // The records go first: load_failed then empties the list, the selection and the undo
        // history that referred to them.
        release_file(app.state, *app.crypter);
        view.load_failed(code);
    }
    if (code == kLoadOk) {
        // The generation comes from the loaded state, because the argument is 0 for a dropped
        // file; the recent entry can then be reopened without detection.
        app.recent.add(std::filesystem::path(path), app.state.GameVersion);
        refresh_recent_menu(app);
    }
    return code;
}

HMENU recent_menu(const App& app) {
    HMENU file_menu = GetSubMenu(GetMenu(app.main), 0);
    // Takes the first File item that has a submenu, so another submenu placed above it would be
    // filled instead.
    for (int item = 0; file_menu && item < GetMenuItemCount(file_menu); ++item) {
        if (HMENU submenu = GetSubMenu(file_menu, item)) return submenu;
    }
    return nullptr;
}

std::wstring recent_caption(std::size_t index, const RecentFile& entry) {
    // "&1 PES21  C:\...\EDIT00000000"; an ampersand in the path is shown as itself.
    std::wstring path = entry.path.wstring();
    // Searching on from at + 2 steps over the doubled pair: "A&B" becomes "A&&B" and the search
    // resumes at B. With at + 1 it would find the inserted ampersand again and never end.
    for (std::size_t at = path.find(L'&'); at != std::wstring::npos; at = path.find(L'&', at + 2)) path.insert(at, 1, L'&');
    return L"&" + std::to_wstring(index + 1) + L" PES" + std::to_wstring(entry.generation) + L"  " + path;
}

}  // namespace

void open_edit_file(App& app, int generation, const std::wstring& path) {
    if (!app.crypter) return;
    // A name that leads nowhere (a command line's, a drop's) is said to be
    // one, not reported as a file the loader refused.
    std::error_code error;
    // A path that could not be examined sets `error` and goes on to the loader, whose own message
    // then gives the reason.
    if (!std::filesystem::exists(std::filesystem::path(path), error) && !error) {
        app.modal->message_box(app.main, L"The file " + path + L" does not exist.", L"Error!", MB_ICONWARNING | MB_OK);
        return;
    }
    // Asked only once the path is known to be worth trying; a refusal leaves the loaded file as it
    // is.
    if (!may_replace_loaded_file(app)) return;
    const int code = load(app, generation, path);
    if (code != kLoadOk) {
        app.modal->message_box(app.main, widen_utf8(load_failure_message(code)), L"Error!", MB_ICONWARNING | MB_OK);
    }
    app.form_edited = false;  // the form shows the new file's records, or nobody's
    refresh_status(app);
}

void open_dropped_file(App& app, WPARAM drop) {
    HDROP files = reinterpret_cast<HDROP>(drop);
    // While a dialog or a message box waits for its answer the main window is
    // disabled: a file dropped then would load behind the box.
    if (!IsWindowEnabled(app.main)) {
        // DragFinish frees the drop's memory, so both ways out of this function call it.
        DragFinish(files);
        return;
    }
    std::wstring path;
    if (DragQueryFileW(files, 0xFFFFFFFF, nullptr, 0) > 0) {
        // The returned length excludes the terminator, but the buffer size passed next must
        // include it: 12 characters need a size of 13.
        path.resize(DragQueryFileW(files, 0, nullptr, 0));
        DragQueryFileW(files, 0, path.data(), UINT(path.size() + 1));
    }
    DragFinish(files);
    if (!path.empty()) open_edit_file(app, 0, path);
}

void open_recent_file(App& app, int index) {
    const auto& entries = app.recent.entries();
    if (index < 0 || std::size_t(index) >= entries.size()) return;
    // A copy, since remove() below and a successful load both change the list while the entry is
    // still needed.
    const RecentFile entry = entries[std::size_t(index)];
    std::error_code error;
    if (!std::filesystem::exists(entry.path, error)) {
        app.recent.remove(std::size_t(index));
        refresh_recent_menu(app);
        warn(app, L"The file " + entry.path.wstring() + L" no longer exists. It was removed from the recent files.",
             L"Error!");
        return;
    }
    open_edit_file(app, entry.generation, entry.path.wstring());
}

void refresh_recent_menu(App& app) {
    HMENU menu = recent_menu(app);
    if (!menu) return;
    while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
    const auto& entries = app.recent.entries();
    // The placeholder shares its ID with the first entry; being grayed, it cannot be chosen.
    if (entries.empty()) AppendMenuW(menu, MF_STRING | MF_GRAYED, IDM_FILE_RECENT_FIRST, L"(none)");
    for (std::size_t index = 0; index < entries.size(); ++index) {
        AppendMenuW(menu, MF_STRING, IDM_FILE_RECENT_FIRST + UINT(index), recent_caption(index, entries[index]).c_str());
    }
}

StartRequest parse_start_arguments(const std::vector<std::wstring>& arguments) {
    StartRequest request;
    const std::wstring usage = L"Usage: FriendliesEditor.exe [--pes N] FILE, with N from " +
                               std::to_wstring(kFirstGeneration) + L" to " + std::to_wstring(kLastGeneration) + L".";
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::wstring& argument = arguments[at];
        if (argument == L"--pes") {
            const std::wstring value = at + 1 < arguments.size() ? arguments[++at] : L"";
            wchar_t* end = nullptr;
            const long generation = std::wcstol(value.c_str(), &end, 10);
            // An empty value needs its own test, because wcstol stops at its terminator just as
            // after a full number. "21x" fails on the x left over.
            if (value.empty() || *end != L'\0' || !GenerationSet::all().contains(int(generation))) {
                return StartRequest{{}, 0, usage};
            }
            request.generation = int(generation);
        } else if (request.path.empty()) {
            request.path = argument;
        } else {
            return StartRequest{{}, 0, usage};
        }
    }
    // No arguments at all is a valid request for no file, but a generation without a file is
    // refused.
    if (request.path.empty() && request.generation != 0) return StartRequest{{}, 0, usage};
    return request;
}

}  // namespace fe::ui
