// The warning boxes of the commands and dialogs, owned by the main window and
// shown through the App's modal services: unmet conditions and failed writes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "ui/app/app.h"
#include "ui/win32/win_text.h"

namespace fe::ui {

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

}  // namespace fe::ui
