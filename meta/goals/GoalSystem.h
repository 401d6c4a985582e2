#pragma once

#include "meta/IGoalsSystem.h"
#include "meta/goals/GoalsPorts.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>

namespace meta {

// Milestones reached once per installation: marked in the preferences, reported to the server and told
// to the listener the first time only.
class GoalSystem final : public IGoalsSystem, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    // Sets the dimensions up once, as the system is made.
    void Inject(platform::di::Container& container) override;

    bool Reach(const std::string& goalId) override;
    bool HasReached(const std::string& goalId) override;

private:
    std::shared_ptr<goals::ILocalPersistentDataService> _localPersistentDataService;
    std::shared_ptr<goals::IRemoteService> _remoteService;
    std::shared_ptr<goals::IDimensionService> _dimensionService;
    std::shared_ptr<IGoalsEventListener> _listener;
};

} // namespace meta
