/*
 * Registers one BonusSystem under both its service interface and IDisposable, so disposal reaches
 * the same instance.
 */
#include "game/bonus/BonusInstaller.h"

#include "game/bonus/BonusSystem.h"
#include "platform/di/Container.h"

namespace game::bonus {

void BonusInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<IBonusSystem, platform::di::IDisposable>().To<BonusSystem>().AsSingle();
}

} // namespace game::bonus
