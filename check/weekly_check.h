// The organiser's weekly check of one submitted EDIT file against the
// reference file handed out: the rules for every shown team, the players
// changed against the reference, and the facts that tie the verdict to the
// exact file.
//
// The reference is held as a digest of its squads (squad_digest.h), not as
// its records: a check decides from it which team pairs differ. A check
// keeps only what its verdict needs to decide (error counts, which team
// pairs differ); writing the verdict reads the submission's records for the
// failing teams' reports one team at a time, then keeps of them only the
// players of the changed slots and reads the reference again for its
// players of those slots, so that no two files' records are held at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit_io/crypter_binding.h"
#include "edit_io/edit_file.h"
#include "model/editor_state.h"
#include "tools/edit_comparison.h"
#include "tools/file_reports.h"
#include "check/squad_digest.h"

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

// Keeps of `file` its teams and the player records whose IDs `player_ids`
// (sorted) names; the other players are released.
void keep_players(FileRecords& file, const std::vector<std::uint32_t>& player_ids);

// The reference's records read again, holding at least the players asked for.
struct ReferenceRead {
    int load_error = 0;    // the loader's code, 0 when it loaded
    bool changed = false;  // it loaded, but its bytes are not the ones the run began with
    FileRecords records;
};
// Reads the reference again for the players `player_ids` (sorted) names.
using ReferenceReader = std::function<ReferenceRead(const std::vector<std::uint32_t>& player_ids)>;

// Reads `reference.file` again as `reference.generation`, keeping only the
// players asked for; `changed` when its SHA-256 is no longer `reference.sha256`.
ReferenceReader reference_file_reader(const CrypterLibrary& crypter, const FileFacts& reference);

// The reference as every check holds it.
struct ReferenceOutline {
    FileFacts facts;  // its file, SHA-256 and generation
    SquadDigest squads;
    ReferenceReader read_again;
};
// The outline of the reference's `records`, digested with a key of its own.
ReferenceOutline outline_reference(FileFacts facts, const FileRecords& records, ReferenceReader read_again);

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

// Why the reference's players could not be read again for a verdict's details.
struct ReferenceFailure {
    int load_error = 0;   // the loader's code; 0 when it loaded but had changed
    std::string message;  // names the reference's file
};

enum class VerdictKind { Clean, Findings, LoadFailed };

struct SubmissionVerdict {
    FileFacts facts;
    int reference_generation = 0;
    std::vector<TeamVerdict> teams;            // every shown team, in record order
    TeamSetDifference team_set;
    std::optional<ComparisonOutline> changes;  // submission (A) against the reference (B), when both share a generation
    // Set while the verdict is written, when the reference's players of the
    // changed slots could not be read again: the changes are not listed.
    std::optional<ReferenceFailure> reference_failure;

    bool generation_differs() const { return facts.loaded() && facts.generation != reference_generation; }
    int failing_teams() const;
    // Loaded, of the reference's generation and team set, every team within
    // the rules and no player changed.
    bool clean() const;
    // Load failed: the submission, or the reference read again for the details.
    VerdictKind kind() const;
};

// Checks the `submission` against the `reference`.
SubmissionVerdict check_submission(FileFacts facts, const FileRecords& submission, const ReferenceOutline& reference);

// Where a verdict is written, piece by piece (UTF-8).
using TextSink = std::function<void(std::string_view)>;

// The verdict for people: UTF-8, "\n" line ends, headed by the file's name.
// `submission` holds the records it was reached on (none for a file that
// failed to load); they are released as soon as the parts that need them
// are written.
void write_verdict_text(SubmissionVerdict& verdict, FileRecords&& submission, const ReferenceOutline& reference,
                        const TextSink& sink);
std::string verdict_text(SubmissionVerdict& verdict, FileRecords&& submission, const ReferenceOutline& reference);

// The verdict as a serialized JSON object: the members of file_json but
// "error", then "warnings" (texts), "team_set" {"missing", "extra"}, "teams",
// each {"id", "name", "errors", "report"} with the report null for a clean
// team (the aatf document lists the messages one by one), "changes"
// (comparison_json, or null when not compared or not listed), "error" (as in
// file_json; for a reference that could not be read again, its failure) and
// "verdict" ("clean", "findings" or "load_failed"). The members that depend
// on the reference read again come last, since the object is written as it goes.
void write_verdict_json(SubmissionVerdict& verdict, FileRecords&& submission, const ReferenceOutline& reference,
                        const TextSink& sink);
std::string verdict_json(SubmissionVerdict& verdict, FileRecords&& submission, const ReferenceOutline& reference);

}  // namespace fe
