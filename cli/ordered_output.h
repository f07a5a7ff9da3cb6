// The output of numbered jobs that run at once, written in job order while it
// is produced. The jobs hand over their text in pieces; one writer thread
// writes the pieces of the earliest unfinished job as they come, so that a
// job's output waits in memory only while an earlier job still runs. The job
// being written waits only when it is more than `queued_bytes` ahead of the
// writing, so that a slow reader of the output (or a writer thread given
// little time) does not let its output pile up.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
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

    void write(std::size_t job, std::string_view text);
    // The job has written all it will; the jobs after it take their turn.
    void finish(std::size_t job);
    // The job failed: what was written of it stays, nothing more from it or
    // from any later job is written.
    void cut(std::size_t job);
    // Waits until everything the finished jobs wrote is written.
    void close();

private:
    struct Job {
        std::vector<std::string> pieces;  // not yet written
        std::size_t bytes = 0;            // of those pieces
        bool finished = false;
    };
    void write_in_order();

    Write write_;
    std::size_t queued_bytes_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> jobs_;
    std::size_t cut_;          // jobs from here on are not written
    std::size_t writing_ = 0;  // the job whose pieces are written as they come
    std::thread writer_;
};

}  // namespace fe::cli
