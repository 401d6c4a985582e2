/*
 * Fills in the combat log call's user id and server time during injection, with a fallback for
 * each when its source is missing.
 */
#include "server/calls/CombatLogCalls.h"

#include "platform/di/Container.h"
#include "server/login/ServerTimeController.h"

namespace server {

platform::di::NeedList CallRefreshCombatLog::Needs()
{
    platform::di::NeedList needs = CatalogueCall::Needs();
    needs.push_back(platform::di::Need::Optional<ServerTimeController>());
    return needs;
}

void CallRefreshCombatLog::Inject(platform::di::Container& container)
{
    // Must come first, since the next line reads player.
    RoutedCall::Inject(container);
    AddParameter("id_user", player ? player->id_user : std::string());
    auto clock = container.TryResolve<ServerTimeController>();
    // Without a clock the time is sent as 0.
    AddParameter("time", clock ? clock->GetServerTimestamp() : 0);
}

} // namespace server
