// aatf: the league's rule check of the named teams, or of every shown team,
// printed as the report window would show it (or one summary line a team).
#include <cstdio>
#include <string>
#include <vector>

#include "aatf/aatf_report.h"
#include "cli/command.h"
#include "cli/exit_codes.h"
#include "edit_io/edit_file.h"
#include "model/text.h"

namespace fe::cli {

namespace {

struct AatfOptions {
    int generation = 0;
    std::string file;
    std::vector<std::uint32_t> team_ids;
    bool summary = false;
};

// Indices of the teams to check; false (after a message) when an ID names no team.
bool chosen_teams(const EditorState& state, const std::vector<std::uint32_t>& team_ids, std::vector<int>& teams) {
    if (team_ids.empty()) {
        teams = aatf::selectable_teams(state);
        return true;
    }
    for (std::uint32_t id : team_ids) {
        const int index = state.Index.team_by_id(id);
        if (index < 0) {
            std::fprintf(stderr, "fedit: no team with ID %u\n", static_cast<unsigned>(id));
            return false;
        }
        teams.push_back(index);
    }
    return true;
}

void print_reports(const EditorState& state, const std::vector<aatf::TeamReport>& reports,
                   const std::vector<int>& teams, bool summary) {
    for (std::size_t k = 0; k < reports.size(); ++k) {
        if (summary) {
            const TeamEntry& team = state.Teams[static_cast<std::size_t>(teams[k])];
            const std::string name = utf16_to_utf8(text16_view(team.team_name, std::size(team.team_name)));
            std::printf("%s\t%d\n", name.c_str(), reports[k].errors);
        } else {
            if (k > 0) std::fputs("\n", stdout);
            std::fputs(terminal_text(reports[k].text).c_str(), stdout);
        }
    }
}

// Checks and prints the chosen teams of the loaded file; the exit code.
int check_loaded_file(const EditorState& state, const AatfOptions& options) {
    std::vector<int> teams;
    if (!chosen_teams(state, options.team_ids, teams)) return kExitUsage;
    const std::vector<aatf::TeamReport> reports = aatf::check_teams(state, teams);
    print_reports(state, reports, teams, options.summary);
    for (const aatf::TeamReport& report : reports) {
        if (report.errors != 0) return kExitFindings;
    }
    return kExitOk;
}

int run_aatf(const AatfOptions& options) {
    auto crypter = bind_crypter();
    // Without the crypter no file can be loaded; exit code 1 would read as findings.
    if (!crypter) return kExitLoadFailed;
    EditorState state;
    if (!load_file(state, *crypter, options.generation, options.file)) return kExitLoadFailed;
    const int code = check_loaded_file(state, options);
    release_file(state, *crypter);
    return code;
}

}  // namespace

CommandRun setup_aatf(CLI::App& command) {
    auto options = std::make_shared<AatfOptions>();
    add_generation_option(command, options->generation);
    command.add_option("FILE", options->file, "Encrypted EDIT file")->required();
    command.add_option("--team", options->team_ids, "Check only this team (repeatable); default: every shown team");
    command.add_flag("--summary", options->summary, "Print one line per team: its name, a tab, the error count");
    return [options] { return run_aatf(*options); };
}

}  // namespace fe::cli
