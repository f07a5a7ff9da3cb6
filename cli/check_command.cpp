// check: the organiser's weekly run. Every submission is checked against the
// league's rules and compared with the reference file handed out, and each
// verdict is tied to the submission's SHA-256. Exit 0 when every submission
// is clean and unchanged, 1 when anything was found, 3 when a file cannot be
// loaded (the other submissions are still checked).
#include <optional>

#include "cli/command.h"
#include "cli/file_batch.h"
#include "tools/weekly_check.h"

namespace fe::cli {

namespace {

struct CheckOptions {
    std::string reference;
    BatchOptions submissions;
};

int exit_code_of(const SubmissionVerdict& verdict) {
    if (!verdict.facts.loaded()) return kExitLoadFailed;
    return verdict.clean() ? kExitOk : kExitFindings;
}

// A submission's verdict, written out on the thread that checked it.
struct WrittenVerdict {
    std::string text;  // verdict_json or verdict_text
    int code = kExitOk;
};

struct Tally {
    int clean = 0;
    int findings = 0;
    int load_failed = 0;
    int code = kExitOk;

    void count(int verdict_code) {
        (verdict_code == kExitOk ? clean : verdict_code == kExitFindings ? findings : load_failed) += 1;
        code = worse_exit_code(code, verdict_code);
    }
    Json json() const { return {{"clean", clean}, {"findings", findings}, {"load_failed", load_failed}}; }
    std::string text() const {
        return "checked " + std::to_string(clean + findings + load_failed) + " submissions: " + std::to_string(clean) +
               " clean, " + std::to_string(findings) + " with findings, " + std::to_string(load_failed) +
               " not loaded\n";
    }
};

SubmissionVerdict verdict_of(FileJob& job, const EditorState& reference) {
    if (!job.file) {
        SubmissionVerdict verdict;
        verdict.facts = job.facts;
        verdict.reference_generation = reference.GameVersion;
        return verdict;
    }
    return check_submission(job.facts, job.file->state(), reference);
}

std::string reference_text(const FileFacts& facts) {
    std::string text = "reference: " + facts.file + "\n";
    text += "sha256: " + (facts.sha256.empty() ? std::string("(file cannot be read)") : facts.sha256) + "\n";
    if (facts.loaded()) text += "generation: PES" + std::to_string(facts.generation) + "\n";
    return text;
}

// Writes the run as it goes: the reference, each verdict in the order the
// submissions were given, the summary.
class CheckWriter {
public:
    CheckWriter(bool json, const FileFacts& reference) : json_(json) {
        if (!json_) {
            print(reference_text(reference) + "\n");
            return;
        }
        Json head = json_document("check");
        head["reference"] = file_json(reference);
        array_.emplace(head, "submissions");
    }
    WrittenVerdict write(const SubmissionVerdict& verdict) const {
        return {json_ ? verdict_json(verdict) : verdict_text(verdict) + "\n", exit_code_of(verdict)};
    }
    void add(const WrittenVerdict& verdict) {
        tally_.count(verdict.code);
        if (json_) {
            array_->add(verdict.text);
        } else {
            print(verdict.text);
        }
    }
    // The exit code of the run.
    int finish() {
        if (json_) {
            array_->finish({{"summary", tally_.json()}});
        } else {
            print(tally_.text());
        }
        return tally_.code;
    }

private:
    static void print(const std::string& text) { report_result("check", CommandResult{kExitOk, text, {}}); }

    bool json_;
    Tally tally_;
    std::optional<JsonArrayWriter> array_;
};

CommandResult run_check(const CheckOptions& options) {
    return run_with_crypter([&](const CrypterLibrary& crypter) {
        const BatchOptions& submissions = options.submissions;
        LoadedFile reference(crypter, submissions.generation, options.reference);
        const FileFacts reference_facts = facts_of_load(options.reference, reference.state(), reference.load_error());
        CheckWriter writer(submissions.json, reference_facts);
        if (!reference_facts.loaded()) {
            writer.finish();
            CommandResult failure = CommandResult::load_failure(reference_facts.load_error);
            failure.messages.front().text = options.reference + ": " + failure.messages.front().text;
            return failure;
        }
        for_each_file(
            crypter, submissions.files, submissions.generation, submissions.jobs,
            [&](FileJob& job) { return writer.write(verdict_of(job, reference.state())); },
            [](const FileJob&, const std::exception_ptr& fault) -> WrittenVerdict { std::rethrow_exception(fault); },
            [&](std::size_t, WrittenVerdict&& verdict) { writer.add(verdict); });
        CommandResult result;
        result.code = writer.finish();
        return result;
    });
}

}  // namespace

CommandRun setup_check(CLI::App& command) {
    auto options = std::make_shared<CheckOptions>();
    command.add_option("--reference", options->reference, "The reference EDIT file the submissions are compared with")
        ->required();
    add_batch_options(command, options->submissions, "Print one JSON document (format 1) instead of text");
    command.get_option("FILE")->description("Submitted EDIT files");
    return [options] { return run_check(*options); };
}

}  // namespace fe::cli
