/*
 * Receives the events of buildings, squares and districts through three separate listener classes.
 * Each one names in Interfaces the interface it implements. The building listener answers each
 * call with an empty body, while the other two get their services through Inject and pass over
 * only the event whose body is empty here. Their service pointers start out null, so injection has
 * to come before any event that relies on one.
 */
#pragma once

#include "game/buildings/IBuildingEventsListener.h"
#include "game/districts/IDistrictView.h"
#include "game/squares/ISquareEventsListener.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace kernel {
// Forward declarations are enough for these services, because a shared_ptr member may be declared
// and destroyed while its type is incomplete. Code that calls into a service needs its full
// header.
class ISoundService;
}
namespace meta {
class IGameplayEventsListener;
class IGoalsSystem;
class IReviewService;
} // namespace meta
namespace meta::statistics::Primary {
class IStatisticsSystem;
}
namespace game::currencies {
class IMoneyPerSecondService;
}
namespace game::districts {
class IDistrictsSystem;
}

namespace scene {

// The game hears nothing of the buildings' own events.
class GlobalBuildingEventsListener final : public game::buildings::IBuildingEventsListener {
public:
    using Interfaces = platform::di::TypeList<game::buildings::IBuildingEventsListener>;
    // The parameters stay unnamed because nothing reads them; the override is there to satisfy the
    // interface.
    void OnBuildingTransitionStarted(game::buildings::IBuildingController&, game::buildings::eBuildingState,
                                     game::buildings::eBuildingState) override
    {
    }
    void OnBuildingTransitionFinished(game::buildings::IBuildingController&, game::buildings::eBuildingState,
                                      game::buildings::eBuildingState) override
    {
    }
    void OnMoneyAddedToBuilding(game::buildings::IBuildingController&, double) override {}
    void OnMoneyRemovedFromBuilding(game::buildings::IBuildingController&, double) override {}
    void OnPartsAddedToBuilding(game::buildings::IBuildingController&, double) override {}
    void OnPartsRemovedFromBuilding(game::buildings::IBuildingController&, double) override {}
};

// Keeps money per second, the build marker, statistics and the glow in step with the squares.
class SquaresEventsGlobalListener final : public game::squares::ISquareEventsListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<game::squares::ISquareEventsListener>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void OnSquareUnlocked(game::squares::SquareController& square) override;
    void OnSquareLocked(game::squares::SquareController& square) override;
    void OnSquareLevelUp(game::squares::SquareController& square, int level) override;
    void OnSquareTierChanged(game::squares::SquareController& square, int tier) override;

private:
    // Takes no square, so a caller cannot tell it which one changed.
    void RefreshMoneyPerSecond();

    // Weak, so that this listener does not keep the container alive. It has to be locked before
    // each use, and the lock gives null once the container is gone.
    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statistics;
    std::shared_ptr<meta::IGameplayEventsListener> _gameplayEvents;
    std::shared_ptr<kernel::ISoundService> _sounds;
    std::shared_ptr<meta::IReviewService> _review;
};

// Hears of districts with only goals and statistics at hand; unlike the squares listener it keeps
// no container for later lookups.
class DistrictsEventsListener final : public game::districts::IDistrictsEventsListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<game::districts::IDistrictsEventsListener>;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void OnDistrictUnlocked(game::districts::DistrictController& district) override;
    // Locking a district leaves goals and statistics untouched by this listener.
    void OnDistrictLocked(game::districts::DistrictController&) override {}
    void OnDistrictLevelUp(game::districts::DistrictController& district) override;

private:
    std::shared_ptr<meta::IGoalsSystem> _goals;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statistics;
};

} // namespace scene
