// info: the generation (named or detected), record counts and payload size of
// one or several EDIT files, as text or one JSON document.
#include <CLI/CLI.hpp>

#include "cli/command.h"
#include "cli/file_batch.h"

namespace fe::cli {

namespace {

CommandResult describe(const EditorState& state) {
    const RecordCounts counts = count_records(state);
    CommandResult result;
    result.print("generation: PES%d\n", state.GameVersion);
    result.print("players: %d\n", counts.players);
    result.print("listed players: %d\n", counts.listed_players);
    result.print("teams: %d\n", counts.teams);
    result.print("shown teams: %d\n", counts.shown_teams);
    // A library that does not give the length leaves the records' extent.
    result.print(state.PayloadLengthKnown ? "payload bytes: %zu\n" : "payload bytes: %zu (to the end of the last record; "
                 "the crypter library does not give the payload's length)\n", counts.payload_bytes);
    return result;
}

JsonEntry info_entry(const FileJob& job) {
    if (!job.file) return {info_json(job.facts, EditorState{}).dump(), kExitLoadFailed};
    return {info_json(job.facts, job.file->state()).dump(), kExitOk};
}

}  // namespace

CommandRun setup_info(CLI::App& command) {
    auto options = std::make_shared<BatchOptions>();
    add_batch_options(command, *options, "Print one JSON document (format 1) instead of text");
    return [options] {
        if (options->json) return run_on_files_json("info", *options, info_entry);
        return run_on_files("info", *options, [](LoadedFile& file) { return describe(file.state()); });
    };
}

}  // namespace fe::cli
