#pragma once

// One thread of a stack size the caller chooses, started once and kept, that runs each piece of
// work handed to it while the caller waits. A fuzz target checks thousands of inputs a second;
// starting a thread with a large stack for each of them would cost more than most checks.

#include <pthread.h>

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>

namespace vq {
namespace fuzz {

class StackWorker {
public:
    explicit StackWorker(std::size_t stackBytes) {
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        int status = pthread_attr_setstacksize(&attributes, stackBytes);
        if (status == 0)
            status = pthread_create(&thread_, &attributes, &StackWorker::serve, this);
        pthread_attr_destroy(&attributes);
        if (status != 0)
            throw std::system_error(status, std::generic_category(), "cannot start a thread");
    }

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
    pthread_t thread_;
};

} // namespace fuzz
} // namespace vq
