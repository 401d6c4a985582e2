/*
 * Declares to the container how the clan objects are made and shared; no clan is created and no
 * server call is sent here. The converter, the registry and the clan system are single instances,
 * while clans, members and server calls come from factories.
 */
#include "coresystems/clans/DiClanSystemInstaller.h"

#include "coresystems/clans/Clan.h"
#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "coresystems/clans/ClanSystem.h"
#include "platform/di/Container.h"
#include "server/calls/ClanCalls.h"

namespace coresystems {

void DiClanSystemInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindFactory<ClanFactory>();
    container.BindFactory<ClanMemberFactory>();
    container.BindInterfacesAndSelfTo<ClanMemberJsonCreationConverter>().AsSingle();
    // Bound under both the interface and the concrete class, so code that asks for either one gets
    // the same registry.
    container.Bind<server::gamedata::IWarehouse<IClan>, ClanWarehouse>().To<ClanWarehouse>().AsSingle();
    container.BindInterfacesAndSelfTo<ClanSystem>().AsSingle();
    container.BindFactory<server::CallCreateClan::Factory>().NonLazy();
    container.BindFactory<server::CallJoinClan::Factory>().NonLazy();
    container.BindFactory<server::CallFindClan::Factory>().NonLazy();
    container.BindFactory<server::CallFindClanSuggestions::Factory>().NonLazy();
    container.BindFactory<server::CallGetClanInfo::Factory>().NonLazy();
    container.BindFactory<server::CallKickPlayerFromClan::Factory>().NonLazy();
    container.BindFactory<server::CallLeaveClan::Factory>().NonLazy();
    container.BindFactory<server::CallUpdateClanDetails::Factory>().NonLazy();
}

} // namespace coresystems
