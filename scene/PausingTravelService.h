#pragma once

#include "game/GameSystem.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "scene/ITravelService.h"

#include <memory>

namespace scene {

// The journey's first step only: the game stops playing. Leaving and entering the game scene again is
// not built yet, so a prestiged city stays paused where it was reset.
class PausingTravelService final : public ITravelService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ITravelService>;

    static platform::di::NeedList Needs() { return {platform::di::Need::Optional<game::GameSystem>()}; }
    void Inject(platform::di::Container& container) override { _gameSystem = container.TryResolve<game::GameSystem>(); }

    bool IsTraveling() const override { return false; }
    platform::engine::Task<void> TravelToNewCity() override
    {
        ++travels;
        if (_gameSystem) _gameSystem->Pause();
        co_return;
    }

    int travels = 0;

private:
    std::shared_ptr<game::GameSystem> _gameSystem;
};

} // namespace scene
