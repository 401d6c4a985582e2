/*
 * Forwards a spin request to the spin system, resolved from the container at the moment of launch.
 * If the container is gone or has no such system, the error callback runs before LaunchSpin
 * returns.
 */
#include "meta/cards/GachaSpinLauncher.h"

#include "meta/purchases/GachaSpinSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/calls/ErrorCodes.h"

namespace meta {

using platform::di::Need;

platform::di::NeedList GachaSpinLauncher::Needs() { return {Need::Optional<platform::di::Container>()}; }

// The weak reference does not prolong the container's life; LaunchSpin locks it for the length of
// one launch.
void GachaSpinLauncher::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

void GachaSpinLauncher::LaunchSpin(const std::string& spinId, SpinPrizesCallback onSuccess, SpinErrorCallback onError)
{
    auto container = _container.lock();
    auto spins = container ? container->TryResolve<GachaSpinSystem>() : nullptr;
    if (!spins) {
        platform::engine::Log::Error("#Cards# No gacha spin system to launch " + spinId);
        if (onError) onError(server::ErrorCodes::ResultCallError);
        return;
    }
    spins->LaunchSpin(spinId, std::move(onSuccess), std::move(onError));
}

} // namespace meta
