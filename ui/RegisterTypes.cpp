#include "ui/RegisterTypes.h"
#include "ui/FireUIInstaller.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RegisterUiTypes.h"
#include "ui/framework/CinematicMenuAnimation.h"
#include "ui/framework/DIInputModuleInstaller.h"
#include "ui/framework/DIUIInstaller.h"
#include "ui/framework/FilteredInputModule.h"
#include "ui/framework/FireMenuAnimation.h"
#include "ui/framework/GachaPrizesMenuAnimation.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/LoginErrorPopup.h"
#include "ui/framework/NewVersionPopup.h"
#include "ui/framework/ShowUpMenuAnimation.h"
#include "ui/framework/SlideUpMenuAnimation.h"
#include "ui/framework/TaskInitializeUi.h"
#include "ui/framework/TextLocalize.h"
#include "ui/framework/UISystem.h"

namespace ui {
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    (void)registry;
    registry.RegisterComponent<FireUIInstaller>("FireUIInstaller");
    registry.RegisterComponent<LoadingScreen>("LoadingScreen");
    registry.RegisterComponent<LoginErrorPopup>("LoginErrorPopup");
    registry.RegisterComponent<NewVersionPopup>("NewVersionPopup");
    registry.RegisterComponent<UISystem>("UISystem");
    registry.RegisterComponent<DIUIInstaller>("DIUIInstaller");
    registry.RegisterComponent<FilteredInputModule>("FilteredInputModule");
    registry.RegisterComponent<DIInputModuleInstaller>("DIInputModuleInstaller");
    registry.RegisterComponent<TaskInitializeUi>("TaskInitializeUi");
    registry.RegisterComponent<TextLocalize>("TextLocalize");
    registry.RegisterComponent<FireMenuAnimation>("FireMenuAnimation");
    registry.RegisterComponent<SlideUpMenuAnimation>("SlideUpMenuAnimation");
    registry.RegisterComponent<ShowUpMenuAnimation>("ShowUpMenuAnimation");
    registry.RegisterComponent<CinematicMenuAnimation>("CinematicMenuAnimation");
    registry.RegisterComponent<GachaPrizesMenuAnimation>("GachaPrizesMenuAnimation");
    platform::ui::RegisterUiTypes(registry);
}
}
