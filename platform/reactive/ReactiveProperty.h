#pragma once

#include "platform/reactive/IObservable.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::reactive {

// An observable value. Subscribe delivers the current value at once; afterwards setting a different value
// tells every subscriber, and an equal value tells nobody. A value set by a subscriber while a
// notification runs is queued: every subscriber gets every value, in the order the values were set,
// each after the notification before it has finished. Value() always answers the latest value.
// Subscribers added during a notification are told from the next value on.
template <class T>
class ReactiveProperty final : public IObservable<T> {
public:
    ReactiveProperty() : _core(std::make_shared<Core>()) {}
    explicit ReactiveProperty(T initial) : _value(std::move(initial)), _core(std::make_shared<Core>()) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() override
    {
        for (auto& node : _core->nodes) {
            node->state->active = false;
            node->state->detach = nullptr;
        }
    }

    const T& Value() const { return _value; }
    void SetValue(T value)
    {
        if (value == _value) {
            return;
        }
        Assign(std::move(value));
    }
    // Tells the subscribers even when the value is unchanged.
    void SetValueAndForceNotify(T value) { Assign(std::move(value)); }
    // Completes every subscriber and ends their subscriptions.
    void Complete()
    {
        auto snapshot = _core->nodes;
        _core->nodes.clear();
        for (auto& node : snapshot) {
            if (node->state->active) {
                node->state->active = false;
                node->state->detach = nullptr;
                if (node->onCompleted) {
                    node->onCompleted();
                }
            }
        }
    }
    size_t SubscriberCount() const
    {
        size_t n = 0;
        for (const auto& node : _core->nodes) {
            n += node->state->active ? 1 : 0;
        }
        return n;
    }

    Subscription Subscribe(typename IObservable<T>::OnNext onNext,
                           typename IObservable<T>::OnCompleted onCompleted = {}) override
    {
        auto node = std::make_shared<Node>();
        node->state = std::make_shared<detail::SubscriptionState>();
        node->onNext = std::move(onNext);
        node->onCompleted = std::move(onCompleted);
        std::weak_ptr<Core> core = _core;
        Node* raw = node.get();
        node->state->detach = [core, raw] {
            if (auto live = core.lock()) {
                // A running notification walks the list by index; it drops the entry when it ends.
                if (live->notifying) {
                    live->stale = true;
                } else {
                    std::erase_if(live->nodes, [raw](const std::shared_ptr<Node>& n) { return n.get() == raw; });
                }
            }
        };
        _core->nodes.push_back(node);
        Subscription subscription(node->state);
        if (node->onNext) {
            node->onNext(_value);
        }
        return subscription;
    }

private:
    struct Node {
        std::shared_ptr<detail::SubscriptionState> state;
        typename IObservable<T>::OnNext onNext;
        typename IObservable<T>::OnCompleted onCompleted;
    };
    struct Core {
        std::vector<std::shared_ptr<Node>> nodes;
        bool notifying = false;
        bool stale = false;
    };

    void Assign(T&& value)
    {
        if (_core->notifying) {
            // The running notification goes on with the value it started with.
            if (_delivered == &_value) {
                _delivering = std::move(_value);
                _delivered = &_delivering;
            }
            _value = std::move(value);
            _pending.push_back(_value);
            return;
        }
        _value = std::move(value);
        Notify();
    }

    // No snapshot: the list is walked by index and only grows while this runs, so a steady
    // notification allocates nothing.
    void Notify()
    {
        std::shared_ptr<Core> core = _core;
        core->notifying = true;
        _delivered = &_value;
        size_t next = 0;
        for (;;) {
            const size_t n = core->nodes.size();
            for (size_t i = 0; i < n && i < core->nodes.size(); ++i) {
                // Held for the call: a subscriber may complete the property under it.
                const std::shared_ptr<Node> node = core->nodes[i];
                if (node->state->active && node->onNext) {
                    node->onNext(*_delivered);
                }
            }
            if (next == _pending.size()) {
                break;
            }
            _delivering = std::move(_pending[next++]);
            _delivered = &_delivering;
        }
        _pending.clear();
        _delivered = nullptr;
        core->notifying = false;
        if (core->stale) {
            core->stale = false;
            std::erase_if(core->nodes, [](const std::shared_ptr<Node>& n) { return !n->state->active; });
        }
    }

    T _value{};
    std::shared_ptr<Core> _core;
    // While notifying: the value being delivered, and values set meanwhile, oldest first.
    const T* _delivered = nullptr;
    T _delivering{};
    std::vector<T> _pending;
};

using IntReactiveProperty = ReactiveProperty<int32_t>;
using FloatReactiveProperty = ReactiveProperty<float>;
using BoolReactiveProperty = ReactiveProperty<bool>;
using StringReactiveProperty = ReactiveProperty<std::string>;

extern template class ReactiveProperty<int32_t>;
extern template class ReactiveProperty<float>;
extern template class ReactiveProperty<bool>;
extern template class ReactiveProperty<std::string>;

} // namespace platform::reactive
