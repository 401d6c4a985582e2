/*
 * Registers the walk system with the given container as a single instance shared by its users.
 */
#include "devtools/samples/walk/WalkTestInstaller.h"

#include "platform/di/Container.h"
#include "scene/walk/UnitWalkSystem.h"

namespace devtools::samples {

void WalkTestInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<scene::UnitWalkSystem>().AsSingle();
}

} // namespace devtools::samples
