// export-tsv: every roster as tab-separated text, to a file or, for one or
// several EDIT files, to stdout.
#include <CLI/CLI.hpp>
#include <filesystem>

#include "cli/command.h"
#include "cli/file_batch.h"
#include "tools/roster_export.h"

namespace fe::cli {

namespace {

struct ExportTsvOptions {
    BatchOptions batch;
    std::string output = kRosterFileName;
    bool to_stdout = false;
};

CommandResult export_rosters(const EditorState& state, const std::string& output) {
    // Named in full in a failure: the default lies in whatever folder fedit was started in.
    std::error_code ec;
    std::filesystem::path target = std::filesystem::absolute(utf8_path(output), ec);
    if (ec) target = utf8_path(output);
    std::string error;
    if (!write_roster_file(state, target, &error)) return CommandResult::failure(kExitWriteFailed, error);
    return {};
}

// The file's text for a terminal or a pipe: no byte-order mark, "\n" line ends.
CommandResult print_rosters(const EditorState& state) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text = roster_tsv(state);
    // Only a mark at the very start is removed, 3 bytes in UTF-8; text without one is left as it
    // is.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    CommandResult result;
    result.out = unix_line_ends(text);
    return result;
}

}  // namespace

CommandRun setup_export_tsv(CLI::App& command) {
    auto options = std::make_shared<ExportTsvOptions>();
    add_batch_options(command, options->batch);
    auto* output = command.add_option("-o,--output", options->output, "TSV file to write")->capture_default_str();
    command.add_flag("--stdout", options->to_stdout, "Print the rosters instead of writing a file (several FILEs allowed)")
        ->excludes(output);
    return [options] {
        if (options->to_stdout) {
            return run_on_files("export-tsv", options->batch, [](LoadedFile& file) { return print_rosters(file.state()); });
        }
        if (options->batch.files.size() != 1) {
            return CommandResult::failure(kExitUsage, "several files need --stdout (they would all write one TSV file)");
        }
        return run_on_file({options->batch.generation, utf8_path(options->batch.files[0]), {}, LoadPurpose::Reading},
                           [&](LoadedFile& file) { return export_rosters(file.state(), options->output); });
    };
}

}  // namespace fe::cli
