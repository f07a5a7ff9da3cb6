// The organiser's weekly check of one submitted EDIT file against the
// reference file handed out: the rules for every shown team, the players
// changed against the reference, and the facts that tie the verdict to the
// exact file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "aatf/aatf_report.h"
#include "model/editor_state.h"
#include "tools/edit_comparison.h"
#include "tools/file_reports.h"

namespace fe {

struct TeamVerdict {
    std::uint32_t team_id = 0;
    std::string name;    // UTF-8
    int errors = 0;
    std::string report;  // the report text ("\n" line ends) of a failing team; empty for a clean one
};

// Team IDs of the submission that the reference lacks, and the reverse.
struct TeamSetDifference {
    std::vector<std::uint32_t> missing;  // in the reference, not in the submission
    std::vector<std::uint32_t> extra;    // in the submission, not in the reference
    bool empty() const { return missing.empty() && extra.empty(); }
};

struct SubmissionVerdict {
    FileFacts facts;
    int reference_generation = 0;
    std::vector<TeamVerdict> teams;     // every shown team, in record order
    TeamSetDifference team_set;
    std::optional<Comparison> changes;  // submission (A) against the reference (B), when both share a generation

    bool generation_differs() const { return facts.loaded() && facts.generation != reference_generation; }
    int failing_teams() const;
    // Loaded, of the reference's generation and team set, every team within
    // the rules and no player changed.
    bool clean() const;
};

// Checks the loaded `submission` against the loaded `reference`.
SubmissionVerdict check_submission(FileFacts facts, const EditorState& submission, const EditorState& reference);

// The verdict for people: UTF-8, "\n" line ends, headed by the file's name.
std::string verdict_text(const SubmissionVerdict& verdict);

// The verdict as a serialized JSON object: file_json, "verdict" ("clean",
// "findings" or "load_failed"), "warnings" (texts), "team_set" {"missing",
// "extra"}, "changes" (comparison_json, or null when not compared) and
// "teams", each {"id", "name", "errors", "report"} with the report null for
// a clean team (the aatf document lists the messages one by one).
std::string verdict_json(const SubmissionVerdict& verdict);

}  // namespace fe
