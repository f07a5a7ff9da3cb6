// The output of numbered jobs that run at once, written in job order while it
// is produced. The jobs hand over their text in pieces; one writer thread
// writes the pieces of the earliest unfinished job as they come; a later
// job's output waits until the jobs before it are written. Neither piles up
// in memory: the job being written waits when it is more than `queued_bytes`
// ahead of the writing (a slow reader of the output, or a writer thread given
// little time), and a later job that has more than `queued_bytes` waiting
// sets it aside in a temporary file until its turn comes (in memory where no
// temporary file can be made).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fe::cli {

class OrderedOutput {
public:
    using Write = std::function<void(std::string_view)>;
    // Output of jobs 0 .. jobs - 1; `write` gets it in job order, on the writer thread.
    OrderedOutput(std::size_t jobs, Write write, std::size_t queued_bytes = std::size_t{1} << 20);
    // Stops at the first job not finished (as cut() does) and joins the writer.
    ~OrderedOutput();
    OrderedOutput(const OrderedOutput&) = delete;
    OrderedOutput& operator=(const OrderedOutput&) = delete;

    // A job's text, written from one thread at a time.
    void write(std::size_t job, std::string_view text);
    // The job has written all it will; the jobs after it take their turn.
    void finish(std::size_t job);
    // The job failed: what was written of it stays, nothing more from it or
    // from any later job is written.
    void cut(std::size_t job);
    // Waits until everything the finished jobs wrote is written.
    void close();
    // Some output set aside in a temporary file could not be written to it
    // or read back (a full disk): what was written of it is incomplete.
    bool lost();

private:
    struct CloseFile {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using SetAside = std::unique_ptr<std::FILE, CloseFile>;
    struct Job {
        SetAside set_aside;               // the output before `pieces`, while an earlier job is written
        std::size_t set_aside_bytes = 0;  // of that output
        bool setting_aside = false;       // the job is writing to the file
        std::vector<std::string> pieces;  // not yet written
        std::size_t bytes = 0;            // of those pieces
        bool finished = false;
    };
    // Appends the job's pieces and then `piece` to its temporary file.
    void set_aside(std::unique_lock<std::mutex>& lock, Job& job, std::string piece);
    // Writes what `file` holds; false when it holds less than its `bytes`.
    bool write_set_aside(std::FILE* file, std::size_t bytes);
    void write_in_order();

    Write write_;
    std::size_t queued_bytes_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> jobs_;
    std::size_t cut_;          // jobs from here on are not written
    std::size_t writing_ = 0;  // the job whose pieces are written as they come
    bool lost_ = false;
    std::thread writer_;
};

}  // namespace fe::cli
