#pragma once

#include "meta/vip/VipModule.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace platform::di {
class Container;
}

namespace meta {

// Gives a claimed visitor's gift: money with the top bar's fly-in, or the timed bonus of its kind.
class VipEventsListener final : public vip::Secondary::IVipEventsListener, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void OnVipAvailable(VipController& controller) override;
    void OnVipClaimed(VipController& controller) override;
    void OnVipDismissed(VipController&) override {}

    int AvailableCount() const { return _available; }

private:
    // Resolved when heard, never held: the visitors are made before the services their gifts reach.
    std::weak_ptr<platform::di::Container> _container;
    int _available = 0;
};

} // namespace meta
