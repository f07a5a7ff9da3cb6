// A small pool of worker threads, and a way to run numbered jobs on it while
// the caller takes the results in job order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace fe {

class ThreadPool {
public:
    // `threads` workers; 0 means one per hardware thread (at least one).
    explicit ThreadPool(unsigned threads = 0);
    // Runs the tasks still queued, then joins the workers.
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    unsigned size() const { return static_cast<unsigned>(workers_.size()); }
    // Queues a task; tasks must not throw (run_in_order catches for its jobs).
    void post(std::function<void()> task);

    static unsigned hardware_threads();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::queue<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

// Runs job(0) .. job(count - 1) on the pool and calls emit(i, result) on the
// calling thread in job order, each as soon as its result and all before it
// are ready. At most twice the pool's size of results wait at any time, so a
// long run of large results does not pile up. An exception from a job is
// rethrown here at its turn (from emit likewise), once no started job still
// uses the caller's state.
template <class Job, class Emit>
void run_in_order(ThreadPool& pool, std::size_t count, Job&& job, Emit&& emit) {
    using Result = std::invoke_result_t<Job&, std::size_t>;
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
        bool done = false;
    };
    std::vector<Slot> slots(count);
    std::mutex mutex;
    std::condition_variable ready;
    std::size_t running = 0;

    auto start = [&](std::size_t i) {
        {
            std::lock_guard lock(mutex);
            ++running;
        }
        pool.post([&, i] {
            std::optional<Result> result;
            std::exception_ptr error;
            try {
                result.emplace(job(i));
            } catch (...) {
                error = std::current_exception();
            }
            std::lock_guard lock(mutex);
            slots[i].result = std::move(result);
            slots[i].error = error;
            slots[i].done = true;
            --running;
            ready.notify_all();
        });
    };
    // Waits for the started jobs on every way out, exceptions included.
    struct Drain {
        std::mutex& mutex;
        std::condition_variable& ready;
        std::size_t& running;
        ~Drain() {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return running == 0; });
        }
    } drain{mutex, ready, running};

    const std::size_t window = 2 * static_cast<std::size_t>(pool.size());
    std::size_t started = 0;
    for (; started < count && started < window; ++started) start(started);
    for (std::size_t next = 0; next < count; ++next) {
        Slot taken;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return slots[next].done; });
            taken = std::move(slots[next]);
        }
        if (started < count) start(started++);
        if (taken.error) std::rethrow_exception(taken.error);
        emit(next, std::move(*taken.result));
    }
}

// The results of job(0) .. job(count - 1), in job order.
template <class Job>
auto map_in_order(ThreadPool& pool, std::size_t count, Job&& job) {
    std::vector<std::invoke_result_t<Job&, std::size_t>> results;
    results.reserve(count);
    run_in_order(pool, count, job, [&](std::size_t, auto&& result) { results.push_back(std::move(result)); });
    return results;
}

}  // namespace fe
