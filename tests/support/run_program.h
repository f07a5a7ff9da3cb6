// Runs one of our built programs with arguments and collects what it printed
// and its exit code, natively and under Wine (through cmd.exe there).
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

#include "model/text.h"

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

// One read of the whole file (a byte-wise iterator is slow in unoptimised
// builds); empty when it cannot be read.
inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0).read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// `arguments` is a ready command line (already quoted where needed); the
// program's stdout and stderr go through files in `scratch`. Natively the run
// is ended after `limit` (coreutils' timeout: exit kTimedOut).
inline ProgramResult run_command_line(const std::filesystem::path& program, const std::string& arguments,
                                      const std::filesystem::path& scratch, std::chrono::seconds limit = kRunLimit) {
    const std::filesystem::path out = scratch / "stdout.txt";
    const std::filesystem::path err = scratch / "stderr.txt";
    std::string command = shell_quote(program.string()) + " " + arguments + " >" + shell_quote(out.string()) +
                          " 2>" + shell_quote(err.string());
#if !defined(_WIN32)
    command = "timeout -k 5 " + std::to_string(limit.count()) + " " + command;
#else
    (void)limit;
#endif
#if defined(_WIN32)
    command = "\"" + command + "\"";  // cmd.exe strips the outermost pair of quotes
    // The command line is UTF-8; the narrow system() would pass it on in the
    // ANSI code page, which cannot hold every name.
    const std::u16string wide = utf8_to_utf16(command);
    const int status = _wsystem(std::wstring(wide.begin(), wide.end()).c_str());
    const int exit_code = status;
#else
    command += " </dev/null";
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
