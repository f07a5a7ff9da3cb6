// export-tsv: every roster as tab-separated text.
#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "tools/roster_export.h"

namespace fe::cli {

namespace {

struct ExportTsvOptions {
    int generation = 0;
    std::string file;
    std::string output = kRosterFileName;
};

int run_export_tsv(const ExportTsvOptions& options) {
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    std::string error;
    const bool written = write_roster_file(state, options.output, &error);
    release_file(state, *crypter);
    if (!written) {
        std::fprintf(stderr, "fedit export-tsv: %s\n", error.c_str());
        return kExitWriteFailed;
    }
    return kExitOk;
}

}  // namespace

CommandRun setup_export_tsv(CLI::App& command) {
    auto options = std::make_shared<ExportTsvOptions>();
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    command.add_option("-o,--output", options->output, "TSV file to write")->capture_default_str();
    return [options] { return run_export_tsv(*options); };
}

}  // namespace fe::cli
