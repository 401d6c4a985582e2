#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "kernel/assertions/Debug.h"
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
        // Two journeys at once would enter the game scene twice over each other.
        if (*_running) {
            kernel::Debug::LogError("#Travel# a travel is already running");
            co_return;
        }
        // Held for the whole journey: the change of scene rebuilds what the game scene owns around it.
        auto listener = _listener;
        auto changer = _sceneChanger;
        auto running = _running;
        *running = true;
        // Cleared however the journey ends, a failure included; IsTraveling stays set after a failure.
        struct Clear {
            std::shared_ptr<bool> flag;
            ~Clear() { *flag = false; }
        } clear{running};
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
    std::shared_ptr<bool> _running = std::make_shared<bool>(false);
};

} // namespace scene
