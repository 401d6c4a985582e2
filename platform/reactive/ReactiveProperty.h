#pragma once

#include "platform/reactive/IObservable.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::reactive {

// An observable value. Subscribe delivers the current value at once; afterwards setting a different value
// tells every subscriber (a snapshot taken when the notification starts), and an equal value tells nobody.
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
        _value = std::move(value);
        Notify();
    }
    // Tells the subscribers even when the value is unchanged.
    void SetValueAndForceNotify(T value)
    {
        _value = std::move(value);
        Notify();
    }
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
    size_t SubscriberCount() const { return _core->nodes.size(); }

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
                std::erase_if(live->nodes, [raw](const std::shared_ptr<Node>& n) { return n.get() == raw; });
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
    };

    void Notify()
    {
        auto snapshot = _core->nodes;
        for (auto& node : snapshot) {
            if (node->state->active && node->onNext) {
                node->onNext(_value);
            }
        }
    }

    T _value{};
    std::shared_ptr<Core> _core;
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
