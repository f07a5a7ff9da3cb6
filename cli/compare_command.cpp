// compare: the comparison report of file A against file B of the same generation.
#include <cstdio>

#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "model/text.h"
#include "tools/edit_comparison.h"

namespace fe::cli {

namespace {

struct CompareOptions {
    int generation = 0;
    std::string file_a;
    std::string file_b;
};

int run_compare(const CompareOptions& options) {
    auto crypter = bind_crypter();
    if (!crypter) return kExitFindings;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file_a)) return kExitLoadFailed;
    const ComparisonOutcome outcome = compare_with_file(state, *crypter, options.file_b);
    release_file(state, *crypter);
    if (outcome.error != 0) {
        std::fprintf(stderr, "%s\n", comparison_failure_message(outcome.error).c_str());
        return kExitLoadFailed;
    }
    const std::string report = terminal_text(outcome.report);
    std::fputs(report.c_str(), stdout);
    if (!report.ends_with('\n')) std::fputs("\n", stdout);
    return outcome.report == u"No changes found!" ? kExitOk : kExitFindings;
}

}  // namespace

CommandRun setup_compare(CLI::App& command) {
    auto options = std::make_shared<CompareOptions>();
    add_generation_option(command, options->generation);
    command.add_option("A", options->file_a, "Encrypted EDIT file (the edited one)")->required();
    command.add_option("B", options->file_b, "Encrypted EDIT file to compare with")->required();
    return [options] { return run_compare(*options); };
}

}  // namespace fe::cli
