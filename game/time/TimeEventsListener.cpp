#include "game/time/TimeEventsListener.h"

#include "platform/di/Container.h"
#include "ui/FireUISystem.h"

namespace game {

platform::di::NeedList TimeEventsListener::Needs() { return {platform::di::Need::Optional<ui::FireUISystem>()}; }

void TimeEventsListener::Inject(platform::di::Container& container)
{
    _uiSystem = container.TryResolve<ui::FireUISystem>();
}

void TimeEventsListener::OnGameMinuteElapsed(int unifiedTime)
{
    if (_uiSystem) _uiSystem->OnGameMinuteElapsed(unifiedTime);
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
