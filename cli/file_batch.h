// Commands over several EDIT files: FILE..., each loaded and worked on by a
// pool of threads, the results printed in the order the files were given
// (each headed by its file's name when there are several), the exit code the
// worst of them. A file that cannot be loaded is reported and the others
// still run.
#pragma once

#include <CLI/CLI.hpp>
#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "cli/command_result.h"
#include "cli/file_runner.h"
#include "tools/file_reports.h"
#include "support/thread_pool.h"

namespace fe::cli {

struct BatchOptions {
    std::vector<std::string> files;
    int generation = 0;  // 0: each file's generation is detected
    unsigned jobs = 0;   // 0: one per core
    bool json = false;
};

// FILE... (required), --pes, -j/--jobs and, with `json_help`, --json.
void add_batch_options(CLI::App& command, BatchOptions& options, const char* json_help = nullptr);
// -j/--jobs alone, for commands with files of their own.
void add_jobs_option(CLI::App& command, unsigned& jobs);

// The loaded file of one job, or its facts when it failed to load.
struct FileJob {
    std::size_t index = 0;  // of the file among those given
    FileFacts facts;
    LoadedFile* file = nullptr;  // null when the load failed
};

// The facts of a LoadedFile, and the file when it loaded.
FileJob file_job(LoadedFile& file, const std::string& name);

// Loads files[i] for reading (the records and the hash of the bytes read:
// no work of a batch saves) and runs work(FileJob&) on it, on `jobs` threads (0: one per
// core); emit(i, result) gets the results on the calling thread in file
// order. An exception in `work` becomes fault(job, exception) instead.
template <class Work, class Fault, class Emit>
void for_each_file(const CrypterLibrary& crypter, const std::vector<std::string>& files, int generation,
                   unsigned jobs, Work&& work, Fault&& fault, Emit&& emit) {
    if (jobs == 0) jobs = ThreadPool::hardware_threads();
    ThreadPool pool(static_cast<unsigned>(std::min<std::size_t>(jobs, std::max<std::size_t>(files.size(), 1))));
    run_in_order(
        pool, files.size(),
        [&](std::size_t i) {
            LoadedFile file(crypter, generation, utf8_path(files[i]), LoadPurpose::ReadingWithHash);
            FileJob job = file_job(file, files[i]);
            job.index = i;
            try {
                return work(job);
            } catch (...) {
                return fault(job, std::current_exception());
            }
        },
        emit);
}

// Text: each file's result as `work` gives it for the file loaded for reading (a failed
// load gives the loader's message). Results are printed as they come.
CommandResult run_on_files(const char* command, const BatchOptions& options, const FileWork& work);

// JSON: one document {"format": 1, "command": command, "files": [...]}, one
// entry per file as `work` builds it (the loaded file is null when it failed to
// load), written as the entries come.
struct JsonEntry {
    std::string json;  // the serialized entry
    int code = kExitOk;
};
using JsonFileWork = std::function<JsonEntry(FileJob&)>;
CommandResult run_on_files_json(const char* command, const BatchOptions& options, const JsonFileWork& work);

// Writes a JSON document whose last member is an array, entry by entry:
// `head` members first, then "`array_name`": [ entries ], then `tail` members.
class JsonArrayWriter {
public:
    JsonArrayWriter(const Json& head, const std::string& array_name);
    void add(const std::string& entry);  // serialized
    // What goes before entry `index` (for entries written by other means).
    static std::string_view separator(std::size_t index) { return index == 0 ? "\n" : ",\n"; }
    void finish(const Json& tail = Json::object());

private:
    std::string head_;
    bool first_ = true;
};

}  // namespace fe::cli
