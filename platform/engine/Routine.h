#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/engine/RoutineScheduler.h"

namespace platform::engine {

class Component;

// A routine: a coroutine hosted by a component. Write one as a function returning Routine and
// start it with StartRoutine(host, MyRoutine(args)); it runs at once to its first real wait.
// A routine awaited directly by another (`co_await Child()`) runs as part of its caller's chain:
// it starts at the await, and stops with its caller.
//
// Coroutine lambdas keep their captures in the lambda object, which is usually gone by the time
// the routine resumes; take arguments by value instead, or start the lambda itself with
// StartRoutine(host, lambda), which keeps it alive for the routine's whole life.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type : detail::ChainPromise {
        std::coroutine_handle<> continuation;  // the awaiting parent, for a child
        std::exception_ptr error;
        // Started routines get their chain at the start, children from their parent.
        static constexpr bool kJoinedWhileRunning = true;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent);
        void await_resume() const
        {
            if (child && child.promise().error) {
                std::rethrow_exception(child.promise().error);
            }
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child of the awaiting chain.
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle_}; }
    ChildAwaiter operator co_await() & noexcept { return ChildAwaiter{handle_}; }

    // Hands the frame over (the scheduler owns started routines).
    Handle Release() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) noexcept : handle_(h) {}
    void Reset() noexcept
    {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
};

// Refers to a started routine. Awaiting it resumes the awaiter where the routine ends (at once if
// it already has); a routine that failed rethrows its exception into the awaiter. The awaiters of
// a stopped routine are never resumed. An empty handle (the start was refused) counts as ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineRecord> record) : record_(std::move(record)) {}

    explicit operator bool() const noexcept { return static_cast<bool>(record_); }
    bool IsRunning() const noexcept { return record_ && record_->state == detail::RoutineRecord::State::Running; }
    bool IsDone() const noexcept
    {
        return record_ && (record_->state == detail::RoutineRecord::State::Done ||
                           record_->state == detail::RoutineRecord::State::Failed);
    }
    bool IsFaulted() const noexcept { return record_ && record_->state == detail::RoutineRecord::State::Failed; }
    bool IsStopped() const noexcept { return record_ && record_->state == detail::RoutineRecord::State::Stopped; }
    // The same as RoutineScheduler::Stop; harmless when repeated.
    void Stop() const;

    const std::shared_ptr<detail::RoutineRecord>& record() const noexcept { return record_; }

    struct Awaiter {
        std::shared_ptr<detail::RoutineRecord> record;
        bool await_ready() const noexcept
        {
            return !record || record->state == detail::RoutineRecord::State::Done ||
                   record->state == detail::RoutineRecord::State::Failed;
        }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h);
        void await_resume() const
        {
            if (record && record->state == detail::RoutineRecord::State::Failed && record->error) {
                std::rethrow_exception(record->error);
            }
        }
    };
    Awaiter operator co_await() const noexcept { return Awaiter{record_}; }

private:
    std::shared_ptr<detail::RoutineRecord> record_;
};

// Starts a routine on the current application's scheduler.
RoutineHandle StartRoutine(Component& host, Routine routine);
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines(const Component& host);

// Starts a callable returning Routine (typically a coroutine lambda). The callable is moved into
// the routine's own frame, so its captures live as long as the routine.
template <class F>
    requires(std::is_invocable_r_v<Routine, F&> && !std::is_same_v<std::decay_t<F>, Routine>)
RoutineHandle StartRoutine(Component& host, F callable)
{
    auto keeper = [](F f) -> Routine { co_await f(); };
    return StartRoutine(host, keeper(std::move(callable)));
}

// ---------------------------------------------------------------------------------------------


template <class P>
std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(std::coroutine_handle<P> parent)
{
    detail::ChainPromise& pp = detail::EnginePromise(parent);
    const uint32_t chain = pp.EnsureChain();
    if (pp.scheduler->IsStopping(chain)) {
        // The caller was stopped while running: it ends at this await, and the child never starts.
        return std::noop_coroutine();
    }
    promise_type& cp = child.promise();
    cp.scheduler = pp.scheduler;
    cp.chain = chain;
    cp.continuation = parent;
    return child;
}

template <class P>
void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<P> h)
{
    detail::ChainPromise& p = detail::EnginePromise(h);
    const uint32_t chain = p.EnsureChain();
    const detail::WaitTicket ticket = p.scheduler->BeginWait(chain, h);
    if (ticket.valid() && record->state == detail::RoutineRecord::State::Running) {
        record->AddAwaiter(ticket);
    }
}

} // namespace platform::engine
