/*
 * Binds the friends system and its four call types, then adds the creators that let the call
 * factory supply the calls.
 */
#include "coresystems/installers/DIFriendSystemInstaller.h"

#include "coresystems/friends/FriendsSystem.h"
#include "platform/di/Container.h"
#include "server/calls/CatalogueCreators.h"
#include "server/calls/UserSocialCalls.h"

namespace coresystems {

void DIFriendSystemInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<FriendsSystem>().AsSingle().NonLazy();
    // The calls are transient so that two requests under way at once, such as two invites, do not
    // share one object.
    container.Bind<server::CallInvite>().AsTransient();
    container.Bind<server::CallAccept>().AsTransient();
    container.Bind<server::friends::CallRemove>().AsTransient();
    container.Bind<server::friends::CallRefresh>().AsTransient();
    server::RegisterFriendCallCreators(container);
}

} // namespace coresystems
