/*
 * Binds the member converter as a single instance, shared by lookups through its interfaces and
 * its own type.
 */
#include "coresystems/clans/ClanMemberConverterInstaller.h"

#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "platform/di/Container.h"

namespace coresystems {

void ClanMemberConverterInstaller::InstallBindings(platform::di::Container& container)
{
    container.BindInterfacesAndSelfTo<ClanMemberJsonCreationConverter>().AsSingle();
}

} // namespace coresystems
