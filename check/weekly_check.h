// The organiser's weekly check of one submitted EDIT file against the
// reference file handed out: the rules for every shown team, the players
// changed against the reference, and the facts that tie the verdict to the
// exact file.
//
// The reference is read once and its records are shared, read-only, by every
// check of a run; players are compared with PlayerEntry::equals. A check
// keeps only what its verdict needs to decide (error counts, which team pairs
// differ); writing the verdict works out the failing teams' reports and the
// changed teams' details one team at a time, as they are written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit_io/edit_file.h"
#include "model/editor_state.h"
#include "tools/edit_comparison.h"
#include "tools/file_reports.h"

namespace fe {

// A file's generation and records, apart from the loaded file: what the
// check reads, without the file's bytes and payload.
struct FileRecords {
    int generation = 0;
    DecodedRecords records;
    RecordSet set() const { return {records.players, records.teams, records.index}; }
};

// Moves the records out of `state` (which keeps its file until released).
FileRecords take_records(EditorState& state);

// The reference as every check of a run holds it.
struct CheckReference {
    FileFacts facts;  // its file, SHA-256 and generation
    FileRecords records;
};

struct TeamVerdict {
    std::size_t team_index = 0;
    std::uint32_t team_id = 0;
    std::string name;  // UTF-8
    int errors = 0;
};

// Team IDs of the submission that the reference lacks, and the reverse.
struct TeamSetDifference {
    std::vector<std::uint32_t> missing;  // in the reference, not in the submission
    std::vector<std::uint32_t> extra;    // in the submission, not in the reference
    bool empty() const { return missing.empty() && extra.empty(); }
};

enum class VerdictKind { Clean, Findings, LoadFailed };

struct SubmissionVerdict {
    FileFacts facts;
    int reference_generation = 0;
    std::vector<TeamVerdict> teams;            // every shown team, in record order
    TeamSetDifference team_set;
    std::optional<ComparisonOutline> changes;  // submission (A) against the reference (B), when both share a generation

    bool generation_differs() const { return facts.loaded() && facts.generation != reference_generation; }
    int failing_teams() const;
    // Loaded, of the reference's generation and team set, every team within
    // the rules and no player changed.
    bool clean() const;
    VerdictKind kind() const;
};

// Checks the `submission` against the `reference`.
SubmissionVerdict check_submission(FileFacts facts, const FileRecords& submission, const CheckReference& reference);

// Where a verdict is written, piece by piece (UTF-8).
using TextSink = std::function<void(std::string_view)>;

// The verdict for people: UTF-8, "\n" line ends, headed by the file's name.
// `submission` holds the records it was reached on (none for a file that
// failed to load).
void write_verdict_text(const SubmissionVerdict& verdict, const FileRecords& submission,
                        const CheckReference& reference, const TextSink& sink);
std::string verdict_text(const SubmissionVerdict& verdict, const FileRecords& submission,
                         const CheckReference& reference);

// The verdict as a serialized JSON object: the members of file_json but
// "error", then "warnings" (texts), "team_set" {"missing", "extra"}, "teams",
// each {"id", "name", "errors", "report"} with the report null for a clean
// team (the aatf document lists the messages one by one), "changes"
// (comparison_json, or null when not compared), "error" (as in file_json)
// and "verdict" ("clean", "findings" or "load_failed").
void write_verdict_json(const SubmissionVerdict& verdict, const FileRecords& submission,
                        const CheckReference& reference, const TextSink& sink);
std::string verdict_json(const SubmissionVerdict& verdict, const FileRecords& submission,
                         const CheckReference& reference);

}  // namespace fe
