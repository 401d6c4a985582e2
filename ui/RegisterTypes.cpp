#include "ui/RegisterTypes.h"
#include "ui/FireUIInstaller.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RegisterUiTypes.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/LoginErrorPopup.h"
#include "ui/framework/NewVersionPopup.h"

namespace ui {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    registry.RegisterComponent<FireUIInstaller>("FireUIInstaller");
    registry.RegisterComponent<LoadingScreen>("LoadingScreen");
    registry.RegisterComponent<LoginErrorPopup>("LoginErrorPopup");
    registry.RegisterComponent<NewVersionPopup>("NewVersionPopup");
    platform::ui::RegisterUiTypes(registry);
}
}
