#include "cli/ordered_output.h"

#include <algorithm>

namespace fe::cli {

OrderedOutput::OrderedOutput(std::size_t jobs, Write write, std::size_t queued_bytes)
    : write_(std::move(write)),
      queued_bytes_(queued_bytes),
      jobs_(jobs),
      cut_(jobs),
      writer_([this] { write_in_order(); }) {}

OrderedOutput::~OrderedOutput() {
    {
        std::lock_guard lock(mutex_);
        const auto unfinished =
            std::find_if(jobs_.begin(), jobs_.end(), [](const Job& job) { return !job.finished; });
        cut_ = std::min(cut_, static_cast<std::size_t>(unfinished - jobs_.begin()));
    }
    changed_.notify_all();
    close();
}

void OrderedOutput::write(std::size_t job, std::string_view text) {
    std::string piece(text);  // copied before the lock is taken
    std::unique_lock lock(mutex_);
    if (job >= cut_) return;
    jobs_[job].bytes += piece.size();
    jobs_[job].pieces.push_back(std::move(piece));
    changed_.notify_all();
    changed_.wait(lock, [&] { return job != writing_ || jobs_[job].bytes <= queued_bytes_ || job >= cut_; });
}

void OrderedOutput::finish(std::size_t job) {
    {
        std::lock_guard lock(mutex_);
        jobs_[job].finished = true;
    }
    changed_.notify_all();
}

void OrderedOutput::cut(std::size_t job) {
    {
        std::lock_guard lock(mutex_);
        cut_ = std::min(cut_, job);
    }
    changed_.notify_all();
}

void OrderedOutput::close() {
    if (writer_.joinable()) writer_.join();
}

void OrderedOutput::write_in_order() {
    for (std::size_t next = 0;; ) {
        std::vector<std::string> pieces;
        bool finished = false;
        {
            std::unique_lock lock(mutex_);
            writing_ = next;
            changed_.wait(lock, [&] { return next >= cut_ || !jobs_[next].pieces.empty() || jobs_[next].finished; });
            if (next >= cut_) return;
            pieces.swap(jobs_[next].pieces);
            jobs_[next].bytes = 0;
            finished = jobs_[next].finished;
        }
        changed_.notify_all();  // the job may be waiting for its pieces to go
        for (const std::string& piece : pieces) write_(piece);
        if (finished) ++next;
    }
}

}  // namespace fe::cli
