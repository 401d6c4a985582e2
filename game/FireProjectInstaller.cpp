/*
 * Binds the two models as eager singles, reachable by their own type and by their interfaces.
 */
#include "game/FireProjectInstaller.h"

#include "game/models/FireDynamicModel.h"
#include "game/models/FireStaticModel.h"
#include "platform/di/Container.h"

namespace game {

void FireProjectInstaller::InstallBindings(platform::di::Container& container)
{
    // NonLazy creates the model without waiting for a first request.
    container.BindInterfacesAndSelfTo<FireDynamicModel>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<FireStaticModel>().AsSingle().NonLazy();
}

} // namespace game
