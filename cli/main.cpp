// fedit: the command-line companion of the editor. Inspect, check, compare,
// export and patch EDIT files from scripts.
#include <cstdlib>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#include <shellapi.h>
#endif

#include "cli/command.h"

namespace {

// The arguments as UTF-8, the one encoding fedit works in. On Windows they
// are taken from the UTF-16 command line: argv holds them in the ANSI code
// page, which cannot hold every file name.
std::vector<std::string> utf8_arguments(int argc, char** argv) {
#if defined(_WIN32)
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide) {
        std::vector<std::string> arguments;
        for (int i = 0; i < count; ++i) {
            const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string argument(bytes > 0 ? static_cast<std::size_t>(bytes - 1) : 0, '\0');
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), bytes, nullptr, nullptr);
            arguments.push_back(std::move(argument));
        }
        LocalFree(wide);
        // A console shows what fedit writes, UTF-8, as UTF-8, and gets its
        // own code page back when fedit ends.
        static const UINT console_code_page = GetConsoleOutputCP();
        if (console_code_page != 0 && SetConsoleOutputCP(CP_UTF8)) {
            std::atexit([] { SetConsoleOutputCP(console_code_page); });
        }
        return arguments;
    }
#endif
    return {argv, argv + argc};
}

}  // namespace

int main(int argc, char** argv) { return fe::cli::run_fedit(utf8_arguments(argc, argv)); }
