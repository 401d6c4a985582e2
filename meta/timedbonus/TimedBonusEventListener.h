#pragma once

#include "meta/timedbonus/ITimedBonusEventListener.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>

namespace platform::di {
class Container;
}

namespace meta {

// Shows a started bonus on the main screen and keeps the income in step with both ends of it.
class TimedBonusEventListener final : public ITimedBonusEventListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ITimedBonusEventListener>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void OnTimedBonusCreated(TimedBonusController& controller) override;
    void OnTimedBonusFinished(TimedBonusController& controller) override;
    void OnTimedBonusTick(TimedBonusController&) override {}

private:
    void RefreshIncome() const;
    // The unit speed is taken only when a unit refreshes it, so a doubled speed outlives its bonus otherwise.
    void RefreshUnitSpeeds() const;

    // Resolved when heard, never held: the income and the units are made after the service that calls here.
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace meta
