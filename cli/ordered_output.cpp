#include "cli/ordered_output.h"

namespace fe::cli {

void OrderedOutput::write(std::size_t job, std::string_view text) {
    std::lock_guard lock(mutex_);
    if (dropped(job)) return;
    if (job == turn_) {
        write_(text);
    } else {
        waiting_[job].text += text;
    }
}

void OrderedOutput::finish(std::size_t job) {
    std::lock_guard lock(mutex_);
    if (dropped(job)) return;
    if (job != turn_) {
        waiting_[job].finished = true;
        return;
    }
    ++turn_;
    advance();
}

void OrderedOutput::cut(std::size_t job) {
    std::lock_guard lock(mutex_);
    if (job < cut_) cut_ = job;
    waiting_.erase(waiting_.lower_bound(cut_), waiting_.end());
}

// Writes what waited for the job whose turn it now is; a finished one passes
// the turn on.
void OrderedOutput::advance() {
    for (;;) {
        if (dropped(turn_)) return;
        const auto found = waiting_.find(turn_);
        if (found == waiting_.end()) return;
        write_(found->second.text);
        const bool finished = found->second.finished;
        waiting_.erase(found);
        if (!finished) return;
        ++turn_;
    }
}

}  // namespace fe::cli
