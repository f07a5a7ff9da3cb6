// compare: the comparison report of file A against file B of the same generation.
#include "cli/command.h"
#include "cli/file_runner.h"
#include "tools/edit_comparison.h"

namespace fe::cli {

namespace {

struct CompareOptions {
    int generation = 0;
    std::string file_a;
    std::string file_b;
};

// Exit 1 when the files differ.
CommandResult compare(const LoadedFile& a, const std::string& file_b) {
    const ComparisonOutcome outcome = compare_with_file(a.state(), a.crypter(), file_b);
    if (outcome.error != 0) {
        return CommandResult::editor_failure(kExitLoadFailed, comparison_failure_message(outcome.error));
    }
    CommandResult result;
    result.out = terminal_text(outcome.report);
    if (!result.out.ends_with('\n')) result.out += '\n';
    result.code = outcome.changed ? kExitFindings : kExitOk;
    return result;
}

}  // namespace

CommandRun setup_compare(CLI::App& command) {
    auto options = std::make_shared<CompareOptions>();
    add_generation_option(command, options->generation);
    command.add_option("A", options->file_a, "Encrypted EDIT file (the edited one)")->required();
    command.add_option("B", options->file_b, "Encrypted EDIT file to compare with")->required();
    return [options] {
        return run_on_file({options->generation, options->file_a, {}},
                           [&](LoadedFile& a) { return compare(a, options->file_b); });
    };
}

}  // namespace fe::cli
