// check: the organiser's weekly run. Every submission is checked against the
// league's rules and compared with the reference file handed out, and each
// verdict is tied to the submission's SHA-256. Exit 0 when every submission
// is clean and unchanged, 1 when anything was found, 3 when a file cannot be
// loaded (the other submissions are still checked).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "cli/command.h"
#include "cli/file_batch.h"
#include "cli/ordered_output.h"
#include "check/weekly_check.h"

namespace fe::cli {

namespace {

struct CheckOptions {
    std::string reference;
    BatchOptions submissions;
};

int exit_code_of(const SubmissionVerdict& verdict) {
    switch (verdict.kind()) {
        case VerdictKind::Clean: return kExitOk;
        case VerdictKind::Findings: return kExitFindings;
        case VerdictKind::LoadFailed: break;
    }
    return kExitLoadFailed;
}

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
        const int checked = clean + findings + load_failed;
        return "checked " + std::to_string(checked) + (checked == 1 ? " submission: " : " submissions: ") + std::to_string(clean) +
               " clean, " + std::to_string(findings) + " with findings, " + std::to_string(load_failed) +
               " not loaded\n";
    }
};

std::string reference_text(const FileFacts& facts) {
    std::string text = "reference: " + facts.file + "\n";
    text += "sha256: " + (facts.sha256.empty() ? std::string("(file cannot be read)") : facts.sha256) + "\n";
    if (facts.loaded()) text += "generation: PES" + std::to_string(facts.generation) + "\n";
    return text;
}

void write_stdout(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Writes the run as it goes: the reference, each verdict in the order the
// submissions were given (handed over piece by piece by the thread that
// checks it, while it checks it), the summary.
class CheckWriter {
public:
    CheckWriter(bool json, const FileFacts& reference) : json_(json) {
        if (!json_) {
            write_stdout(reference_text(reference) + "\n");
            return;
        }
        Json head = json_document("check");
        head["reference"] = file_json(reference);
        array_.emplace(head, "submissions");
    }
    // The verdicts of `count` submissions follow.
    void expect_verdicts(std::size_t count) { output_.emplace(count, write_stdout); }
    // Checks the job's submission against `reference` and writes its verdict;
    // returns the verdict's exit code. The submission's file is released
    // first: the check reads only its records.
    int check(FileJob& job, const ReferenceOutline& reference) {
        FileRecords submission;
        SubmissionVerdict verdict;
        if (job.file) {
            submission = take_records(job.file->state());
            release_file(job.file->state(), job.file->crypter());
            verdict = check_submission(std::move(job.facts), submission, reference);
        } else {
            verdict.facts = std::move(job.facts);
            verdict.reference_generation = reference.facts.generation;
        }
        const TextSink sink = [&](std::string_view piece) { output_->write(job.index, piece); };
        if (json_) {
            sink(JsonArrayWriter::separator(job.index));
            write_verdict_json(verdict, std::move(submission), reference, sink);
        } else {
            write_verdict_text(verdict, std::move(submission), reference, sink);
            sink("\n");
        }
        output_->finish(job.index);
        return exit_code_of(verdict);
    }
    // A job that failed: nothing more is written from it or the jobs after it.
    void cut(const FileJob& job) { output_->cut(job.index); }
    // A verdict's exit code, in submission order.
    void count(int code) { tally_.count(code); }

    // The exit code of the run.
    int finish() {
        if (output_) output_->close();
        lost_ = output_ && output_->lost();
        if (json_) {
            array_->finish({{"summary", tally_.json()}});
        } else {
            write_stdout(tally_.text());
        }
        return tally_.code;
    }
    // Output set aside while an earlier verdict was written could not be
    // kept whole: what was written is incomplete.
    bool lost() const { return lost_; }

private:
    bool json_;
    bool lost_ = false;
    std::optional<OrderedOutput> output_;
    Tally tally_;
    std::optional<JsonArrayWriter> array_;
};

CommandResult run_check(const CheckOptions& options) {
    return run_with_crypter([&](const CrypterLibrary& crypter) {
        const BatchOptions& submissions = options.submissions;
        LoadedFile reference_file(crypter, submissions.generation, utf8_path(options.reference),
                                  LoadPurpose::ReadingWithHash);
        const FileFacts reference_facts = file_job(reference_file, options.reference).facts;
        CheckWriter writer(submissions.json, reference_facts);
        if (!reference_facts.loaded()) {
            writer.finish();
            CommandResult failure = CommandResult::load_failure(reference_facts.load_error);
            failure.messages.front().text = options.reference + ": " + failure.messages.front().text;
            return failure;
        }
        // Only the digest of its squads is kept, shared by every check; the
        // details of a verdict read the players they need from the file again.
        const ReferenceOutline reference = outline_reference(reference_facts, take_records(reference_file.state()),
                                                             reference_file_reader(crypter, reference_facts));
        release_file(reference_file.state(), crypter);
        writer.expect_verdicts(submissions.files.size());
        for_each_file(
            crypter, submissions.files, submissions.generation, submissions.jobs,
            [&](FileJob& job) { return writer.check(job, reference); },
            [&](const FileJob& job, const std::exception_ptr& fault) -> int {
                writer.cut(job);
                std::rethrow_exception(fault);
            },
            [&](std::size_t, int code) { writer.count(code); });
        CommandResult result;
        result.code = writer.finish();
        if (writer.lost()) {
            result.merge(CommandResult::failure(kExitWriteFailed, "a temporary file for output that waited its turn "
                                                                  "could not be written or read back"));
        }
        return result;  // output that did not arrive is reported with it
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
