// Runs one of our built programs with arguments and collects what it printed
// and its exit code, natively and under Wine.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include "model/text.h"
#include "tests/support/folder_contents.h"

namespace fe::fixtures {

// A run that outlives its time limit is ended (natively) and reports this exit
// code, so that a program that hangs fails its test instead of stalling the
// runner.
inline constexpr int kTimedOut = 124;
inline constexpr std::chrono::seconds kRunLimit{120};

struct ProgramResult {
    int exit_code = -1;
    std::string out;
    std::string err;
};

inline std::string shell_quote(const std::string& text) {
#if defined(_WIN32)
    return "\"" + text + "\"";
#else
    std::string quoted = "'";
    for (char c : text) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
#endif
}

// The whole file as text; empty when it cannot be read.
inline std::string slurp(const std::filesystem::path& path) {
    const Bytes bytes = bytes_of(path);
    return {bytes.begin(), bytes.end()};
}

#if defined(_WIN32)
// Starts `program` with `arguments` straight away (cmd.exe between would be
// a second program start per run, costly under Wine), stdout and stderr to
// `out` and `err`, and waits for it: its exit code, -1 when it cannot start.
inline int run_and_wait(const std::filesystem::path& program, const std::string& arguments,
                        const std::filesystem::path& out, const std::filesystem::path& err) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto output = [&inherited](const std::filesystem::path& path) {
        return CreateFileW(path.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    const HANDLE out_file = output(out);
    const HANDLE err_file = output(err);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = out_file;
    startup.hStdError = err_file;
    // The command line is UTF-8; the narrow calls would pass it on in the
    // ANSI code page, which cannot hold every name.
    const std::u16string wide = utf8_to_utf16(shell_quote(program.string()) + " " + arguments);
    std::wstring line(wide.begin(), wide.end());
    PROCESS_INFORMATION process{};
    int exit_code = -1;
    if (out_file != INVALID_HANDLE_VALUE && err_file != INVALID_HANDLE_VALUE &&
        CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) exit_code = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    for (HANDLE file : {out_file, err_file}) {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    return exit_code;
}
#endif

// `arguments` is a ready command line (already quoted where needed); the
// program's stdout and stderr go through files in `scratch`. Natively the run
// is ended after `limit` (coreutils' timeout: exit kTimedOut).
inline ProgramResult run_command_line(const std::filesystem::path& program, const std::string& arguments,
                                      const std::filesystem::path& scratch, std::chrono::seconds limit = kRunLimit) {
    const std::filesystem::path out = scratch / "stdout.txt";
    const std::filesystem::path err = scratch / "stderr.txt";
#if defined(_WIN32)
    (void)limit;
    const int exit_code = run_and_wait(program, arguments, out, err);
#else
    const std::string command = "timeout -k 5 " + std::to_string(limit.count()) + " " + shell_quote(program.string()) +
                                " " + arguments + " >" + shell_quote(out.string()) + " 2>" + shell_quote(err.string()) +
                                " </dev/null";
    const int status = std::system(command.c_str());
    const int exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    return {exit_code, slurp(out), slurp(err)};
}

// `text` as a program's text-mode stdout or stderr writes it: "\r\n" line
// ends on Windows.
inline std::string text_mode(const std::string& text) {
#if defined(_WIN32)
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
#else
    return text;
#endif
}

inline ProgramResult run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                                 const std::filesystem::path& scratch, std::chrono::seconds limit = kRunLimit) {
    std::string arguments;
    for (const std::string& arg : args) arguments += (arguments.empty() ? "" : " ") + shell_quote(arg);
    return run_command_line(program, arguments, scratch, limit);
}

// What a text-mode stdout makes of "\n" differs between hosts: outputs are
// compared without the "\r".
inline std::string without_carriage_returns(std::string text) {
    std::erase(text, '\r');
    return text;
}

}  // namespace fe::fixtures
