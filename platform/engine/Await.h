#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/RoutineScheduler.h"

namespace platform::engine {

// The waits a Routine or a Task can take, besides awaiting a Routine, a RoutineHandle, a Task or an
// asynchronous operation. Every wait resumes in the scheduler's phases, in the order waits began.

// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const
    {
        detail::ChainPromise& p = detail::EnginePromise(h);
        if constexpr (P::kJoinedWhileRunning) {
            // The frame is waiting again in the walk that resumed it: the common case, in a few
            // instructions and without touching the chain table.
            if (p.scheduler->TryWaitNextFrameAgain(h.address())) {
                return;
            }
        }
        detail::WaitNextFrameSlow(p, h);
    }
    void await_resume() const noexcept {}
};

// Resumes in the first routine phase whose scaled time reaches the start plus `seconds`.
// At time scale 0 it never ends. Zero or less means the next frame.
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const
    {
        detail::ChainPromise& p = detail::EnginePromise(h);
        const uint32_t chain = p.EnsureChain();
        p.scheduler->WaitScaled(chain, h, seconds);
    }
    void await_resume() const noexcept {}
};

// The same on unscaled time: the time scale does not matter.
struct WaitForSecondsRealtime {
    double seconds;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const
    {
        detail::ChainPromise& p = detail::EnginePromise(h);
        const uint32_t chain = p.EnsureChain();
        p.scheduler->WaitUnscaled(chain, h, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes in this frame's end-of-frame phase if it is still ahead, else in the next frame's.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const
    {
        detail::ChainPromise& p = detail::EnginePromise(h);
        const uint32_t chain = p.EnsureChain();
        p.scheduler->WaitEndOfFrame(chain, h);
    }
    void await_resume() const noexcept {}
};

namespace detail {
template <bool Until>
struct ConditionAwaiter : ConditionWait {
    std::function<bool()> predicate;

    explicit ConditionAwaiter(std::function<bool()> pred) : predicate(std::move(pred))
    {
        test = [](ConditionWait& self) {
            auto& me = static_cast<ConditionAwaiter&>(self);
            return static_cast<bool>(me.predicate()) == Until;
        };
    }
    ConditionAwaiter(ConditionAwaiter&& other) noexcept : ConditionAwaiter(std::move(other.predicate)) {}
    ConditionAwaiter(const ConditionAwaiter&) = delete;

    // Tested at once: a condition that already holds does not suspend.
    bool await_ready() { return !predicate || test(*this); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h)
    {
        ChainPromise& p = EnginePromise(h);
        const uint32_t chain = p.EnsureChain();
        p.scheduler->WaitCondition(chain, h, *this);
    }
    // A predicate that threw while tested in a routine phase fails the awaiting routine.
    void await_resume() const
    {
        if (error) {
            std::rethrow_exception(error);
        }
    }
};
} // namespace detail

// Resumes once the predicate is true: tested at once, then in every routine phase.
using WaitUntil = detail::ConditionAwaiter<true>;
// Resumes once the predicate is false.
using WaitWhile = detail::ConditionAwaiter<false>;

// Anything with isDone() and OnCompleted(callback): scene loads and unloads, resource requests,
// and later network replies.
template <class Op>
concept AsyncOperationLike = requires(Op& op) {
    { op.isDone() } -> std::convertible_to<bool>;
    op.OnCompleted(std::function<void()>{});
};

namespace detail {
void QueueFromCallback(const std::weak_ptr<RoutineScheduler*>& alive, const WaitTicket& ticket);

template <class Op>
struct AsyncAwaiter {
    std::shared_ptr<Op> keep;  // holds a shared operation alive while it is awaited
    Op* op = nullptr;

    // An empty operation ("no operation") counts as done.
    bool await_ready() const { return op == nullptr || op->isDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h)
    {
        ChainPromise& p = EnginePromise(h);
        const uint32_t chain = p.EnsureChain();
        const WaitTicket ticket = p.scheduler->BeginWait(chain, h);
        if (!ticket.valid()) {
            return;
        }
        // Completion resumes the waiter in the next routine phase (the same frame when the
        // operation completes in the asynchronous phase), keeping the order waits began in.
        op->OnCompleted([alive = p.scheduler->AliveToken(), ticket] { QueueFromCallback(alive, ticket); });
    }
    void await_resume() const noexcept {}
};
} // namespace detail

// Awaits an asynchronous operation: `co_await Await(op)` for any operation type, or directly
// `co_await op` for a std::shared_ptr to one.
template <AsyncOperationLike Op>
detail::AsyncAwaiter<Op> Await(const std::shared_ptr<Op>& op)
{
    return detail::AsyncAwaiter<Op>{op, op.get()};
}
template <AsyncOperationLike Op>
detail::AsyncAwaiter<Op> Await(Op& op)
{
    return detail::AsyncAwaiter<Op>{nullptr, &op};
}
template <AsyncOperationLike Op>
detail::AsyncAwaiter<Op> operator co_await(const std::shared_ptr<Op>& op)
{
    return Await(op);
}

} // namespace platform::engine
