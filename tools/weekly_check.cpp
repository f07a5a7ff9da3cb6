/*
 * Judges one submission and renders the result in two forms. check_submission runs the rule check
 * on the selectable teams, compares the team IDs and, when the generations agree, the players, and
 * stores it all in a SubmissionVerdict. verdict_text and verdict_json only read that struct and
 * share warnings and verdict_word, so both end in the same word for the same verdict.
 */
#include "tools/weekly_check.h"

#include <algorithm>
#include <set>

#include "edit_io/load_errors.h"
#include "model/text.h"
#include "tools/team_members.h"

namespace fe {

namespace {

std::set<std::uint32_t> team_ids(const EditorState& state) {
    std::set<std::uint32_t> ids;
    for (const TeamEntry& team : state.Teams) ids.insert(team.team_id);
    return ids;
}

// set_difference needs sorted input, which std::set supplies. With reference IDs {701, 702} and
// submission IDs {702, 703}, missing is 701 and extra is 703. An ID used by two records counts
// once.
TeamSetDifference team_set_difference(const EditorState& submission, const EditorState& reference) {
    const std::set<std::uint32_t> ours = team_ids(submission);
    const std::set<std::uint32_t> theirs = team_ids(reference);
    TeamSetDifference difference;
    std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(), std::back_inserter(difference.missing));
    std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(), std::back_inserter(difference.extra));
    return difference;
}

std::string id_list(const std::vector<std::uint32_t>& ids) {
    std::string text;
    for (std::uint32_t id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text;
}

std::vector<std::string> warnings(const SubmissionVerdict& verdict) {
    std::vector<std::string> out;
    if (verdict.generation_differs()) {
        out.push_back("generation PES" + std::to_string(verdict.facts.generation) + " differs from the reference's PES" +
                      std::to_string(verdict.reference_generation) + "; players not compared");
    }
    if (!verdict.team_set.empty()) {
        std::string text = "team set differs from the reference's:";
        // Missing 701 and extra 703 read "missing team IDs 701; extra team IDs 703"; the semicolon
        // appears only when both lists have entries.
        if (!verdict.team_set.missing.empty()) text += " missing team IDs " + id_list(verdict.team_set.missing);
        if (!verdict.team_set.missing.empty() && !verdict.team_set.extra.empty()) text += ";";
        if (!verdict.team_set.extra.empty()) text += " extra team IDs " + id_list(verdict.team_set.extra);
        out.push_back(text);
    }
    return out;
}

const char* verdict_word(const SubmissionVerdict& verdict) {
    // Tested first because clean() is false for an unloaded file too, which would otherwise be
    // reported as findings.
    if (!verdict.facts.loaded()) return "load_failed";
    return verdict.clean() ? "clean" : "findings";
}

std::string team_name(const TeamEntry& team) {
    return utf16_to_utf8(text16_view(team.team_name, std::size(team.team_name)));
}

void append_aatf_text(std::string& text, const SubmissionVerdict& verdict) {
    text += "AATF: " + std::to_string(verdict.teams.size()) + " teams checked, " +
            std::to_string(verdict.failing_teams()) + " failing\n";
    for (const TeamVerdict& team : verdict.teams) {
        text += "  " + team.name + " (ID " + std::to_string(team.team_id) + "): " + std::to_string(team.errors) +
                (team.errors == 1 ? " error\n" : " errors\n");
    }
    // A second pass, so the one-line results stay together above the full reports of the failing
    // teams.
    for (const TeamVerdict& team : verdict.teams) {
        if (team.errors == 0) continue;
        text += '\n';
        text += team.report;
    }
}

}  // namespace

int SubmissionVerdict::failing_teams() const {
    return static_cast<int>(
        std::count_if(teams.begin(), teams.end(), [](const TeamVerdict& team) { return team.errors != 0; }));
}

// changes is tested before it is dereferenced; a submission whose players were not compared
// therefore does not count as clean.
bool SubmissionVerdict::clean() const {
    return facts.loaded() && !generation_differs() && team_set.empty() && failing_teams() == 0 && changes &&
           changes->no_changes();
}

SubmissionVerdict check_submission(FileFacts facts, const EditorState& submission, const EditorState& reference) {
    SubmissionVerdict verdict;
    verdict.facts = std::move(facts);
    verdict.reference_generation = reference.GameVersion;
    for (int team_index : aatf::selectable_teams(submission)) {
        const TeamEntry& team = submission.Teams[static_cast<std::size_t>(team_index)];
        // The result is dereferenced directly, so check_team has to yield a report for each index
        // from selectable_teams.
        const aatf::TeamReport report = *aatf::check_team(submission, team_index, false);
        verdict.teams.push_back(
            {team.team_id, team_name(team), report.errors, report.errors != 0 ? plain_text(report.text) : ""});
    }
    verdict.team_set = team_set_difference(submission, reference);
    if (!verdict.generation_differs()) {
        verdict.changes = compare_records(submission.GameVersion, records_of(submission), records_of(reference));
    }
    return verdict;
}

std::string verdict_text(const SubmissionVerdict& verdict) {
    const FileFacts& facts = verdict.facts;
    std::string text = "== " + facts.file + "\n";
    text += "sha256: " + (facts.sha256.empty() ? std::string("(file cannot be read)") : facts.sha256) + "\n";
    // The text for a file that did not load stops here: name, hash, failure message and verdict,
    // without warnings or team results.
    if (!facts.loaded()) {
        return text + load_failure_message(facts.load_error) + "\nverdict: load_failed\n";
    }
    text += "generation: PES" + std::to_string(facts.generation) + "\n";
    for (const std::string& warning : warnings(verdict)) text += "WARNING: " + warning + "\n";
    append_aatf_text(text, verdict);
    if (verdict.changes) {
        text += "\nChanges against the reference:\n";
        text += plain_text(comparison_report(*verdict.changes));
    }
    if (!text.ends_with('\n')) text += "\n";
    return text + "verdict: " + verdict_word(verdict) + "\n";
}

std::string verdict_json(const SubmissionVerdict& verdict) {
    Json json = file_json(verdict.facts);
    json["verdict"] = verdict_word(verdict);
    json["warnings"] = warnings(verdict);
    json["team_set"] = {{"missing", verdict.team_set.missing}, {"extra", verdict.team_set.extra}};
    json["changes"] = verdict.changes ? comparison_json(*verdict.changes) : Json(nullptr);
    // The reports make most of the document: written straight into it.
    std::size_t team_bytes = 0;
    // Size estimate: 64 bytes hold a team's keys, punctuation and two numbers, and the report gets
    // an eighth extra for escapes. A 10-byte name and an 800-byte report count as 64 + 10 + 900 =
    // 974.
    for (const TeamVerdict& team : verdict.teams) team_bytes += 64 + team.name.size() + team.report.size() * 9 / 8;
    // The text comes back with the object and the teams array still open, closed by the final
    // "]}", so the other keys must be in json before this call.
    std::string text = open_json_array(json, "teams", team_bytes);
    for (const TeamVerdict& team : verdict.teams) {
        // The address tells the first team apart, which works only while the loop variable is a
        // reference; a copy would put a comma before the first entry too.
        if (&team != &verdict.teams.front()) text += ',';
        text += "{\"id\":";
        text += std::to_string(team.team_id);
        text += ",\"name\":";
        append_json_string(text, team.name);
        text += ",\"errors\":";
        text += std::to_string(team.errors);
        text += ",\"report\":";
        if (team.errors != 0) {
            append_json_string(text, team.report);
        } else {
            text += "null";
        }
        text += '}';
    }
    return text + "]}";
}

}  // namespace fe
