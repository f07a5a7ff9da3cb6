/*
 * Jobs on several threads add text to their own queues, and one writer thread empties the queue of
 * the job whose turn it is, so output leaves in job order. Both sides share the state under mutex_
 * and wake each other through changed_. write() keeps text in memory or moves it to a temporary
 * file; write_in_order() takes both and writes the file first, since it holds the older text. The
 * writer ends when its job number reaches cut_, so close() blocks until the jobs before it are
 * finished.
 */
#include "cli/ordered_output.h"

#include <algorithm>
#include <utility>

namespace fe::cli {

// A cut_ equal to `jobs` cuts nothing. The thread starts last, as writer_ is the last member, so
// it finds the others constructed.
OrderedOutput::OrderedOutput(std::size_t jobs, Write write, std::size_t queued_bytes)
    : write_(std::move(write)),
      queued_bytes_(queued_bytes),
      jobs_(jobs),
      cut_(jobs),
      writer_([this] { write_in_order(); }) {}

OrderedOutput::~OrderedOutput() {
    {
        std::lock_guard lock(mutex_);
        // With jobs 0 and 2 of three finished, the cut falls at 1 and job 2's output is dropped;
        // otherwise the join would wait for job 1 forever.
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
    Job& entry = jobs_[job];
    // Once a job has a file, its later text must follow it there to stay in order. With a limit of
    // 100, 80 bytes queued and a piece of 30, the sum of 110 sends all of it to the file.
    if (job != writing_ && (entry.set_aside || entry.bytes + piece.size() > queued_bytes_)) {
        if (!entry.set_aside) entry.set_aside.reset(std::tmpfile());
        if (entry.set_aside) return set_aside(lock, entry, std::move(piece));
    }
    entry.bytes += piece.size();
    entry.pieces.push_back(std::move(piece));
    changed_.notify_all();
    changed_.wait(lock, [&] { return job != writing_ || entry.bytes <= queued_bytes_ || job >= cut_; });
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

bool OrderedOutput::lost() {
    std::lock_guard lock(mutex_);
    return lost_;
}

void OrderedOutput::set_aside(std::unique_lock<std::mutex>& lock, Job& job, std::string piece) {
    std::vector<std::string> pieces;
    pieces.swap(job.pieces);
    pieces.push_back(std::move(piece));
    job.bytes = 0;
    // Written without the lock, which the other jobs and the writer need:
    // the writer takes the file only once this is done.
    job.setting_aside = true;
    std::FILE* file = job.set_aside.get();
    lock.unlock();
    std::size_t written = 0;
    for (const std::string& text : pieces) written += std::fwrite(text.data(), 1, text.size(), file);
    lock.lock();
    job.set_aside_bytes += written;
    job.setting_aside = false;
    changed_.notify_all();
}

bool OrderedOutput::write_set_aside(std::FILE* file, std::size_t bytes) {
    if (std::fflush(file) != 0) return false;
    std::rewind(file);
    std::string piece(std::size_t{1} << 20, '\0');
    std::size_t read = 0;
    while (const std::size_t got = std::fread(piece.data(), 1, piece.size(), file)) {
        write_({piece.data(), got});
        read += got;
    }
    return read == bytes && !std::ferror(file);
}

void OrderedOutput::write_in_order() {
    for (std::size_t next = 0;; ) {
        SetAside aside;
        std::size_t aside_bytes = 0;
        std::vector<std::string> pieces;
        bool finished = false;
        {
            std::unique_lock lock(mutex_);
            writing_ = next;  // from here on the job's pieces stay in memory
            changed_.wait(lock, [&] {
                if (next >= cut_) return true;
                const Job& job = jobs_[next];
                return !job.setting_aside && (job.set_aside || !job.pieces.empty() || job.finished);
            });
            if (next >= cut_) return;
            aside = std::move(jobs_[next].set_aside);
            aside_bytes = std::exchange(jobs_[next].set_aside_bytes, 0);
            pieces.swap(jobs_[next].pieces);
            jobs_[next].bytes = 0;
            // Read under the same lock as the pieces were taken, so a true value means no text is
            // left behind when the writer moves on.
            finished = jobs_[next].finished;
        }
        changed_.notify_all();  // the job may be waiting for its pieces to go
        if (aside && !write_set_aside(aside.get(), aside_bytes)) {
            std::lock_guard lock(mutex_);
            lost_ = true;
        }
        for (const std::string& piece : pieces) write_(piece);
        if (finished) ++next;
    }
}

}  // namespace fe::cli
