/*
 * Binds the combat-log services: one shared registry and one shared system, each reachable by
 * interface or concrete class, with factories for the entries and the refresh call.
 */
#include "coresystems/combatlog/DiCombatLogInstaller.h"

#include "coresystems/combatlog/CombatLogSystem.h"
#include "platform/di/Container.h"
#include "server/calls/CombatLogCalls.h"

namespace coresystems {

void DiCombatLogInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<server::gamedata::IWarehouse<ICombatLogEntry>, CombatLogEntryWarehouse>()
        .To<CombatLogEntryWarehouse>()
        .AsSingle();
    container.BindFactory<CombatLogEntryFactory>();
    container.Bind<ICombatLogSystem, CombatLogSystem>().To<CombatLogSystem>().AsSingle();
    container.BindFactory<server::CallRefreshCombatLog::Factory>().NonLazy();
}

} // namespace coresystems
