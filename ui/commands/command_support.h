// Small helpers the menu commands share: wide text for the Win32 calls,
// the warning boxes of unmet conditions, and who the shown player is.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

#include "model/text.h"
#include "ui/app.h"
#include "ui/browse/browsing.h"

namespace fe::ui {

// wchar_t is UTF-16 on Windows: the units carry over one to one.
inline std::wstring to_wide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
inline std::wstring widen_utf8(std::string_view text) { return to_wide(utf8_to_utf16(text)); }
inline std::u16string to_u16(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }

// A warning owned by the main window; no caption text means the system's own.
inline void warn(App& app, const std::wstring& text, const wchar_t* caption = nullptr, UINT icon = MB_ICONWARNING) {
    app.modal->message_box(app.main, text, caption, icon | MB_OK);
}

// The system's reason for a failed write in plain words (the system's own
// text when it is none of the usual ones).
inline std::wstring plain_write_reason(std::string_view error) {
    struct Reason {
        std::string_view system_text;
        const wchar_t* words;
    };
    static constexpr Reason kReasons[] = {
        {"Windows error 5", L"writing there is not allowed (access denied)"},
        {"Permission denied", L"writing there is not allowed (access denied)"},
        {"Access denied", L"writing there is not allowed (access denied)"},
        {"Access is denied", L"writing there is not allowed (access denied)"},
        {"Path not found", L"the folder does not exist"},
        {"The system cannot find the path specified", L"the folder does not exist"},
        {"Windows error 3", L"the folder does not exist"},
        {"Windows error 2", L"the folder does not exist"},
        {"No such file or directory", L"the folder does not exist"},
        {"Windows error 32", L"another program is using the file"},
        {"Windows error 33", L"another program is using the file"},
        {"Windows error 112", L"the disk is full"},
        {"No space left on device", L"the disk is full"},
        {"Windows error 19", L"the disk is write-protected"},
        {"Read-only file system", L"the disk is write-protected"},
    };
    for (const Reason& reason : kReasons) {
        const std::size_t at = error.find(reason.system_text);
        // "Windows error 3" must not match "Windows error 32".
        const std::size_t end = at + reason.system_text.size();
        if (at != std::string_view::npos && (end == error.size() || error[end] < '0' || error[end] > '9')) {
            return reason.words;
        }
    }
    // The writer's text names the temporary file and the failed step; the
    // user needs only the system's reason at its end.
    const std::size_t colon = error.rfind(": ");
    return widen_utf8(colon == std::string_view::npos ? error : error.substr(colon + 2));
}

// A file that could not be written: which one, why, and that what was on
// disk is as it was (every write goes through a temporary file).
inline void report_write_failure(App& app, const std::wstring& path, std::string_view error) {
    app.modal->message_box(app.main,
                           L"The file could not be saved:\r\n" + path + L"\r\n\r\nReason: " +
                               plain_write_reason(error) + L".\r\n\r\nThe file on disk was not changed.",
                           L"Error!", MB_ICONWARNING | MB_OK);
}

// Unsigned decimal text the C library's way: text that is not a number, or
// a number no 32-bit ID can hold, reads as 0 (no player has ID 0).
inline std::uint32_t parse_id(const std::wstring& text) {
    const unsigned long long value = std::wcstoull(text.c_str(), nullptr, 10);
    return value > 0xFFFFFFFFull ? 0u : std::uint32_t(value);
}

// The team a team operation works on: the chosen team, or with "ALL" the
// shown player's; and the shown player, whom the operation changes through
// the form. A search that hides the shown player changes neither.
struct ShownTeam {
    int player = -1;         // index into Players, -1 when the form shows nobody
    int team = -1;           // -1: no team to work on
    std::uint32_t player_id = 0;
};
inline ShownTeam shown_team(const App& app) {
    const EditorState& state = app.state;
    ShownTeam shown;
    shown.player = ShownPlayerIndex(app);
    if (state.valid_player(shown.player)) {
        shown.player_id = state.Players[std::size_t(shown.player)].player_id;
        shown.team = state.Players[std::size_t(shown.player)].team_index;
    }
    if (state.valid_team(app.browse.CurrentTeam)) shown.team = app.browse.CurrentTeam;
    if (!state.valid_team(shown.team)) shown.team = -1;
    return shown;
}

}  // namespace fe::ui
