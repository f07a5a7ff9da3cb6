// The editing session: the loaded file's records (the one EditorState), its
// name and generation, the undo history with the saved point, the player
// search, and the records the next command applies to. The editor holds one;
// what makes an undo step is decided here, not in the window's code.
#pragma once

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "edit_io/crypter_binding.h"
#include "edit_io/edit_file.h"
#include "model/editor_state.h"
#include "session/edit_history.h"
#include "session/live_check.h"
#include "session/player_search.h"

namespace fe {

// The records a command applies to: one player, a team (its members and
// its record) or a selection of players.
struct Targets {
    enum class Kind { None, Player, Team, Selection };
    Kind kind = Kind::None;
    int team = -1;            // Team: the team's index
    std::vector<int> players; // the player indices, in order

    static Targets player(int index) { return {Kind::Player, -1, {index}}; }
    static Targets selection(std::vector<int> indices) { return {Kind::Selection, -1, std::move(indices)}; }
    // The team's members in squad order (tools/team_members.h).
    static Targets team_of(const EditorState& state, int team_index);
    bool empty() const { return players.empty() && team < 0; }
};

// How the records of an open step are gathered.
enum class StepKind {
    Noted,       // the caller notes each changed record (note_player, note_team)
    FormCommit,  // noted too: the form stored into its player and team records
    Command,     // an operation reports what it writes to the state's ChangeLog
};

class EditSession {
public:
    explicit EditSession(ExtraFolding extra_folding = {}) : search_(std::move(extra_folding)) {}
    EditSession(const EditSession&) = delete;
    EditSession& operator=(const EditSession&) = delete;

    EditorState& state() { return state_; }
    const EditorState& state() const { return state_; }
    bool file_loaded() const { return state_.has_file(); }
    // The loaded file (empty when none is), and its generation.
    const std::filesystem::path& file_name() const { return file_; }
    int generation() const { return state_.GameVersion; }

    // ---- the file ----
    // Loads `path` (`generation` 0: the first generation that loads it) and
    // starts afresh: an empty history, the saved point at the loaded records,
    // an empty search. Returns 0 or the load's failure code (then no file is
    // loaded, as the loader says).
    int load(const CrypterLibrary& crypter, int generation, const std::filesystem::path& path,
             LoadView* view = nullptr);
    // Saves the records to `path`; a successful save moves the saved point.
    SaveOutcome save(const CrypterLibrary& crypter, const std::filesystem::path& path, const SaveOptions& options = {});
    // For callers that loaded or saved the state themselves.
    void file_loaded_as(std::filesystem::path path);
    void file_saved_as(std::filesystem::path path);
    // True when the records differ from the last load or save (undo back to
    // that point answers false again).
    bool has_unsaved_changes() const { return !history_.at_saved_point(); }

    // ---- undo steps ----
    // While a step is open, every change gathers into it; nested steps fold
    // into the outermost, which is recorded when it ends. `shown_player` is
    // the player the user was looking at (the step shows it when undone).
    void begin_step(StepKind kind, int shown_player);
    void end_step();
    int open_steps() const { return open_steps_; }
    // A record replaced by the caller; outside any step it is a step of its own.
    void note_player(int index, const PlayerEntry& before, const PlayerEntry& after);
    void note_team(int index, const TeamEntry& before, const TeamEntry& after);
    // The next form commit completes the last command's step (the command
    // left its shown player's part in the form).
    void join_next_commit() { commit_joins_last_step_ = true; }
    // Runs `operation` as one command step and returns what it returns.
    template <typename Operation>
    decltype(auto) run_command(int shown_player, Operation&& operation) {
        StepScope scope(*this, StepKind::Command, shown_player);
        return std::forward<Operation>(operation)(state_);
    }

    // Undo or redo one step; null when there is nothing to move by.
    const HistoryStep* undo() { return rechecked(history_.undo(state_)); }
    const HistoryStep* redo() { return rechecked(history_.redo(state_)); }
    bool can_undo() const { return history_.can_undo(); }
    bool can_redo() const { return history_.can_redo(); }
    // The step undo would take back: its records, its teams (touched_teams).
    const HistoryStep* last_step() const { return history_.last_step(); }
    const EditHistory& history() const { return history_; }
    // Forgets every step; the records as they are become the saved point.
    void clear_history() { history_.clear(); }

    // ---- the live rule check ----
    // Each team's AATF result, checked when first asked for and again after
    // a recorded step, undo or redo that touched the team.
    const LiveCheck& live_check() const { return live_check_; }
    // For callers that changed the records outside any step.
    void recheck_all();
    // Called when a change made marks out of date (the window then redraws them).
    void on_marks_changed(std::function<void()> listener) { marks_listener_ = std::move(listener); }

    // ---- search and targets ----
    PlayerMatcher& search() { return search_; }
    const PlayerMatcher& search() const { return search_; }
    void set_targets(Targets targets) { targets_ = std::move(targets); }
    const Targets& targets() const { return targets_; }

private:
    // Ends the step it began also when the operation throws.
    class StepScope {
    public:
        StepScope(EditSession& session, StepKind kind, int shown) : session_(session) { session_.begin_step(kind, shown); }
        ~StepScope() { session_.end_step(); }
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;

    private:
        EditSession& session_;
    };

    void record_open_step();
    void recheck(const RecordChanges& changes);
    const HistoryStep* rechecked(const HistoryStep* step) {
        if (step) recheck(*step);
        return step;
    }

    EditorState state_;
    std::filesystem::path file_;
    EditHistory history_;
    PlayerMatcher search_;
    Targets targets_;
    LiveCheck live_check_{state_};
    std::function<void()> marks_listener_;
    // The step being gathered.
    int open_steps_ = 0;
    HistoryStep open_step_;
    ChangeLog change_log_;  // attached to the state while a command step is open
    bool open_step_has_command_ = false;
    int open_step_player_ = -1;
    bool open_step_is_commit_ = false;
    bool commit_joins_last_step_ = false;
};

}  // namespace fe
