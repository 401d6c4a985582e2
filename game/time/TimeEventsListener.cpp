/*
 * Passes the day clock's events on to the interface, the income service and the squares. All three
 * are optional: Inject leaves a missing one null and each handler tests the pointer before use, so
 * the remaining receivers still get the event.
 */
#include "game/time/TimeEventsListener.h"

#include "game/currencies/IMoneyPerSecondService.h"
#include "game/squares/ISquaresSystem.h"
#include "game/squares/SquareController.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"

namespace game {

platform::di::NeedList TimeEventsListener::Needs()
{
    return {platform::di::Need::Optional<ui::FireUISystem>(),
            platform::di::Need::Optional<currencies::IMoneyPerSecondService>(),
            platform::di::Need::Optional<squares::ISquaresSystem>()};
}

void TimeEventsListener::Inject(platform::di::Container& container)
{
    _uiSystem = container.TryResolve<ui::FireUISystem>();
    _moneyPerSecondService = container.TryResolve<currencies::IMoneyPerSecondService>();
    _squaresSystem = container.TryResolve<squares::ISquaresSystem>();
}

void TimeEventsListener::OnGameMinuteElapsed(int unifiedTime)
{
    if (_uiSystem) _uiSystem->OnGameMinuteElapsed(unifiedTime);
    // OnSecondElapsed is called once per game minute here, so one game minute counts as one second
    // of income.
    if (_moneyPerSecondService) _moneyPerSecondService->OnSecondElapsed();
    if (_squaresSystem)
        _squaresSystem->ForEach([](squares::SquareController& square) {
            // A square may have no views; it is skipped and the walk goes on.
            if (square.Views()) square.Views()->Refresh();
        });
}

void TimeEventsListener::OnGameHourElapsed(int unifiedTime)
{
    if (_uiSystem) _uiSystem->OnGameHourElapsed(unifiedTime);
}

void TimeEventsListener::OnGameDayElapsed(int unifiedTime)
{
    if (_uiSystem) _uiSystem->OnGameDayElapsed(unifiedTime);
}

} // namespace game
