#pragma once

#include "platform/di/IInjectable.h"

#include <functional>
#include <memory>

namespace server::analytics {
class IAnalyticsProvider;
}

namespace server {

// The explain-then-ask flow for advertising tracking. On this platform it never asks: it shows no menu
// and hands control straight back.
class IdfaSystem : public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override { InjectDependencies(container); }
    void InjectDependencies(platform::di::Container& container);

    bool ShouldShowMenu() const { return false; }
    // Calls `callback` before it returns; nothing is shown.
    void ShowMenu(bool showPrevious, std::function<void()> callback);
    // Hides the live confirmation menu, then runs the kept callback when there is one.
    void OnMenuOk();

    std::shared_ptr<analytics::IAnalyticsProvider> _analytics;
    bool AdvertisingTrackingEnabled = true;
    bool AdvertisingTrackingPending = false;

private:
    std::function<void()> _callback;
};

} // namespace server
