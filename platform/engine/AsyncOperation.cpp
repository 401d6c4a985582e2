/*
 * Holds callbacks until an operation finishes, then runs them once; one added later runs at once.
 */
#include "platform/engine/AsyncOperation.h"

#include <exception>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace platform::engine {

void AsyncOperation::OnCompleted(std::function<void()> fn)
{
    if (!fn) return;
    if (done_) {
        fn();
        return;
    }
    completed_.push_back(std::move(fn));
}

void AsyncOperation::Complete()
{
    if (done_) return;
    done_ = true;
    progress_ = 1.0f;
    // Keeps the operation alive if a callback drops its last other owner; null when no shared_ptr
    // owns it.
    auto keep = shared_from_this_or_null();
    std::vector<std::function<void()>> callbacks;
    // With done_ already set, a callback registered during the loop runs directly and leaves this
    // list alone.
    callbacks.swap(completed_);
    for (auto& fn : callbacks) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("A completion callback threw: {}", e.what()));
        }
    }
}

std::shared_ptr<AsyncOperation> AsyncOperation::shared_from_this_or_null()
{
    return weak_from_this().lock();
}

} // namespace platform::engine
