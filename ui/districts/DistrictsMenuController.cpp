/*
 * Connects the districts screen to the game: it buys district levels, starts the unlock cinematic
 * and asks the screen to redraw. A level-up is paid for, applied, announced and shown in that
 * order, with the redraw done at once. Other changes go through Refresh, which leaves the redraw
 * to the screen's next frame. Services are held without ownership and looked up at each use, so a
 * missing one ends the action or skips its step.
 */
#include "ui/districts/DistrictsMenuController.h"

#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictModel.h"
#include "game/districts/DistrictSubControllers.h"
#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "meta/IGameplayEventsListener.h"
#include "platform/di/Container.h"

#include <string>

namespace ui {

using platform::di::Need;

platform::di::NeedList DistrictsMenuController::Needs()
{
    platform::di::NeedList needs = MenuController<DistrictsMenu>::Needs();
    needs.push_back(Need::Optional<game::currencies::ICurrenciesService>());
    needs.push_back(Need::Optional<game::GameSystem>());
    needs.push_back(Need::Optional<meta::IGameplayEventsListener>());
    return needs;
}

void DistrictsMenuController::Inject(platform::di::Container& container)
{
    MenuController<DistrictsMenu>::Inject(container);
    currencies = container.TryResolve<game::currencies::ICurrenciesService>();
    _gameSystem = platform::engine::Handle<game::GameSystem>::From(container.TryResolve<game::GameSystem>().get());
    _gameplayEventsListener = container.TryResolve<meta::IGameplayEventsListener>();
}

void DistrictsMenuController::Refresh()
{
    // Counts requests, not redraws, so it rises even when there is no menu.
    ++refreshes;
    if (DistrictsMenu* screen = GetMenu()) screen->RefreshAtNextFrame();
}

bool DistrictsMenuController::OnDistrictLevelUp(game::districts::DistrictController& district)
{
    auto* progress = district.Progress();
    // Checked before any money is taken, so the player never pays for a level that cannot be
    // gained.
    if (!progress || !progress->CanLevelUp()) return false;
    auto service = currencies.lock();
    auto money = service ? service->Money() : nullptr;
    // A failed payment returns false with the level unchanged. For district 3 the spending is
    // labelled "DISTRICT_3".
    if (!money ||
        !money->SpendAmount(district.model->GetUpgradeCost(), "DISTRICT_LEVEL", "DISTRICT_" + std::to_string(district.Number()), ""))
        return false;
    progress->LevelUp();
    // Told after LevelUp, so the listener sees the district at its new level.
    if (auto listener = _gameplayEventsListener.lock()) listener->OnDistrictLevelUp(&district);
    // At once: the player has just pressed, and the next card may show now.
    ++refreshes;
    if (DistrictsMenu* screen = GetMenu()) screen->Refresh();
    return true;
}

// Only starts the cinematic for the district; the district's state is not changed here.
void DistrictsMenuController::OnDistrictUnlockClick(game::districts::DistrictController& district)
{
    game::GameSystem* system = _gameSystem.get();
    kernel::IFsm* cinematic = system ? system->DistrictCinematicFlow() : nullptr;
    if (!cinematic) {
        kernel::Debug::LogError("#UI# No district cinematic to unlock district " + std::to_string(district.Number()));
        return;
    }
    // The number is set before the event is sent, so the flow can already read which district it
    // is for when it starts.
    cinematic->SetGlobalInt(DISTRICT_ID_VARIABLE, district.Number());
    cinematic->SendEvent(START_CINEMATIC_EVENT);
}

} // namespace ui
