#pragma once

// One thread of a stack size the caller chooses, started once and kept, that runs each piece of
// work handed to it while the caller waits. A fuzz target checks thousands of inputs a second;
// starting a thread with a large stack for each of them would cost more than most checks.

#include <support/StackThread.hpp>

#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>

namespace vq {
namespace fuzz {

class StackWorker {
public:
    explicit StackWorker(std::size_t stackBytes)
        : thread_(testing::start_thread(stackBytes, &StackWorker::serve, this)) {}

    StackWorker(StackWorker const&) = delete;
    StackWorker& operator=(StackWorker const&) = delete;

    ~StackWorker() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        pthread_join(thread_, nullptr);
    }

    // Calls work on the worker's thread and waits for it; an exception of work is thrown again
    // here.
    void run(std::function<void()> const& work) {
        std::unique_lock<std::mutex> lock(mutex_);
        work_ = &work;
        error_ = nullptr;
        changed_.notify_all();
        changed_.wait(lock, [this] { return work_ == nullptr; });
        if (error_)
            std::rethrow_exception(error_);
    }

private:
    static void* serve(void* argument) {
        StackWorker& self = *static_cast<StackWorker*>(argument);
        std::unique_lock<std::mutex> lock(self.mutex_);
        for (;;) {
            self.changed_.wait(lock, [&] { return self.work_ != nullptr || self.stopping_; });
            if (self.work_ == nullptr)
                return nullptr;
            try {
                (*self.work_)();
            } catch (...) {
                self.error_ = std::current_exception();
            }
            self.work_ = nullptr;
            self.changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> const* work_ = nullptr;
    std::exception_ptr error_;
    bool stopping_ = false;
    // Last, so that the thread starts once every other member is ready.
    pthread_t thread_;
};

} // namespace fuzz
} // namespace vq
