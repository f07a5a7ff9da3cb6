// What a fedit command gives back instead of printing: the text for stdout,
// the messages for stderr in order, and the exit code. Commands build
// results; only report_result() prints them, so a run over several files can
// collect results first and print them in the order the files were given.
#pragma once

#include <string>
#include <vector>

#include "cli/exit_codes.h"

// printf-style checking; MinGW's GCC needs the GNU dialect for %zu and %lld,
// clang knows only "printf".
#if defined(__clang__)
#define FE_PRINTF_CHECKED(format_index, first_argument) __attribute__((format(printf, format_index, first_argument)))
#else
#define FE_PRINTF_CHECKED(format_index, first_argument) __attribute__((format(gnu_printf, format_index, first_argument)))
#endif

namespace fe::cli {

struct Message {
    std::string text;
    // The editor's own texts (the loader's failure message, the crypter
    // binding's) are shown exactly as the editor shows them; fedit's own
    // messages carry the "fedit COMMAND: " prefix.
    bool editor_text = false;
};

struct CommandResult {
    int code = kExitOk;
    std::string out;
    std::vector<Message> messages;

    static CommandResult failure(int code, std::string message);
    static CommandResult editor_failure(int code, std::string text);
    static CommandResult load_failure(int load_error);  // "File loading failed with code N..."

    bool ok() const { return code == kExitOk; }
    // Appends formatted text to `out`.
    void print(const char* format, ...) FE_PRINTF_CHECKED(2, 3);
    void warn(std::string message);  // a message that leaves the code as it is
    // Appends another result (its output after this one's) and keeps the worse code.
    void merge(CommandResult&& other);
};

// Prints `result` (stdout first, then its messages to stderr, each prefixed by
// "fedit COMMAND: " unless it is one of the editor's texts) and returns its code.
int report_result(const char* command, const CommandResult& result);

}  // namespace fe::cli
