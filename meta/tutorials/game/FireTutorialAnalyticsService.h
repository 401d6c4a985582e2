/*
 * Declares the service that sends tutorial progress to analytics; a provider has to be injected
 * before events go out.
 */
#pragma once

#include "platform/di/IInjectable.h"

#include <memory>
#include <string>

namespace server::analytics {
class IAnalyticsProvider;
}

namespace meta::tutorials {

// The tutorials' design events: "Start", each step as two digits at least, and "Finish".
class FireTutorialAnalyticsService : public platform::di::IInjectable {
public:
    // Static, so the needs can be read without an instance; GetNeeds returns the same list.
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // Inject passes through here too, and a caller holding a provider can use it without a
    // container.
    void InjectDependencies(std::shared_ptr<server::analytics::IAnalyticsProvider> analytics);

    void SendTutorialStartedAnalytic(const std::string& tutorialId);
    void SendTutorialStepCompletedAnalytic(const std::string& tutorialId, int step);
    void SendTutorialFinishedAnalytic(const std::string& tutorialId);

private:
    std::shared_ptr<server::analytics::IAnalyticsProvider> _analytics;
};

} // namespace meta::tutorials
