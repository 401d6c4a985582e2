#include "devtools/RegisterTypes.h"

#include "devtools/editor/GameEditor.h"
#include "devtools/editor/GameEditorSettings.h"
#include "devtools/editor/PlayerInfoGameEditorMenu.h"
#include "kernel/SettingsAsset.h"
#include "platform/engine/TypeRegistry.h"

namespace devtools {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<GameEditor>("GameEditor");
    registry.RegisterComponent<GameEditorRegister>("GameEditorRegister");
    registry.RegisterComponent<DIGameEditorInstaller>("DIGameEditorInstaller");
    kernel::RegisterSettingsAsset<GameEditorSettings>(registry, "GameEditorSettings");
}
}
