#pragma once

// Runs work on a thread of a stack size the caller chooses, so that tests of deep texts state
// the stack they need instead of depending on the main thread's.

#include <pthread.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <system_error>

namespace vq {
namespace testing {

// The stack a text at the nesting limit needs: 4 MiB in an optimised build; the frames of a
// sanitized build are several times larger.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t kStackForNestingLimit = std::size_t(64) << 20;
#else
constexpr std::size_t kStackForNestingLimit = std::size_t(4) << 20;
#endif

// Starts body(argument) on a new thread with stackBytes of stack; throws std::system_error when
// no thread can be started.
inline pthread_t start_thread(std::size_t stackBytes, void* (*body)(void*), void* argument) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    int status = pthread_attr_setstacksize(&attributes, stackBytes);
    pthread_t thread;
    if (status == 0)
        status = pthread_create(&thread, &attributes, body, argument);
    pthread_attr_destroy(&attributes);
    if (status != 0)
        throw std::system_error(status, std::generic_category(), "cannot start a thread");
    return thread;
}

// Calls work on a new thread with stackBytes of stack and waits for it; an exception of work is
// thrown again here.
inline void run_with_stack(std::size_t stackBytes, std::function<void()> const& work) {
    struct Job {
        std::function<void()> const& work;
        std::exception_ptr error;
    } job{work, nullptr};
    auto const body = [](void* argument) -> void* {
        Job& j = *static_cast<Job*>(argument);
        try {
            j.work();
        } catch (...) {
            j.error = std::current_exception();
        }
        return nullptr;
    };
    pthread_join(start_thread(stackBytes, body, &job), nullptr);
    if (job.error)
        std::rethrow_exception(job.error);
}

} // namespace testing
} // namespace vq
