// Runs one of our built programs with arguments and collects what it printed
// and its exit code (POSIX shells only).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/wait.h>
#endif

namespace fe::fixtures {

struct ProgramResult {
    int exit_code = -1;
    std::string out;
    std::string err;
};

inline std::string shell_quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline ProgramResult run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                                 const std::filesystem::path& scratch) {
    ProgramResult result;
#if defined(_WIN32)
    (void)program, (void)args, (void)scratch;
#else
    std::string command = shell_quote(program.string());
    for (const std::string& arg : args) command += " " + shell_quote(arg);
    const std::filesystem::path out = scratch / "stdout.txt";
    const std::filesystem::path err = scratch / "stderr.txt";
    command += " >" + shell_quote(out.string()) + " 2>" + shell_quote(err.string()) + " </dev/null";
    const int status = std::system(command.c_str());
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = slurp(out);
    result.err = slurp(err);
#endif
    return result;
}

}  // namespace fe::fixtures
