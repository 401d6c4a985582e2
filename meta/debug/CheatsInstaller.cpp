/*
 * Binds the cheat service for development runs and gives the editor a way to call it.
 */
#include "meta/debug/CheatsInstaller.h"

#include "platform/di/Container.h"
#include "platform/engine/Application.h"

namespace meta {

void CheatsInstaller::InstallBindings(platform::di::Container& container)
{
    // Kept weakly, so the installer does not prolong the container's life; AddCurrency does
    // nothing once it is gone.
    _container = container.weak_from_this();
    auto* app = platform::engine::Application::TryCurrent();
    if (!app || !app->Facts().developmentBuild) return;
    container.Bind<CheatsService>().AsSingle().NonLazy();
}

void CheatsInstaller::AddCurrency()
{
    auto container = _container.lock();
    auto cheats = container ? container->TryResolve<CheatsService>() : nullptr;
    if (cheats) cheats->AddAmount(currencyName, amount);
}

} // namespace meta
