#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "scene/ITravelPorts.h"
#include "scene/ITravelService.h"

#include <memory>

namespace scene {

// The journey to a new city after a prestige: the game's before-step, the change of scene, the game's
// after-step, marked travelling throughout.
class TravelService final : public ITravelService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ITravelService>;

    static platform::di::NeedList Needs()
    {
        return {platform::di::Need::Of<ITravelEventsListener>(), platform::di::Need::Of<ITravelSceneChangerService>()};
    }
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override
    {
        _listener = container.Resolve<ITravelEventsListener>();
        _sceneChanger = container.Resolve<ITravelSceneChangerService>();
    }

    bool IsTraveling() const override { return _traveling; }
    platform::engine::Task<void> TravelToNewCity() override
    {
        // Held for the whole journey: the change of scene rebuilds what the game scene owns around it.
        auto listener = _listener;
        auto changer = _sceneChanger;
        _traveling = true;
        ++travels;
        co_await listener->OnTravelStarted();
        co_await changer->TravelToCityScene();
        co_await listener->OnTravelFinished();
        _traveling = false;
    }

    int travels = 0;

private:
    std::shared_ptr<ITravelEventsListener> _listener;
    std::shared_ptr<ITravelSceneChangerService> _sceneChanger;
    bool _traveling = false;
};

} // namespace scene
