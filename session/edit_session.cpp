#include "session/edit_session.h"

#include <algorithm>

#include "tools/team_members.h"

namespace fe {
namespace {

bool changes_player(const HistoryStep& step, int player) {
    return std::ranges::any_of(step.players, [player](const RecordChange<PlayerEntry>& change) { return change.index == player; });
}

}  // namespace

Targets Targets::team_of(const EditorState& state, int team_index) {
    if (!state.valid_team(team_index)) return {};
    return {Kind::Team, team_index, team_members(state, team_index)};
}

int EditSession::load(const CrypterLibrary& crypter, int generation, const std::filesystem::path& path, LoadView* view) {
    // The steps belong to the records of the file before, whatever the load gives.
    history_.clear();
    file_.clear();
    const int code = load_edit_file(state_, crypter, path, {.generations = generations_named(generation), .view = view}).code;
    file_loaded_as(code == 0 ? path : std::filesystem::path());
    return code;
}

SaveOutcome EditSession::save(const CrypterLibrary& crypter, const std::filesystem::path& path,
                              const SaveOptions& options) {
    // The first save overwrites the loaded payload: keep it, so that records
    // undone later are written with the bytes they were loaded with.
    if (state_.LoadedPayload.empty()) {
        const MutablePayload payload = loaded_payload(state_);
        state_.LoadedPayload.assign(payload.begin(), payload.end());
    }
    SaveOutcome outcome = save_edit_file(state_, crypter, path, options);
    if (outcome.saved) file_saved_as(path);
    return outcome;
}

void EditSession::file_loaded_as(std::filesystem::path path) {
    file_ = std::move(path);
    history_.clear();
    search_.set_text(u"");
    targets_ = {};
    recheck_all();
}

void EditSession::recheck_all() {
    live_check_.all_changed();
    if (marks_listener_) marks_listener_();
}

void EditSession::recheck(const RecordChanges& changes) {
    if (changes.empty()) return;
    live_check_.changed(changes);
    if (marks_listener_) marks_listener_();
}

void EditSession::file_saved_as(std::filesystem::path path) {
    file_ = std::move(path);
    history_.file_written();
}

void EditSession::begin_step(StepKind kind, int shown_player) {
    const bool outermost = open_steps_++ == 0;
    if (outermost) {
        open_step_ = HistoryStep{};
        open_step_player_ = shown_player;
        open_step_is_commit_ = kind == StepKind::FormCommit;
        open_step_has_command_ = false;
    }
    // A command inside a step widens it: what it writes joins the step.
    if (kind == StepKind::Command && !open_step_has_command_) {
        open_step_has_command_ = true;
        state_.Changes = &change_log_;
    }
}

void EditSession::end_step() {
    if (open_steps_ == 0) return;
    if (--open_steps_ == 0) record_open_step();
}

void EditSession::note_player(int index, const PlayerEntry& before, const PlayerEntry& after) {
    begin_step(StepKind::Noted, -1);
    open_step_.add_player(index, before, after);
    if (open_step_.focus_player < 0) open_step_.focus_player = index;
    end_step();
}

void EditSession::note_team(int index, const TeamEntry& before, const TeamEntry& after) {
    begin_step(StepKind::Noted, -1);
    open_step_.add_team(index, before, after);
    end_step();
}

void EditSession::record_open_step() {
    HistoryStep step = std::move(open_step_);
    open_step_ = HistoryStep{};
    const bool command = open_step_has_command_;
    // Only the first step after such a command can complete it.
    const bool joins = commit_joins_last_step_ && open_step_is_commit_ && !command;
    commit_joins_last_step_ = false;
    if (command) {
        state_.Changes = nullptr;
        open_step_has_command_ = false;
        // Changes noted before the operation wrote a record keep their first state.
        HistoryStep logged;
        static_cast<RecordChanges&>(logged) = change_log_.finish(state_);
        step.merge(logged);
    }
    // The player the user was looking at: always for a command (it worked on
    // that player's team), for a commit when the step touched it or no player.
    const int shown = open_step_player_;
    if (command && shown >= 0) step.focus_player = shown;
    if (step.focus_player < 0 && shown >= 0 && (step.players.empty() || changes_player(step, shown))) {
        step.focus_player = shown;
    }
    recheck(step);
    if (joins) {
        history_.merge_into_last(std::move(step));
    } else {
        history_.record(std::move(step));
    }
}

}  // namespace fe
