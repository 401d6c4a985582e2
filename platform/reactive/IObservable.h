#pragma once

#include "platform/reactive/Subscription.h"

#include <functional>
#include <memory>

namespace platform::reactive {

// A source of values. Subscribers are told synchronously, in subscription order.
template <class T>
class IObservable : public std::enable_shared_from_this<IObservable<T>> {
public:
    using OnNext = std::function<void(const T&)>;
    using OnCompleted = std::function<void()>;

    virtual ~IObservable() = default;
    virtual Subscription Subscribe(OnNext onNext, OnCompleted onCompleted = {}) = 0;

    // The values that pass `predicate`. A stateful filter is a predicate with captured state. When this
    // observable is held by std::shared_ptr the filter keeps it alive; otherwise its owner must.
    std::shared_ptr<IObservable<T>> Where(std::function<bool(const T&)> predicate);
};

namespace detail {

template <class T>
class WhereObservable final : public IObservable<T> {
public:
    WhereObservable(std::shared_ptr<IObservable<T>> owned, IObservable<T>* source,
                    std::function<bool(const T&)> predicate)
        : _owned(std::move(owned)), _source(source), _predicate(std::move(predicate))
    {
    }
    Subscription Subscribe(typename IObservable<T>::OnNext onNext,
                           typename IObservable<T>::OnCompleted onCompleted = {}) override
    {
        auto predicate = _predicate;
        return _source->Subscribe(
            [predicate, onNext = std::move(onNext)](const T& value) {
                if (predicate(value) && onNext) {
                    onNext(value);
                }
            },
            std::move(onCompleted));
    }

private:
    std::shared_ptr<IObservable<T>> _owned;
    IObservable<T>* _source;
    std::function<bool(const T&)> _predicate;
};

template <class T>
class EmptyObservable final : public IObservable<T> {
public:
    Subscription Subscribe(typename IObservable<T>::OnNext, typename IObservable<T>::OnCompleted onCompleted = {}) override
    {
        if (onCompleted) {
            onCompleted();
        }
        return Subscription();
    }
};

} // namespace detail

template <class T>
std::shared_ptr<IObservable<T>> IObservable<T>::Where(std::function<bool(const T&)> predicate)
{
    return std::make_shared<detail::WhereObservable<T>>(this->weak_from_this().lock(), this, std::move(predicate));
}

// Completes at once without a value.
template <class T>
std::shared_ptr<IObservable<T>> Empty()
{
    return std::make_shared<detail::EmptyObservable<T>>();
}

} // namespace platform::reactive
