/*
 * Checks a submission's records against a digested reference and writes the verdict as text or
 * JSON to a sink. outline_reference first reduces the reference to squad digests and a callback
 * that can read it again; check_submission then counts team errors, compares the team sets and
 * outlines which team pairs differ. The writers produce the team reports while all the
 * submission's players are still held, then cut them down to the changed ones and read the
 * reference's counterparts back. That second read can fail and turn the verdict into load_failed,
 * so the verdict word is written last.
 */
#include "check/weekly_check.h"

#include <algorithm>
#include <set>
#include <type_traits>

#include "aatf/aatf_report.h"
#include "edit_io/load_errors.h"
#include "model/text.h"
#include "platform/large_buffers.h"

namespace fe {

namespace {

// Takes both TeamEntry and DigestTeam lists, since it only reads team_id. A repeated ID counts
// once, and the set's ascending order is what std::set_difference needs.
template <class Teams>
std::set<std::uint32_t> team_ids(const Teams& teams) {
    std::set<std::uint32_t> ids;
    for (const auto& team : teams) ids.insert(team.team_id);
    return ids;
}

// Compares by ID alone, not by position or count. With submission IDs 1, 2, 5 and reference IDs 1,
// 2, 3, missing becomes {3} and extra becomes {5}, both in ascending order.
TeamSetDifference team_set_difference(const std::vector<TeamEntry>& submission, const std::vector<DigestTeam>& reference) {
    const std::set<std::uint32_t> ours = team_ids(submission);
    const std::set<std::uint32_t> theirs = team_ids(reference);
    TeamSetDifference difference;
    std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(), std::back_inserter(difference.missing));
    std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(), std::back_inserter(difference.extra));
    return difference;
}

std::string id_list(const std::vector<std::uint32_t>& ids) {
    std::string text;
    // The separator depends on the text so far, so none leads or trails: 7 and 12 give "7, 12",
    // and an empty list gives an empty string.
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
        if (!verdict.team_set.missing.empty()) text += " missing team IDs " + id_list(verdict.team_set.missing);
        // The semicolon only stands between two parts: missing 3 and extra 5 read "missing team
        // IDs 3; extra team IDs 5", while either part alone has none.
        if (!verdict.team_set.missing.empty() && !verdict.team_set.extra.empty()) text += ";";
        if (!verdict.team_set.extra.empty()) text += " extra team IDs " + id_list(verdict.team_set.extra);
        out.push_back(text);
    }
    return out;
}

const char* verdict_word(const SubmissionVerdict& verdict) {
    switch (verdict.kind()) {
        case VerdictKind::Clean: return "clean";
        case VerdictKind::Findings: return "findings";
        // Leaves the switch for the return below it, so that the function returns a word on every
        // path.
        case VerdictKind::LoadFailed: break;
    }
    return "load_failed";
}

std::string team_name(const TeamEntry& team) {
    // The array's element count bounds the view, so a name that fills the whole array is not read
    // past its end.
    return utf16_to_utf8(text16_view(team.team_name, std::size(team.team_name)));
}

// Builds a team's full report from the records each time it is asked for. The verdict keeps only
// error counts and team indices, so the records must still hold all players when this is called.
aatf::TeamReport team_report(const FileRecords& file, std::size_t team_index) {
    return aatf::check_team(file.records.teams[team_index], file.records.players, file.records.index, file.generation,
                            false);
}

// Gathers a verdict's text and hands it on in pieces of some size, so that
// the sink is called rarely and the text is never held whole.
class VerdictWriter {
public:
    // Only a reference to the sink is kept, so the sink must outlive the writer.
    explicit VerdictWriter(const TextSink& sink) : sink_(sink) {}
    // The text not yet handed on, to append to.
    std::string& text() { return pending_; }
    // Hands the text on once there is enough of it.
    void spill() {
        // The threshold is a minimum, not a limit: with 60000 bytes pending, appending 10000 more
        // hands on a single piece of 70000. Callers spill after each complete append, so pieces
        // vary in size.
        if (pending_.size() >= kPieceBytes) flush();
    }
    void flush() {
        if (pending_.empty()) return;
        // Remembered because clearing pending_ loses it, and at_line_start may be asked right
        // after a flush.
        last_ = pending_.back();
        sink_(pending_);
        pending_.clear();
    }
    // Looks at the last character written, whether it is still pending or already handed on.
    // Before any text at all last_ is 0, so the answer is false.
    bool at_line_start() const { return (pending_.empty() ? last_ : pending_.back()) == '\n'; }

private:
    static constexpr std::size_t kPieceBytes = 64 * 1024;
    const TextSink& sink_;
    std::string pending_;
    char last_ = 0;
};

// Writes one summary line per checked team, then the full reports of the failing ones. It has to
// run before the submission's records are given to gather_detail_records, which drops players the
// reports are made from.
void write_aatf_text(VerdictWriter& out, const SubmissionVerdict& verdict, const FileRecords& submission) {
    std::string& text = out.text();
    text += "AATF: " + std::to_string(verdict.teams.size()) + " teams checked, " +
            std::to_string(verdict.failing_teams()) + " failing\n";
    for (const TeamVerdict& team : verdict.teams) {
        text += "  " + team.name + " (ID " + std::to_string(team.team_id) + "): " + std::to_string(team.errors) +
                (team.errors == 1 ? " error\n" : " errors\n");
        // spill clears the pending string but does not replace it, so the reference `text` stays
        // good for the next turn.
        out.spill();
    }
    for (const TeamVerdict& team : verdict.teams) {
        if (team.errors == 0) continue;
        out.text() += '\n';
        append_utf16_as_utf8(out.text(), team_report(submission, team.team_index).text, true);
        out.spill();
    }
}

// The records the change details are written from: of the submission, its
// teams and the players of its changed slots; of the reference, read again,
// the same. Both empty when no team pair differs.
struct DetailRecords {
    FileRecords submission;
    FileRecords reference;
};

// Called for a failed load or a changed file. A load_error of 0 can therefore only mean that the
// file loaded but its hash differed, and that case gets the message about the change.
ReferenceFailure reference_failure(const FileFacts& reference, const ReferenceRead& read) {
    const std::string why = read.load_error != 0
                                ? load_failure_message(read.load_error)
                                : "the file changed during the run: its SHA-256 is not the one it was read with";
    return {read.load_error, reference.file + ": " + why};
}

// Keeps of the submission what the details need (its records are released
// else) and reads the reference's players for them; false, with the
// verdict's reference_failure set, when the reference cannot be read again.
bool gather_detail_records(SubmissionVerdict& verdict, FileRecords&& submission, const ReferenceOutline& reference,
                           DetailRecords& details) {
    // Taking the records into a local frees them on the early return below, as no details will be
    // written from them.
    FileRecords held = std::move(submission);
    // changes is unset when the generations differ, and its team list is empty when no pair
    // differs. Neither needs the reference again, so this counts as success with empty details.
    if (!verdict.changes || verdict.changes->teams.empty()) return true;
    // Must come before keep_players: it looks up the submission's players slot by slot, and needs
    // all of them to find the ones that differ.
    const ChangedPlayers players = changed_players(held.set(), reference.squads, *verdict.changes);
    keep_players(held, players.a_ids);
    details.submission = std::move(held);
    // Read only after the submission has been cut down, so that its full player list and the
    // reference's newly loaded data are not held at the same time.
    ReferenceRead read = reference.read_again(players.b_ids);
    if (read.load_error != 0 || read.changed) {
        // Setting this makes kind() answer LoadFailed from here on, whatever the team checks
        // found.
        verdict.reference_failure = reference_failure(reference.facts, read);
        details = {};
        return false;
    }
    details.reference = std::move(read.records);
    return true;
}

// One index serves both sides, as the outline pairs teams by position; keep_players leaves the
// team list as it is, so the index still fits. The submission's generation stands for both files,
// because an outline exists only when the generations agree.
TeamChanges team_changes(const DetailRecords& details, std::size_t team_index) {
    return compare_team(details.submission.generation, details.submission.set(), details.reference.set(), team_index);
}

// Calls `write(report piece)` for each piece of the comparison's report, in order.
template <class Write>
void for_each_report_piece(const ComparisonOutline& changes, const DetailRecords& details, Write&& write) {
    if (changes.no_changes()) {
        write(kNoChangesReport);
        return;
    }
    write(team_count_warning(changes.team_count_a, changes.team_count_b));
    for (std::size_t t : changes.teams) write(team_changes_report(team_changes(details, t)));
}

// comparison_json of the changes, written team by team.
void write_changes_json(VerdictWriter& out, const ComparisonOutline& changes, const DetailRecords& details) {
    // Each differing team is compared twice, once for its entry in "teams" and once for the report
    // text. This way only one team's changes are held at a time instead of all of them.
    const Json head = {{"identical", changes.no_changes()},
                       {"team_count_a", changes.team_count_a},
                       {"team_count_b", changes.team_count_b}};
    out.text() += open_json_array(head, "teams");
    for (std::size_t t : changes.teams) {
        // Compares index values, not positions, so the commas come out right as long as the
        // outline lists a team once.
        if (t != changes.teams.front()) out.text() += ',';
        out.text() += team_changes_json(team_changes(details, t)).dump();
        out.spill();
    }
    // The report is one JSON string assembled from pieces: the opening quote is written here, the
    // pieces are escaped without quotes, and the closing quote follows the last of them.
    out.text() += "],\"report\":\"";
    for_each_report_piece(changes, details, [&](std::u16string_view piece) {
        append_json_escaped(out.text(), plain_text(piece));
        out.spill();
    });
    out.text() += "\"}";
}

void write_teams_json(VerdictWriter& out, const SubmissionVerdict& verdict, const FileRecords& submission) {
    out.text() += "\"teams\":[";
    for (const TeamVerdict& team : verdict.teams) {
        std::string& text = out.text();
        // Compares addresses, so the loop variable must stay a reference; a copy would never match
        // the first element and a comma would precede it.
        if (&team != &verdict.teams.front()) text += ',';
        text += "{\"id\":";
        text += std::to_string(team.team_id);
        text += ",\"name\":";
        append_json_string(text, team.name);
        text += ",\"errors\":";
        text += std::to_string(team.errors);
        text += ",\"report\":";
        if (team.errors != 0) {
            append_json_string(text, plain_text(team_report(submission, team.team_index).text));
        } else {
            text += "null";
        }
        text += '}';
        out.spill();
    }
    out.text() += ']';
}

// Collects the pieces into one string, for callers that want the whole text. `write` is called
// exactly once, which the callers below rely on, since their lambdas move the submission's records
// away.
std::string gathered(const std::function<void(const TextSink&)>& write) {
    std::string text;
    write([&](std::string_view piece) { text += piece; });
    return text;
}

}  // namespace

FileRecords take_records(EditorState& state) {
    FileRecords file;
    file.generation = state.GameVersion;
    file.records.players = std::move(state.Players);
    file.records.teams = std::move(state.Teams);
    file.records.index = std::move(state.Index);
    // A moved-from container is valid but its content is unspecified, so the lists are cleared
    // explicitly to agree with the zeroed counts.
    state.Players.clear();
    state.Teams.clear();
    state.Index.clear();
    state.PlayerCount = 0;
    state.TeamCount = 0;
    return file;
}

// player_ids must be sorted ascending for the binary search, as changed_players delivers them.
// Every record with a listed ID is kept, in its old order; an empty list keeps none.
void keep_players(FileRecords& file, const std::vector<std::uint32_t>& player_ids) {
    std::vector<PlayerEntry> kept;
    std::vector<PlayerEntry>& players = file.records.players;
    for (const PlayerEntry& player : players) {
        if (std::binary_search(player_ids.begin(), player_ids.end(), player.player_id)) kept.push_back(player);
    }
    // The pages go back before the storage is freed: the allocator may keep
    // a freed block for itself, its pages still counting, while the
    // reference's read again takes fresh ones.
    static_assert(std::is_trivially_destructible_v<PlayerEntry>);
    // The kept players are already copied out, and the old array's contents must not be read after
    // this. That is why the type must be trivially destructible: freeing the vector then touches
    // no element. The capacity is passed, not the size, to cover the whole allocation.
    release_pages_before_free(players.data(), players.capacity() * sizeof(PlayerEntry));
    players = std::move(kept);
    // Dropping players shifts the positions of the rest, so an index built over the old list would
    // no longer fit.
    file.records.index.rebuild(players, file.records.teams);
}

ReferenceReader reference_file_reader(const CrypterLibrary& crypter, const FileFacts& reference) {
    // The reference's facts are copied into the reader, but the crypter is held by reference and
    // must outlive it. The player IDs must be sorted, as they are searched by halving.
    return [&crypter, reference](const std::vector<std::uint32_t>& player_ids) {
        const PlayerKeep keep = [&](const PlayerEntry& player) {
            return std::binary_search(player_ids.begin(), player_ids.end(), player.player_id);
        };
        ReferenceRead read;
        EditorState state;
        const LoadResult result = load_edit_file(
            state, crypter, utf8_path(reference.file),
            {.generations = {reference.generation}, .keep_file = false, .keep_players = &keep, .hash = true});
        read.load_error = result.code;
        // Hashes are compared only after a successful load, so a failed load is reported as such
        // and not as a changed file.
        read.changed = read.load_error == 0 && result.sha256 != reference.sha256;
        read.records = take_records(state);
        release_file(state, crypter);
        return read;
    };
}

ReferenceOutline outline_reference(FileFacts facts, const FileRecords& records, ReferenceReader read_again) {
    // The records are needed only during this call: what stays is the digest, under a fresh random
    // key, and the means to read the file again.
    return {std::move(facts), digest_squads(records.set(), random_sip_key()), std::move(read_again)};
}

int SubmissionVerdict::failing_teams() const {
    return static_cast<int>(
        std::count_if(teams.begin(), teams.end(), [](const TeamVerdict& team) { return team.errors != 0; }));
}

bool SubmissionVerdict::clean() const {
    // changes is unset when no comparison was made, and that alone rules out clean; the test also
    // guards the dereference after it.
    return facts.loaded() && !generation_differs() && team_set.empty() && failing_teams() == 0 && changes &&
           changes->no_changes();
}

VerdictKind SubmissionVerdict::kind() const {
    // A failed second read outranks any findings, so a verdict that was Findings before the
    // details were gathered can be LoadFailed after.
    if (!facts.loaded() || reference_failure) return VerdictKind::LoadFailed;
    return clean() ? VerdictKind::Clean : VerdictKind::Findings;
}

SubmissionVerdict check_submission(FileFacts facts, const FileRecords& submission, const ReferenceOutline& reference) {
    SubmissionVerdict verdict;
    verdict.facts = std::move(facts);
    // Stored before the checks, because generation_differs is asked of the verdict itself further
    // down.
    verdict.reference_generation = reference.facts.generation;
    for (int team_index : aatf::selectable_teams(submission.records.teams)) {
        const auto t = static_cast<std::size_t>(team_index);
        const TeamEntry& team = submission.records.teams[t];
        const int errors = aatf::count_team_errors(team, submission.records.players, submission.records.index,
                                                   submission.generation);
        // Keeps the team's position in the records, not its place among the selectable ones, so
        // that team_report can find it later. The writers must therefore be given the same records
        // in the same order.
        verdict.teams.push_back({t, team.team_id, team_name(team), errors});
    }
    verdict.team_set = team_set_difference(submission.records.teams, reference.squads.teams);
    // With differing generations changes stays unset, which the writers show as a warning and no
    // comparison.
    if (!verdict.generation_differs()) verdict.changes = outline_comparison(submission.set(), reference.squads);
    return verdict;
}

void write_verdict_text(SubmissionVerdict& verdict, FileRecords&& submission, const ReferenceOutline& reference,
                        const TextSink& sink) {
    const FileFacts& facts = verdict.facts;
    VerdictWriter out(sink);
    std::string& text = out.text();
    text += "== " + facts.file + "\n";
    text += "sha256: " + (facts.sha256.empty() ? std::string("(file cannot be read)") : facts.sha256) + "\n";
    // Returns before the submission is moved from or the reference is read again; only the hash
    // line and the load error are reported.
    if (!facts.loaded()) {
        text += load_failure_message(facts.load_error) + "\nverdict: load_failed\n";
        out.flush();
        return;
    }
    text += "generation: PES" + std::to_string(facts.generation) + "\n";
    for (const std::string& warning : warnings(verdict)) text += "WARNING: " + warning + "\n";
    // Comes before the records are moved away below, since the reports need the full player list.
    write_aatf_text(out, verdict, submission);
    DetailRecords details;
    const bool listed = gather_detail_records(verdict, std::move(submission), reference, details);
    if (verdict.changes) {
        out.text() += "\nChanges against the reference:\n";
        if (listed) {
            for_each_report_piece(*verdict.changes, details, [&](std::u16string_view piece) {
                append_utf16_as_utf8(out.text(), piece, true);
                out.spill();
            });
        } else {
            // The failure is set whenever `listed` is false, so it can be dereferenced here.
            out.text() += verdict.reference_failure->message + "\n";
        }
    }
    // The last report piece may end without a line break, and it may already have been spilled;
    // the verdict still has to start its own line.
    if (!out.at_line_start()) out.text() += "\n";
    out.text() += std::string("verdict: ") + verdict_word(verdict) + "\n";
    out.flush();
}

std::string verdict_text(SubmissionVerdict& verdict, FileRecords&& submission, const ReferenceOutline& reference) {
    return gathered([&](const TextSink& sink) { write_verdict_text(verdict, std::move(submission), reference, sink); });
}

void write_verdict_json(SubmissionVerdict& verdict, FileRecords&& submission, const ReferenceOutline& reference,
                        const TextSink& sink) {
    Json json = file_json(verdict.facts);
    Json tail = Json::object();  // the members that the details may still change
    tail["error"] = std::move(json["error"]);
    json.erase("error");
    json["warnings"] = warnings(verdict);
    json["team_set"] = {{"missing", verdict.team_set.missing}, {"extra", verdict.team_set.extra}};
    VerdictWriter out(sink);
    out.text() = json.dump();
    // The dumped object loses its end and stays open: {"a":1} becomes {"a":1, and "teams" follows
    // directly. This relies on the object having members, which "warnings" and "team_set" ensure.
    out.text().back() = ',';  // the closing brace: the members below follow
    write_teams_json(out, verdict, submission);
    DetailRecords details;
    const bool listed = gather_detail_records(verdict, std::move(submission), reference, details);
    out.text() += ",\"changes\":";
    if (verdict.changes && listed) {
        write_changes_json(out, *verdict.changes, details);
    } else {
        out.text() += "null";
    }
    if (const std::optional<ReferenceFailure>& failure = verdict.reference_failure) {
        // Replaces the error taken from the file's facts. The code is null when the file loaded
        // but had changed, as there is no load error to give then.
        tail["error"] = {{"code", failure->load_error != 0 ? Json(failure->load_error) : Json(nullptr)},
                         {"message", failure->message}};
    }
    tail["verdict"] = verdict_word(verdict);
    std::string members = tail.dump();
    // For example {"error":null,"verdict":"clean"} becomes ,"error":null,"verdict":"clean"} and
    // its closing brace ends the whole document.
    members.front() = ',';  // the opening brace: these members close the object
    out.text() += members;
    out.flush();
}

std::string verdict_json(SubmissionVerdict& verdict, FileRecords&& submission, const ReferenceOutline& reference) {
    return gathered([&](const TextSink& sink) { write_verdict_json(verdict, std::move(submission), reference, sink); });
}

}  // namespace fe
