/*
 * Registers two factories; the help system's factory resolves the provider interface bound just
 * before it.
 */
#include "server/support/HelpshiftCoreInstaller.h"

#include "platform/di/Container.h"
#include "server/UserModel.h"
#include "server/support/HelpshiftProvider.h"
#include "server/support/HelpshiftSystem.h"

namespace server::support {

void HelpshiftCoreInstaller::Install(platform::di::Container& container)
{
    container.Bind<IHelpProviderService>()
        .FromMethod([](platform::di::Container& c) -> std::shared_ptr<IHelpProviderService> {
            // A null user model is acceptable, since the provider's constructor replaces it with a
            // new one and fills in the arguments left out here.
            return std::make_shared<HelpshiftProvider>(c.TryResolve<server::UserModel>());
        })
        .AsSingle();
    container.Bind<IHelpSystem>()
        .FromMethod([](platform::di::Container& c) -> std::shared_ptr<IHelpSystem> {
            return std::make_shared<HelpshiftSystem>(c.Resolve<IHelpProviderService>());
        })
        .AsSingle();
}

} // namespace server::support
