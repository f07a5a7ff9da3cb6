// aatf: the league's rule check of the named teams, or of every shown team, of
// one or several files, printed as the report window would show it (or one
// summary line a team), or as one JSON document.
#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "aatf/aatf_report.h"
#include "cli/command.h"
#include "cli/file_batch.h"
#include "model/text.h"

namespace fe::cli {

namespace {

struct AatfOptions {
    BatchOptions batch;
    std::vector<std::uint32_t> team_ids;
    bool summary = false;
};

struct CheckedTeams {
    std::vector<int> teams;
    std::vector<aatf::TeamReport> reports;
    CommandResult result;  // exit 1 when a team has errors; a usage error for an unknown team
};

// Checks the chosen teams of the loaded file (every shown team when none is
// named). With `counts_only` each report keeps only its error count: the
// texts and messages of every team of a full-size file together would take
// many times the file's memory.
CheckedTeams check_chosen_teams(const LoadedFile& file, const AatfOptions& options, bool counts_only) {
    CheckedTeams checked;
    if (options.team_ids.empty()) checked.teams = aatf::selectable_teams(file.state());
    for (std::uint32_t id : options.team_ids) {
        const int index = file.team_index(id, &checked.result);
        if (index < 0) return checked;
        checked.teams.push_back(index);
    }
    for (int team : checked.teams) {
        // Only the JSON document lists the messages one by one.
        std::optional<aatf::TeamReport> report = aatf::check_team(file.state(), team, options.batch.json);
        if (!report) continue;
        if (counts_only) {
            aatf::TeamReport count;
            count.errors = report->errors;
            *report = std::move(count);
        }
        checked.reports.push_back(std::move(*report));
    }
    for (const aatf::TeamReport& report : checked.reports) {
        if (report.errors != 0) checked.result.code = kExitFindings;
    }
    return checked;
}

CommandResult text_report(const LoadedFile& file, const AatfOptions& options) {
    CheckedTeams checked = check_chosen_teams(file, options, options.summary);
    CommandResult& result = checked.result;
    for (std::size_t k = 0; k < checked.reports.size(); ++k) {
        if (options.summary) {
            const TeamEntry& team = file.state().Teams[static_cast<std::size_t>(checked.teams[k])];
            const std::string name = utf16_to_utf8(text16_view(team.team_name, std::size(team.team_name)));
            result.print("%s\t%d\n", name.c_str(), checked.reports[k].errors);
        } else {
            if (k > 0) result.out += '\n';
            result.out += terminal_text(checked.reports[k].text);
        }
    }
    return std::move(result);
}

// The file's entry: file_json and "teams" (null when not checked), the
// teams written one by one.
JsonEntry json_report(const FileJob& job, const AatfOptions& options) {
    Json head = file_json(job.facts);
    if (!job.file) {
        head["teams"] = nullptr;
        return {head.dump(), kExitLoadFailed};
    }
    const CheckedTeams checked = check_chosen_teams(*job.file, options, false);
    if (!checked.result.messages.empty()) {
        head["error"] = {{"code", nullptr}, {"message", valid_utf8(checked.result.messages.front().text)}};
        head["teams"] = nullptr;
        return {head.dump(), checked.result.code};
    }
    std::vector<std::string> teams;
    teams.reserve(checked.reports.size());
    for (std::size_t k = 0; k < checked.reports.size(); ++k) {
        const TeamEntry& team = job.file->state().Teams[static_cast<std::size_t>(checked.teams[k])];
        teams.push_back(team_report_json(team, checked.reports[k]).dump());
    }
    return {json_with_array(head, "teams", teams), checked.result.code};
}

}  // namespace

CommandRun setup_aatf(CLI::App& command) {
    auto options = std::make_shared<AatfOptions>();
    add_batch_options(command, options->batch, "Print one JSON document (format 1) instead of text");
    command.add_option("--team", options->team_ids, "Check only this team (repeatable); default: every shown team");
    command.add_flag("--summary", options->summary, "Print one line per team: its name, a tab, the error count");
    return [options] {
        if (options->batch.json) {
            return run_on_files_json("aatf", options->batch,
                                     [&](const FileJob& job) { return json_report(job, *options); });
        }
        return run_on_files("aatf", options->batch, [&](LoadedFile& file) { return text_report(file, *options); });
    };
}

}  // namespace fe::cli
