/*
 * Binds a single character factory under ICharacterFactory alone, so users ask for the interface
 * and not the class.
 */
#include "coresystems/installers/DICharacterInstaller.h"

#include "coresystems/characters/Character.h"
#include "platform/di/Container.h"

namespace coresystems {

void DICharacterInstaller::InstallBindings(platform::di::Container& container)
{
    container.Bind<ICharacterFactory>().To<CharacterFactory>().AsSingle().NonLazy();
}

} // namespace coresystems
