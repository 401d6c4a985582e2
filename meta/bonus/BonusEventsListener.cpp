/*
 * Refreshes the money income whenever a bonus is applied. The container is held weakly and the
 * income service looked up on each call; if either is gone or unbound, the event is ignored.
 */
#include "meta/bonus/BonusEventsListener.h"

#include "game/currencies/IMoneyPerSecondService.h"
#include "platform/di/Container.h"

namespace meta {

platform::di::NeedList BonusEventsListener::Needs() { return {platform::di::Need::Optional<platform::di::Container>()}; }

void BonusEventsListener::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

void BonusEventsListener::OnBonusApplied(game::bonus::BonusController&)
{
    auto container = _container.lock();
    if (auto service = container ? container->TryResolve<game::currencies::IMoneyPerSecondService>() : nullptr)
        service->Refresh();
}

} // namespace meta
