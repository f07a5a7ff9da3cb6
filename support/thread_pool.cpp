/*
 * Worker threads take tasks from one mutex-guarded queue, running them with the lock released so
 * they can overlap, until the destructor raises the stop flag and the queue has run dry.
 */
#include "support/thread_pool.h"

namespace fe {

unsigned ThreadPool::hardware_threads() {
    const unsigned threads = std::thread::hardware_concurrency();
    return threads == 0 ? 1 : threads;
}

ThreadPool::ThreadPool(unsigned threads) {
    if (threads == 0) threads = hardware_threads();
    workers_.reserve(threads);
    for (unsigned k = 0; k < threads; ++k) workers_.emplace_back([this] { work(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, or a worker that has just tested its wait condition could go to
        // sleep after the notify and never be woken.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void ThreadPool::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push(std::move(task));
    }
    wake_.notify_one();
}

void ThreadPool::work() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty()) return;  // stopping, and nothing left to run
            task = std::move(tasks_.front());
            tasks_.pop();
        }
        task();
    }
}

}  // namespace fe
