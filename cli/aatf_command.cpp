// aatf: the league's rule check of the named teams, or of every shown team,
// printed as the report window would show it (or one summary line a team).
#include <optional>
#include <string>
#include <vector>

#include "aatf/aatf_report.h"
#include "cli/command.h"
#include "cli/file_runner.h"
#include "model/text.h"

namespace fe::cli {

namespace {

struct AatfOptions {
    int generation = 0;
    std::string file;
    std::vector<std::uint32_t> team_ids;
    bool summary = false;
};

void print_reports(const EditorState& state, const std::vector<aatf::TeamReport>& reports,
                   const std::vector<int>& teams, bool summary, CommandResult& result) {
    for (std::size_t k = 0; k < reports.size(); ++k) {
        if (summary) {
            const TeamEntry& team = state.Teams[static_cast<std::size_t>(teams[k])];
            const std::string name = utf16_to_utf8(text16_view(team.team_name, std::size(team.team_name)));
            result.print("%s\t%d\n", name.c_str(), reports[k].errors);
        } else {
            if (k > 0) result.out += '\n';
            result.out += terminal_text(reports[k].text);
        }
    }
}

// Checks and prints the chosen teams of the loaded file (every shown team
// when none is named); exit 1 when any has errors.
CommandResult check_loaded_file(const LoadedFile& file, const AatfOptions& options) {
    std::vector<int> teams;
    if (options.team_ids.empty()) teams = aatf::selectable_teams(file.state());
    for (std::uint32_t id : options.team_ids) {
        CommandResult missing;
        const int index = file.team_index(id, &missing);
        if (index < 0) return missing;
        teams.push_back(index);
    }
    std::vector<aatf::TeamReport> reports;
    for (int team : teams) {
        std::optional<aatf::TeamReport> report = aatf::check_team(file.state(), team);
        if (!report) continue;
        // A summary prints only the counts: the texts and messages of every
        // team of a full-size file together would take many times its memory.
        reports.push_back(options.summary ? aatf::TeamReport{{}, report->errors, {}} : std::move(*report));
    }
    CommandResult result;
    print_reports(file.state(), reports, teams, options.summary, result);
    for (const aatf::TeamReport& report : reports) {
        if (report.errors != 0) result.code = kExitFindings;
    }
    return result;
}

}  // namespace

CommandRun setup_aatf(CLI::App& command) {
    auto options = std::make_shared<AatfOptions>();
    add_generation_option(command, options->generation);
    add_file_option(command, options->file);
    command.add_option("--team", options->team_ids, "Check only this team (repeatable); default: every shown team");
    command.add_flag("--summary", options->summary, "Print one line per team: its name, a tab, the error count");
    return [options] {
        return run_on_file({options->generation, options->file, {}},
                           [&](LoadedFile& file) { return check_loaded_file(file, *options); });
    };
}

}  // namespace fe::cli
