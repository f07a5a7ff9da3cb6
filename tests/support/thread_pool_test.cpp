// The worker pool and ordered runs on it.
#include "support/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>

namespace fe {
namespace {

TEST(ThreadPool, EmitsResultsInJobOrderWhenLaterJobsFinishFirst) {
    ThreadPool pool(4);
    std::promise<void> fifth_done;
    std::shared_future<void> fifth = fifth_done.get_future().share();
    std::vector<std::size_t> emitted;
    run_in_order(
        pool, 50,
        [&](std::size_t i) {
            if (i == 0) fifth.wait();  // job 0 ends only after job 5
            if (i == 5) fifth_done.set_value();
            return std::to_string(i * i);
        },
        [&](std::size_t i, std::string result) {
            EXPECT_EQ(result, std::to_string(i * i));
            emitted.push_back(i);
        });
    ASSERT_EQ(emitted.size(), 50u);
    for (std::size_t i = 0; i < emitted.size(); ++i) EXPECT_EQ(emitted[i], i);
}

TEST(ThreadPool, RunsJobsSideBySide) {
    ThreadPool pool(2);
    // Each job waits for the other to have started: a pool running one job at
    // a time never gets past this. (Not std::latch: its atomic wait loses
    // wake-ups with the MinGW runtime, and the test hung under Wine.)
    std::mutex mutex;
    std::condition_variable arrived;
    int started = 0;
    const std::vector<int> results = map_in_order(pool, 2, [&](std::size_t i) {
        std::unique_lock lock(mutex);
        ++started;
        arrived.notify_all();
        arrived.wait(lock, [&] { return started == 2; });
        return static_cast<int>(i) + 10;
    });
    EXPECT_EQ(results, (std::vector<int>{10, 11}));
}

TEST(ThreadPool, RethrowsAJobsFailureAtItsTurnAfterTheJobsBefore) {
    ThreadPool pool(3);
    std::atomic<int> runs{0};
    std::vector<std::size_t> emitted;
    EXPECT_THROW(run_in_order(
                     pool, 100,
                     [&](std::size_t i) {
                         ++runs;
                         if (i == 3) throw std::runtime_error("bad job");
                         return i;
                     },
                     [&](std::size_t i, std::size_t) { emitted.push_back(i); }),
                 std::runtime_error);
    EXPECT_EQ(emitted, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_LT(runs.load(), 100);  // no more jobs start once the failure is met
}

TEST(ThreadPool, ZeroThreadsMeansOnePerHardwareThreadAndAnEmptyRunEmitsNothing) {
    ThreadPool pool(0);
    EXPECT_EQ(pool.size(), ThreadPool::hardware_threads());
    EXPECT_TRUE(map_in_order(pool, 0, [](std::size_t i) { return i; }).empty());
}

}  // namespace
}  // namespace fe
