/*
 * Passes square and district events on to income, statistics, goals, sound, the build indicator
 * and the review request. Each square event first refreshes the money per second, then does its
 * own work. The squares' listener looks up the money service and the districts system through a
 * weakly held container at the moment of the event, while its other services are resolved once at
 * injection. Absent services are skipped, so the remaining reactions still take place.
 */
#include "scene/listeners/CityEventsListeners.h"

#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsSystem.h"
#include "game/squares/SquareController.h"
#include "kernel/audio/ISoundService.h"
#include "meta/IGameplayEventsListener.h"
#include "meta/IGoalsSystem.h"
#include "meta/IReviewService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"

#include <fmt/format.h>

namespace scene {

using platform::di::Need;

namespace {
// Gives null when the container is gone, the districts system is not bound yet or no district has
// the square's number, so callers must check the result.
std::shared_ptr<game::districts::DistrictController> DistrictOf(platform::di::Container* container,
                                                                const game::squares::SquareController& square)
{
    // Resolved when heard: the districts system binds after the squares' listener is made.
    auto districts = container ? container->TryResolve<game::districts::IDistrictsSystem>() : nullptr;
    return districts ? districts->FindByNumber(square.model->districtNumber) : nullptr;
}
} // namespace

platform::di::NeedList SquaresEventsGlobalListener::Needs()
{
    return {Need::Optional<platform::di::Container>(), Need::Optional<game::currencies::IMoneyPerSecondService>(),
            Need::Optional<meta::statistics::Primary::IStatisticsSystem>(),
            Need::Optional<meta::IGameplayEventsListener>(), Need::Optional<kernel::ISoundService>(),
            Need::Optional<meta::IReviewService>()};
}

void SquaresEventsGlobalListener::Inject(platform::di::Container& container)
{
    _container = container.weak_from_this();
    _statistics = container.TryResolve<meta::statistics::Primary::IStatisticsSystem>();
    _gameplayEvents = container.TryResolve<meta::IGameplayEventsListener>();
    _sounds = container.TryResolve<kernel::ISoundService>();
    _review = container.TryResolve<meta::IReviewService>();
}

void SquaresEventsGlobalListener::RefreshMoneyPerSecond()
{
    // Resolved when heard, never held: the service reads the squares, whose events hold this listener.
    auto container = _container.lock();
    if (auto service = container ? container->TryResolve<game::currencies::IMoneyPerSecondService>() : nullptr)
        service->Refresh();
}

void SquaresEventsGlobalListener::OnSquareUnlocked(game::squares::SquareController& square)
{
    RefreshMoneyPerSecond();
    // The locked container is a temporary that lives to the end of this statement, which keeps the
    // raw pointer valid during the lookup.
    auto district = DistrictOf(_container.lock().get(), square);
    if (district && district->Squares()) district->Squares()->RefreshBuildIndicator();
    // The request hangs on one particular square, number 4 of district 1; unlocking another square
    // does not trigger it.
    if (square.model->districtNumber == 1 && square.model->squareNumber == 4 && _review) _review->AskForReview();
    if (_statistics && district && district->Squares()) {
        // Counted afresh from the district's squares, not incremented, so hearing the same event
        // twice gives the same figure. Three unlocked squares in district 2 set
        // DISTRICT_2_SQUARE_COUNT to 3.
        int unlocked = 0;
        for (const auto& s : district->Squares()->Squares())
            if (s->Progress() && s->Progress()->IsUnlocked()) ++unlocked;
        _statistics->SetInt(fmt::format("DISTRICT_{}_SQUARE_COUNT", square.model->districtNumber), unlocked);
    }
}

void SquaresEventsGlobalListener::OnSquareLocked(game::squares::SquareController&) { RefreshMoneyPerSecond(); }

void SquaresEventsGlobalListener::OnSquareLevelUp(game::squares::SquareController& square, int level)
{
    RefreshMoneyPerSecond();
    if (_gameplayEvents) _gameplayEvents->OnSquareLevelUp(&square, level);
    // Square 3 of district 1 reaching level 25 sets DISTRICT_1_SQUARE_3_LEVEL to 25.
    if (_statistics)
        _statistics->SetInt(
            fmt::format("DISTRICT_{}_SQUARE_{}_LEVEL", square.model->districtNumber, square.model->squareNumber), level);
}

void SquaresEventsGlobalListener::OnSquareTierChanged(game::squares::SquareController& square, int)
{
    RefreshMoneyPerSecond();
    if (!square.Buildings() || !square.Progress()) return;
    // The tier comes from the square's progress, not from the event's own argument, which is left
    // unnamed.
    const int tierNumber = square.Progress()->TierNumber();
    bool glowed = false;
    for (const auto& building : square.Buildings()->Buildings()) {
        // Only buildings that belong to exactly this tier glow: at tier 3, one unlocked at tier 2
        // is passed over, as is one still locked or without a glow.
        if (!building->IsUnlocked() || building->UnlockedAtSquareTier() != tierNumber || !building->Glow()) continue;
        building->Glow()->ShowGlow();
        glowed = true;
    }
    // Played once however many buildings glow, and not at all when none does.
    if (glowed && _sounds) _sounds->PlaySound("district_level_up");
}

platform::di::NeedList DistrictsEventsListener::Needs()
{
    return {Need::Optional<meta::IGoalsSystem>(), Need::Optional<meta::statistics::Primary::IStatisticsSystem>()};
}

void DistrictsEventsListener::Inject(platform::di::Container& container)
{
    _goals = container.TryResolve<meta::IGoalsSystem>();
    _statistics = container.TryResolve<meta::statistics::Primary::IStatisticsSystem>();
}

void DistrictsEventsListener::OnDistrictUnlocked(game::districts::DistrictController& district)
{
    // Unlocking district 2 reaches the goal "District_2/Unlocked"; the number is not padded.
    if (_goals) _goals->Reach(fmt::format("District_{}/Unlocked", district.Number()));
    if (district.Squares()) district.Squares()->RefreshBuildIndicator();
}

void DistrictsEventsListener::OnDistrictLevelUp(game::districts::DistrictController& district)
{
    // The number is padded to two digits here, unlike in the square keys. District 3 at level 7
    // sets DISTRICT_03 to 7 and reaches "District_3/Level_07", where only the level is padded.
    if (_statistics) _statistics->SetInt(fmt::format("DISTRICT_{:02}", district.Number()), district.Level());
    if (_goals) _goals->Reach(fmt::format("District_{}/Level_{:02}", district.Number(), district.Level()));
    if (district.Squares()) district.Squares()->RefreshBuildIndicator();
}

} // namespace scene
