// compare: the comparison report of file A against file B of A's generation,
// as text or one JSON document.
#include <CLI/CLI.hpp>

#include "cli/command.h"
#include "cli/file_runner.h"
#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "tools/edit_comparison.h"
#include "tools/file_reports.h"

namespace fe::cli {

namespace {

// A generation of 0 is what remains when --pes is omitted, and leaves the generation to be
// detected from A.
struct CompareOptions {
    int generation = 0;
    std::string file_a;
    std::string file_b;
    bool json = false;
};

// Exit 1 when the files differ.
CommandResult compare(const LoadedFile& a, const std::string& file_b) {
    // B is opened inside the comparison, so its load failure arrives here as outcome.error and has
    // to be tested before the report is used.
    const ComparisonOutcome outcome = compare_with_file(a.state(), a.crypter(), utf8_path(file_b));
    if (outcome.error != 0) {
        return CommandResult::editor_failure(kExitLoadFailed, comparison_failure_message(outcome.error));
    }
    CommandResult result;
    result.out = terminal_text(outcome.report);
    // An empty report does not end in a line break either, so the output is at least one line.
    if (!result.out.ends_with('\n')) result.out += '\n';
    result.code = outcome.changed() ? kExitFindings : kExitOk;
    return result;
}

// {"format", "command", "generation", "a", "b", "changes"}: "a" and "b" as
// file_json; "b" and "changes" null unless A loaded, "changes" null unless
// B could be read as A's generation.
CommandResult compare_json(const FileFacts& a_facts, const LoadedFile* a, const std::string& file_b) {
    Json document = json_document("compare");
    document["generation"] = a ? Json(a->state().GameVersion) : Json(nullptr);
    document["a"] = file_json(a_facts);
    document["b"] = nullptr;
    document["changes"] = nullptr;
    CommandResult result;
    // The code for a failed load stands unless both files could be read; only a finished
    // comparison replaces it below.
    result.code = kExitLoadFailed;
    if (a) {
        const ComparisonOutcome outcome = compare_with_file(a->state(), a->crypter(), utf8_path(file_b));
        // B's facts are built from the comparison's error code, so a B that could not be read
        // still gets its entry, with the reason under "error".
        document["b"] = file_json(facts_of_file(file_b, a->state().GameVersion, outcome.error));
        if (outcome.error != 0) {
            // The message is the comparison's own, the same text that the plain report gives for
            // this error.
            document["b"]["error"]["message"] = comparison_failure_message(outcome.error);
        } else {
            document["changes"] = comparison_json(outcome.comparison);
            result.code = outcome.changed() ? kExitFindings : kExitOk;
        }
    }
    result.out = document.dump() + "\n";
    return result;
}

}  // namespace

CommandRun setup_compare(CLI::App& command) {
    // Shared with the returned function: CLI11 writes into these fields while parsing, after this
    // setup has returned, so they need an address that outlives it.
    auto options = std::make_shared<CompareOptions>();
    add_generation_option(command, options->generation);
    command.add_option("A", options->file_a, "Encrypted EDIT file (the edited one)")->required();
    command.add_option("B", options->file_b, "Encrypted EDIT file to compare with")->required();
    command.add_flag("--json", options->json, "Print one JSON document (format 1) instead of text");
    return [options] {
        if (options->json) {
            // A is loaded here by hand because a failed load must still produce a document, with
            // the failure told in "a".
            return run_with_crypter([&](const CrypterLibrary& crypter) {
                LoadedFile a(crypter, options->generation, utf8_path(options->file_a));
                const FileFacts facts = facts_of_load(options->file_a, a.state(), a.load_error());
                // Null tells compare_json that A did not load. The pointer is to a local, which
                // lives until the document has been built.
                return compare_json(facts, a.load_error() == 0 ? &a : nullptr, options->file_b);
            });
        }
        return run_on_file({options->generation, utf8_path(options->file_a), {}},
                           [&](LoadedFile& a) { return compare(a, options->file_b); });
    };
}

}  // namespace fe::cli
