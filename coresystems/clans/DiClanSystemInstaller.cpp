#include "coresystems/clans/DiClanSystemInstaller.h"

#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "platform/di/Container.h"

namespace coresystems {

void DiClanSystemInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindInterfacesAndSelfTo<ClanMemberJsonCreationConverter>().AsSingle();
}

} // namespace coresystems
