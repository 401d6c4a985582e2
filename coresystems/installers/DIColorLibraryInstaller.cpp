/*
 * Binds the colour library as a ready instance, falling back to defaults when the scene sets none.
 */
#include "coresystems/installers/DIColorLibraryInstaller.h"

#include "kernel/SettingsAsset.h"
#include "platform/di/Container.h"

namespace coresystems {

void DIColorLibraryInstaller::InstallBindings(platform::di::Container& container)
{
    // The cast gives FromInstance a pointer of the bound interface type; the text names the field
    // for the error.
    container.Bind<kernel::IColorLibrary>().FromInstance(std::static_pointer_cast<kernel::IColorLibrary>(
        kernel::SettingsOrDefaults(colorLibrary, "DIColorLibraryInstaller.colorLibrary")));
}

} // namespace coresystems
