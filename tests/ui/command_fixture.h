// What the command tests share: records put straight into the editor's
// state, and scripted answers for the modal resource dialogs a command runs.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/fixture_builder.h"
#include "tests/ui/ui_fixture.h"
#include "ui/win32/win_text.h"

namespace fe::ui::testing {

// The fixture's records as if a file of its generation were loaded (without
// a descriptor: `file_loaded` pretends one for the commands that need it).
inline void install_records(App& app, const fixtures::EditFixture& fixture, bool file_loaded = true) {
    static int pretend_descriptor = 0;
    app.state = EditorState{};
    app.state.GameVersion = fixture.generation;
    app.state.Players = fixture.players;
    app.state.PlayerCount = int(fixture.players.size());
    app.state.Teams = fixture.teams;
    app.state.TeamCount = int(fixture.teams.size());
    app.state.Index.rebuild(app.state.Players, app.state.Teams);
    if (file_loaded) app.state.Descriptor = &pretend_descriptor;
    app.session.clear_history();  // as a load: these records are the saved point
    app.session.recheck_all();    // and the ones the rules are checked on
}

inline std::wstring long_text(HWND parent, int id) { return item_text(parent, id, 65536); }

// An HDROP naming `path`, as a person's drop makes it; the window that gets
// it in WM_DROPFILES frees it (DragFinish).
inline HGLOBAL drop_handle(const std::filesystem::path& path) {
    const std::wstring name = path.wstring();
    const std::size_t bytes = sizeof(DROPFILES) + (name.size() + 2) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GHND, bytes);
    auto* files = static_cast<DROPFILES*>(GlobalLock(memory));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(files) + sizeof(DROPFILES), name.c_str(), name.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}
// What a person's drop sends.
inline void drop_file(HWND window, const std::filesystem::path& path) {
    SendMessageW(window, WM_DROPFILES, WPARAM(drop_handle(path)), 0);
}

// Answers the modal dialogs opened while it lives, in order: each answer
// runs on a dialog right after its WM_INITDIALOG was handled, and usually
// posts the button the person would press.
class DialogAnswers {
public:
    using Answer = std::function<void(HWND dialog)>;
    explicit DialogAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) {
        current() = this;
        hook_ = SetWindowsHookExW(WH_CALLWNDPROCRET, on_message, nullptr, GetCurrentThreadId());
    }
    ~DialogAnswers() {
        UnhookWindowsHookEx(hook_);
        current() = nullptr;
    }
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    int dialogs_seen() const { return seen_; }

    static void press(HWND dialog, int button) { PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }

private:
    static DialogAnswers*& current() {
        static DialogAnswers* answers = nullptr;
        return answers;
    }
    static LRESULT CALLBACK on_message(int code, WPARAM wparam, LPARAM lparam) {
        const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
        DialogAnswers* self = current();
        if (code == HC_ACTION && self && sent->message == WM_INITDIALOG) {
            const std::size_t next = std::size_t(self->seen_++);
            // An unexpected dialog is cancelled rather than left waiting for a person.
            if (next < self->answers_.size()) {
                self->answers_[next](sent->hwnd);
            } else {
                press(sent->hwnd, IDCANCEL);
            }
        }
        return CallNextHookEx(nullptr, code, wparam, lparam);
    }

    std::vector<Answer> answers_;
    int seen_ = 0;
    HHOOK hook_ = nullptr;
};

}  // namespace fe::ui::testing
