// The output of numbered jobs that run at once, written in job order while it
// is produced: the earliest unfinished job writes straight through, the later
// jobs' output waits in memory until its turn. A job's output is thus held
// only while an earlier job still runs.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace fe::cli {

class OrderedOutput {
public:
    using Write = std::function<void(std::string_view)>;
    // `write` gets the text in job order, from one job's thread at a time.
    explicit OrderedOutput(Write write) : write_(std::move(write)) {}

    void write(std::size_t job, std::string_view text);
    // The job has written all it will; the jobs after it take their turn.
    void finish(std::size_t job);
    // The job failed: what it wrote so far stays, nothing from it or from
    // any later job is written.
    void cut(std::size_t job);

private:
    struct Waiting {
        std::string text;
        bool finished = false;
    };
    bool dropped(std::size_t job) const { return job >= cut_; }
    void advance();

    Write write_;
    std::mutex mutex_;
    std::size_t turn_ = 0;  // the job that writes straight through
    std::size_t cut_ = static_cast<std::size_t>(-1);
    std::map<std::size_t, Waiting> waiting_;
};

}  // namespace fe::cli
