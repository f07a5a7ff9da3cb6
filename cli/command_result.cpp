/*
 * Builds the result a command hands back and finally turns it into terminal output and an exit
 * code. The factory functions each start from an empty result and give it a code and one message,
 * while print, warn and merge add to a result that already exists. None of these writes to a
 * stream; report_result does, stdout before stderr.
 */
#include "cli/command_result.h"

#include <cstdarg>
#include <cstdio>

#include "edit_io/load_errors.h"

namespace fe::cli {

CommandResult CommandResult::failure(int code, std::string message) {
    CommandResult result;
    result.code = code;
    result.messages.push_back({std::move(message), false});
    return result;
}

CommandResult CommandResult::editor_failure(int code, std::string text) {
    CommandResult result;
    result.code = code;
    result.messages.push_back({std::move(text), true});
    return result;
}

CommandResult CommandResult::load_failure(int load_error) {
    return editor_failure(kExitLoadFailed, load_failure_message(load_error));
}

// Formats twice: the first pass only measures, the second writes into the grown string. A va_list
// that vsnprintf has walked cannot be walked again, hence the copy for measuring.
void CommandResult::print(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    if (length > 0) {
        const std::size_t start = out.size();
        // The extra byte is room for the terminating zero vsnprintf writes, and the second resize
        // drops it. Printing 42 with "%d\n" measures 3, so `out` grows by 4 and is cut back to 3
        // new characters.
        out.resize(start + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format, args);
        out.resize(start + static_cast<std::size_t>(length));
    }
    va_end(args);
}

void CommandResult::warn(std::string message) { messages.push_back({std::move(message), false}); }

void CommandResult::merge(CommandResult&& other) {
    code = worse_exit_code(code, other.code);
    out += other.out;
    for (Message& message : other.messages) messages.push_back(std::move(message));
}

int report_result(const char* command, const CommandResult& result) {
    std::fwrite(result.out.data(), 1, result.out.size(), stdout);
    // Output that did not arrive (a full disk behind a redirection) is a result not written.
    const bool output_lost = std::fflush(stdout) != 0 || std::ferror(stdout);
    for (const Message& message : result.messages) {
        if (message.editor_text) {
            std::fprintf(stderr, "%s\n", message.text.c_str());
        } else {
            std::fprintf(stderr, "fedit %s: %s\n", command, message.text.c_str());
        }
    }
    if (output_lost) {
        std::fprintf(stderr, "fedit %s: the output could not be written\n", command);
        // Lost output raises a code of 0 or 1 to 4 but leaves a 5 as it is.
        return worse_exit_code(result.code, kExitWriteFailed);
    }
    return result.code;
}

}  // namespace fe::cli
