#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/RoutineScheduler.h"

namespace platform::engine {

template <class T = void>
class Task;

namespace detail {

// Logs a task failure nobody can observe any more.
void LogUnobservedTaskFailure(const std::exception_ptr& error);

struct TaskPromiseBase : ChainPromise {
    void* rootFrame = nullptr;
    void (*abandon)(void* frame) = nullptr;
    int objects = 0;    // Task objects referring to this run
    bool running = true;  // the body has not ended (or been abandoned)
    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::vector<WaitTicket> awaiters;

    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Destroys the frame once the body is over and no Task object refers to it.
    static void Release(std::coroutine_handle<> h, TaskPromiseBase& p) noexcept
    {
        if (!p.running && p.objects == 0) {
            if (p.error && !p.observed) {
                LogUnobservedTaskFailure(p.error);
            }
            h.destroy();
        }
    }
};

template <class P>
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<P> h) const noexcept
    {
        P& p = h.promise();
        p.done = true;
        std::vector<WaitTicket> awaiters = std::move(p.awaiters);
        p.awaiters.clear();
        if (p.chain != kNoChain && p.scheduler) {
            p.scheduler->FinishTask(p.chain);
            p.chain = kNoChain;
        }
        for (const WaitTicket& t : awaiters) {
            t.ResumeNow();
        }
        p.running = false;
        TaskPromiseBase::Release(h, p);
    }
    void await_resume() const noexcept {}
};

template <class P>
void AbandonTask(void* frame)
{
    auto h = std::coroutine_handle<P>::from_address(frame);
    P& p = h.promise();
    p.chain = kNoChain;
    p.scheduler = nullptr;
    p.awaiters.clear();
    p.running = false;
    TaskPromiseBase::Release(h, p);
}

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> value;

    TaskPromise()
    {
        isTask = true;
        rootFrame = std::coroutine_handle<TaskPromise>::from_promise(*this).address();
        abandon = &AbandonTask<TaskPromise>;
        scheduler = RoutineScheduler::Current();
    }
    Task<T> get_return_object() noexcept;
    TaskFinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    template <class U>
        requires std::is_convertible_v<U&&, T>
    void return_value(U&& v)
    {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    TaskPromise()
    {
        isTask = true;
        rootFrame = std::coroutine_handle<TaskPromise>::from_promise(*this).address();
        abandon = &AbandonTask<TaskPromise>;
        scheduler = RoutineScheduler::Current();
    }
    Task<void> get_return_object() noexcept;
    TaskFinalAwaiter<TaskPromise> final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
};

} // namespace detail

// An eager, hostless coroutine producing a T. It runs at once to its first real wait and goes on in
// the scheduler's phases on the main thread, whether or not anyone awaits it (dropping the Task
// object does not stop it). Awaiting it resumes the awaiter where it ends (at once if it has);
// a failure is rethrown into every awaiter, and logged if it ends up observed by nobody.
// Task objects are cheap shared references to one run.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(const Task& other) noexcept : handle_(other.handle_)
    {
        if (handle_) {
            ++handle_.promise().objects;
        }
    }
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Task()
    {
        if (handle_) {
            --handle_.promise().objects;
            detail::TaskPromiseBase::Release(handle_, handle_.promise());
        }
    }

    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }
    bool IsDone() const noexcept { return handle_ && handle_.promise().done; }
    bool IsFaulted() const noexcept { return IsDone() && handle_.promise().error != nullptr; }
    bool IsCompletedSuccessfully() const noexcept { return IsDone() && !handle_.promise().error; }

    // The outcome of a task that has ended: its value, or its failure rethrown.
    decltype(auto) Result() const
    {
        if (!IsDone()) {
            throw std::logic_error("the task has not ended");
        }
        promise_type& p = handle_.promise();
        p.observed = true;
        if (p.error) {
            std::rethrow_exception(p.error);
        }
        if constexpr (!std::is_void_v<T>) {
            return static_cast<const T&>(*p.value);
        }
    }

    struct Awaiter {
        Handle h;
        bool expiring = false;
        bool await_ready() const noexcept { return !h || h.promise().done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> awaiting)
        {
            detail::ChainPromise& p = detail::EnginePromise(awaiting);
            const uint32_t chain = p.EnsureChain();
            const detail::WaitTicket ticket = p.scheduler->BeginWait(chain, awaiting);
            if (ticket.valid()) {
                h.promise().awaiters.push_back(ticket);
            }
        }
        T await_resume() const
        {
            if (!h) {
                throw std::logic_error("awaited an empty task");
            }
            promise_type& p = h.promise();
            p.observed = true;
            if (p.error) {
                std::rethrow_exception(p.error);
            }
            if constexpr (!std::is_void_v<T>) {
                if constexpr (!std::is_copy_constructible_v<T>) {
                    return std::move(*p.value);
                } else {
                    // An expiring task that no other Task object shares gives its value away.
                    if (expiring && p.objects == 1) {
                        return std::move(*p.value);
                    }
                    return *p.value;
                }
            }
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_, false}; }
    Awaiter operator co_await() && noexcept { return Awaiter{handle_, true}; }

private:
    friend promise_type;
    explicit Task(Handle h) noexcept : handle_(h) { ++handle_.promise().objects; }
    Handle handle_;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() noexcept
{
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> detail::TaskPromise<void>::get_return_object() noexcept
{
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

} // namespace platform::engine
