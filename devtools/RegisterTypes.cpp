#include "devtools/RegisterTypes.h"

#include "devtools/editor/GameEditor.h"
#include "devtools/editor/GameEditorSettings.h"
#include "devtools/editor/PlayerInfoGameEditorMenu.h"
#include "devtools/editor/TestTools.h"
#include "devtools/samples/TemplateUtilities.h"
#include "kernel/SettingsAsset.h"
#include "platform/engine/TypeRegistry.h"

namespace devtools {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<GameEditor>("GameEditor");
    registry.RegisterComponent<GameEditorRegister>("GameEditorRegister");
    registry.RegisterComponent<DIGameEditorInstaller>("DIGameEditorInstaller");
    kernel::RegisterSettingsAsset<GameEditorSettings>(registry, "GameEditorSettings");
    registry.RegisterComponent<TestNotificationGenerator>("TestNotificationGenerator");
    registry.RegisterComponent<AtlasBundleTester>("AtlasBundleTester");
    registry.RegisterComponent<preuba>("preuba");
    registry.RegisterComponent<samples::SnapshotCamera>("SnapshotCamera");
    registry.RegisterComponent<samples::CopyToClipboard>("CopyToClipboard");
    registry.RegisterComponent<samples::UINotificationController>("UINotificationController");
    registry.RegisterComponent<samples::DiAchievementSystemInstallerExampe>("DiAchievementSystemInstallerExampe");
}
}
