/*
 * Puts the premium currency bindings into a container.
 */
#include "game/premium/PremiumCurrencyGameInstaller.h"

#include "game/premium/CallUsePremium.h"
#include "game/premium/PremiumCurrencyEventsListener.h"
#include "game/premium/PremiumCurrencyModuleInstaller.h"
#include "platform/di/Container.h"

namespace game::premium {

void PremiumCurrencyGameInstaller::InstallBindings(platform::di::Container& container)
{
    container.Install<PremiumCurrencyModuleInstaller>();
    // Bound by its interfaces, which is how GemsController can find it as its optional listener.
    container.BindInterfacesTo<PremiumCurrencyEventsListener>().AsSingle();
    // GemsController's spend relies on the call factory being able to create this call.
    container.BindFactory<CallUsePremium::Factory>().NonLazy();
}

} // namespace game::premium
