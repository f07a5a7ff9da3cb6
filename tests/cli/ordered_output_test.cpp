// Output of jobs that run at once comes out in job order, whatever order the
// jobs write and finish in; a failed job stops the output at its place.
#include "cli/ordered_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace fe::cli {
namespace {

enum class Act { Write, Finish, Cut };

struct Step {
    std::size_t job;
    Act act;
    const char* text = "";
};

struct OrderCase {
    const char* name;
    std::size_t jobs;
    std::vector<Step> steps;
    const char* expected;
    std::size_t queued_bytes = std::size_t{1} << 20;
};

const OrderCase kOrderCases[] = {
    {"InOrder", 2,
     {{0, Act::Write, "a1"}, {0, Act::Finish}, {1, Act::Write, "b1"}, {1, Act::Finish}}, "a1b1"},
    {"LaterJobsWriteAndFinishFirst", 3,
     {{2, Act::Write, "c1"}, {1, Act::Write, "b1"}, {2, Act::Finish}, {0, Act::Write, "a1"}, {1, Act::Write, "b2"},
      {1, Act::Finish}, {0, Act::Write, "a2"}, {0, Act::Finish}},
     "a1a2b1b2c1"},
    {"AJobThatWritesNothing", 3, {{2, Act::Write, "c"}, {2, Act::Finish}, {1, Act::Finish}, {0, Act::Finish}}, "c"},
    // Job 0 is still running, so nothing of job 1 can have been written when it fails.
    {"ACutDropsTheFailedJobAndTheJobsAfterIt", 3,
     {{1, Act::Write, "b"}, {2, Act::Write, "c"}, {2, Act::Finish}, {1, Act::Cut}, {0, Act::Write, "a"},
      {0, Act::Finish}},
     "a"},
    {"NoJobs", 0, {}, ""},
    // With room for two bytes, the later jobs set their output aside, the
    // job being written does not.
    {"OutputSetAsideComesOutInItsPlace", 3,
     {{1, Act::Write, "b1"}, {0, Act::Write, "a1"}, {1, Act::Write, "b2"}, {2, Act::Write, "c1"}, {0, Act::Write, "a2"},
      {1, Act::Write, "b3"}, {0, Act::Finish}, {1, Act::Write, "b4"}, {2, Act::Write, "c2"}, {1, Act::Finish},
      {2, Act::Finish}},
     "a1a2b1b2b3b4c1c2", 2},
    {"OutputSetAsideOfACutJobIsDropped", 2,
     {{1, Act::Write, "b1"}, {1, Act::Write, "b2"}, {1, Act::Cut}, {0, Act::Write, "a1"}, {0, Act::Finish}}, "a1", 2},
};

class OrderedOutputOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderedOutputOrder, WritesInJobOrder) {
    const OrderCase& c = GetParam();
    std::string written;
    OrderedOutput output(c.jobs, [&](std::string_view text) { written += text; }, c.queued_bytes);
    for (const Step& step : c.steps) {
        if (step.act == Act::Write) output.write(step.job, step.text);
        if (step.act == Act::Finish) output.finish(step.job);
        if (step.act == Act::Cut) output.cut(step.job);
    }
    output.close();
    EXPECT_EQ(written, c.expected);
    EXPECT_FALSE(output.lost());
}

INSTANTIATE_TEST_SUITE_P(OrderedOutput, OrderedOutputOrder, ::testing::ValuesIn(kOrderCases),
                         [](const ::testing::TestParamInfo<OrderCase>& param_info) { return std::string(param_info.param.name); });

TEST(OrderedOutput, JobsOnTheirOwnThreadsComeOutWhole) {
    constexpr std::size_t kJobs = 6;
    constexpr int kPieces = 200;
    // Room for all the output, and for a byte of it: the later jobs' output
    // then waits in temporary files.
    for (const std::size_t queued_bytes : {std::size_t{1} << 20, std::size_t{1}}) {
        std::string written;
        {
            OrderedOutput output(kJobs, [&](std::string_view text) { written += text; }, queued_bytes);
            std::vector<std::thread> threads;
            for (std::size_t job = kJobs; job-- > 0;) {  // the last job starts first
                threads.emplace_back([&output, job] {
                    const std::string piece(1, static_cast<char>('a' + job));
                    for (int k = 0; k < kPieces; ++k) output.write(job, piece);
                    output.finish(job);
                });
            }
            for (std::thread& thread : threads) thread.join();
        }  // the destructor writes what is left
        EXPECT_EQ(written, std::string(200, 'a') + std::string(200, 'b') + std::string(200, 'c') +
                               std::string(200, 'd') + std::string(200, 'e') + std::string(200, 'f'))
            << queued_bytes;
    }
}

TEST(OrderedOutput, LeftUnfinishedItStopsAtTheFirstUnfinishedJob) {
    std::string written;
    {
        OrderedOutput output(3, [&](std::string_view text) { written += text; });
        output.write(0, "a");
        output.finish(0);
        output.write(2, "c");
        output.finish(2);
    }  // job 1 never finishes: a fault left it
    EXPECT_EQ(written, "a");
}

TEST(OrderedOutput, TheJobBeingWrittenStaysCloseBehindASlowReader) {
    constexpr int kPieces = 50;
    std::atomic<int> handed{0};  // pieces whose write() has returned
    int written = 0;
    int most_ahead = 0;
    {
        const auto slow_reader = [&](std::string_view) {
            most_ahead = std::max(most_ahead, handed.load() - written);
            ++written;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        };
        OrderedOutput output(1, slow_reader, 4);  // two pieces of two bytes may wait
        for (int k = 0; k < kPieces; ++k) {
            output.write(0, "ab");
            ++handed;
        }
        output.finish(0);
    }
    EXPECT_EQ(written, kPieces);
    EXPECT_LE(most_ahead, 6);  // those waiting, and those taken out to be written
}

}  // namespace
}  // namespace fe::cli
