#pragma once

#include <functional>
#include <memory>

namespace platform::reactive {

namespace detail {
struct SubscriptionState {
    bool active = true;
    std::function<void()> detach;
};
} // namespace detail

// The handle of one subscription. Dispose stops delivery at once (also in the middle of a notification),
// can be repeated, and is harmless after the observable is gone. Copies share the subscription; dropping the
// handle does not end it.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::SubscriptionState> state) : _state(std::move(state)) {}

    void Dispose()
    {
        if (!_state || !_state->active) {
            return;
        }
        _state->active = false;
        auto detach = std::move(_state->detach);
        _state->detach = nullptr;
        if (detach) {
            detach();
        }
    }
    bool IsDisposed() const { return !_state || !_state->active; }

private:
    std::shared_ptr<detail::SubscriptionState> _state;
};

} // namespace platform::reactive
