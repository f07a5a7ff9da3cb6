// export-tsv: every roster as tab-separated text.
#include "cli/command.h"
#include "cli/file_runner.h"
#include "tools/roster_export.h"

namespace fe::cli {

namespace {

struct ExportTsvOptions {
    int generation = 0;
    std::string file;
    std::string output = kRosterFileName;
};

CommandResult export_rosters(const EditorState& state, const std::string& output) {
    std::string error;
    if (!write_roster_file(state, output, &error)) return CommandResult::failure(kExitWriteFailed, error);
    return {};
}

}  // namespace

CommandRun setup_export_tsv(CLI::App& command) {
    auto options = std::make_shared<ExportTsvOptions>();
    add_generation_option(command, options->generation);
    add_file_option(command, options->file);
    command.add_option("-o,--output", options->output, "TSV file to write")->capture_default_str();
    return [options] {
        return run_on_file({options->generation, options->file, {}},
                           [&](LoadedFile& file) { return export_rosters(file.state(), options->output); });
    };
}

}  // namespace fe::cli
