/*
 * Binds what server-side quests need: factories for the records, a warehouse for quests and one
 * for groups, and the quest system on top.
 */
#include "coresystems/installers/DIQuestsSystemInstaller.h"

#include "coresystems/quests/QuestsSystem.h"
#include "platform/di/Container.h"
#include "server/gamedata/Quest.h"
#include "server/gamedata/QuestGroup.h"
#include "server/gamedata/warehouses/QuestsGroupsWarehouse.h"
#include "server/gamedata/warehouses/QuestsWarehouse.h"

namespace coresystems {

void DIQuestsSystemInstaller::InstallBindings(platform::di::Container& container)
{
    using namespace server::gamedata;
    container.BindFactory<QuestFactory>();
    container.BindFactory<QuestGroupFactory>();
    // Interface and class go into one binding; two separate singles could leave users reading
    // different warehouses.
    container.Bind<IWarehouse<Quest>, QuestsWarehouse>().To<QuestsWarehouse>().AsSingle();
    container.Bind<IWarehouse<QuestGroup>, QuestsGroupsWarehouse>().To<QuestsGroupsWarehouse>().AsSingle();
    // NonLazy makes the system exist even if nothing asks for it, and the shared binding means the
    // initialised object is the one resolved.
    container.Bind<QuestsSystem, platform::di::IInitializable>().To<QuestsSystem>().AsSingle().NonLazy();
}

} // namespace coresystems
