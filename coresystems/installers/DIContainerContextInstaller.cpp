/*
 * Binds the project container under an id and, when the scene names one, the project context
 * object. The form of the first binding depends on whether the container being installed is the
 * project container itself.
 */
#include "coresystems/installers/DIContainerContextInstaller.h"

#include "platform/di/Container.h"

namespace coresystems {

void DIContainerContextInstaller::InstallBindings(platform::di::Container& container)
{
    // If this is null, neither branch below applies and the id stays unbound.
    auto project = platform::di::ProjectContext::GetContainer();
    // The project container names itself without holding itself.
    if (project.get() == &container)
        container.Bind<platform::di::Container>().WithId(kProjectContainerId).FromThisContainer();
    else if (project)
        container.Bind<platform::di::Container>().WithId(kProjectContainerId).FromInstance(project);
    // An unset handle yields null, and the context type is then not bound here.
    if (platform::di::ProjectContext* object = context.get())
        container.Bind<platform::di::ProjectContext>().FromInstance(object);
}

} // namespace coresystems
