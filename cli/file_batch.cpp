/*
 * Runs one piece of work over several EDIT files and reports the results as text or as one JSON
 * array. Both runners hand for_each_file the work, a function that turns an exception into a
 * result, and a function that takes each finished result. The last one prints at once and keeps
 * just the worst exit code, so the CommandResult returned at the end has no text of its own to
 * print again.
 */
#include "cli/file_batch.h"

#include <cstdio>

#include "cli/command.h"
#include "model/text.h"

namespace fe::cli {

namespace {

// Written and flushed at once: a JSON array of many files shows each entry as it comes.
void write_stdout_now(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// The result of one of several files: headed by its name, its messages naming it.
CommandResult headed(const std::string& file, CommandResult result, bool first) {
    // A blank line separates a file's heading from the output before it; the first has none before
    // it.
    result.out = (first ? "== " : "\n== ") + file + "\n" + result.out;
    for (Message& message : result.messages) message.text = file + ": " + message.text;
    return result;
}

// The entry keeps the facts gathered so far and gets an error whose code is null, since a fault
// has no load error number. JSON text must be UTF-8, hence the pass through valid_utf8.
JsonEntry json_fault(const FileJob& job, const std::exception_ptr& fault) {
    const CommandResult failure = internal_fault_result(fault);
    Json json = file_json(job.facts);
    json["error"] = {{"code", nullptr}, {"message", valid_utf8(failure.messages.front().text)}};
    return {json.dump(), failure.code};
}

CommandResult text_fault(const FileJob&, const std::exception_ptr& fault) { return internal_fault_result(fault); }

}  // namespace

void add_jobs_option(CLI::App& command, unsigned& jobs) {
    command.add_option("-j,--jobs", jobs, "Files worked on at once (default: one per core)")
        ->check(CLI::Range(1u, 1024u));
}

void add_batch_options(CLI::App& command, BatchOptions& options, const char* json_help) {
    add_generation_option(command, options.generation);
    command.add_option("FILE", options.files, "Encrypted EDIT files")->required();
    add_jobs_option(command, options.jobs);
    if (json_help) command.add_flag("--json", options.json, json_help);
}

// job.file is set only for a file that loaded, and work must test it before use. It points at the
// caller's LoadedFile, which must outlive the job.
FileJob file_job(LoadedFile& file, const std::string& name) {
    FileJob job;
    if (file.load_error() != 0) {
        job.facts = facts_of_load(name, file.state(), file.load_error());
        return job;
    }
    job.facts = {name, file.sha256(), file.state().GameVersion, 0};
    job.file = &file;
    return job;
}

CommandResult run_on_files(const char* command, const BatchOptions& options, const FileWork& work) {
    // A single file is reported plainly, without a heading or its name before each message.
    if (options.files.size() == 1) return run_on_file({options.generation, utf8_path(options.files[0]), {}, LoadPurpose::Reading}, work);
    return run_with_crypter([&](const CrypterLibrary& crypter) {
        CommandResult overall;
        for_each_file(
            crypter, options.files, options.generation, options.jobs,
            [&](FileJob& job) {
                if (!job.file) return CommandResult::load_failure(job.facts.load_error);
                return work(*job.file);
            },
            text_fault,
            [&](std::size_t i, CommandResult&& result) {
                // report_result prints now and returns the file's code. Codes 0, 3 and 1 in turn
                // leave 3 overall.
                overall.code = worse_exit_code(overall.code, report_result(command, headed(options.files[i], std::move(result), i == 0)));
            });
        return overall;
    });
}

CommandResult run_on_files_json(const char* command, const BatchOptions& options, const JsonFileWork& work) {
    return run_with_crypter([&](const CrypterLibrary& crypter) {
        JsonArrayWriter writer(json_document(command), "files");
        CommandResult overall;
        for_each_file(
            crypter, options.files, options.generation, options.jobs, work, json_fault,
            [&](std::size_t, JsonEntry&& entry) {
                writer.add(entry.json);
                overall.code = worse_exit_code(overall.code, entry.code);
            });
        writer.finish();
        return overall;
    });
}

JsonArrayWriter::JsonArrayWriter(const Json& head, const std::string& array_name) {
    // A head of {"format":1} with the array name "files" gives {"format":1,"files":[ as the
    // opening text. An empty head has no member to follow, so the comma is left out.
    std::string text = head.dump();  // "{...}": reopened to append the array
    text.pop_back();
    text += (head.empty() ? "" : ",") + Json(array_name).dump() + ":[";
    write_stdout_now(text);
}

void JsonArrayWriter::add(const std::string& entry) {
    // The separator goes before an entry, not after it, as the writer cannot know which entry is
    // the last.
    write_stdout_now(separator(first_ ? 0 : 1));
    write_stdout_now(entry);
    first_ = false;
}

// Needed exactly once, after the last add: until then the array and the object are open and the
// output is not valid JSON. Members of `tail` follow the array, so {"n":2} ends the document with
// ],"n":2}.
void JsonArrayWriter::finish(const Json& tail) {
    std::string text = "\n]";
    for (const auto& [name, value] : tail.items()) text += "," + Json(name).dump() + ":" + value.dump();
    write_stdout_now(text + "}\n");
}

}  // namespace fe::cli
