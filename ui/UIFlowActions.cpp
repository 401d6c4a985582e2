#include "ui/UIFlowActions.h"

#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "ui/SquareMenuController.h"
#include "ui/WelcomeBackMenuController.h"

namespace ui {

void ShowWelcomeBackMenu::Inject(platform::di::Container& container)
{
    welcomeBack = container.TryResolve<WelcomeBackMenuController>();
}

void ShowWelcomeBackMenu::OnEnter()
{
    if (welcomeBack) welcomeBack->ShowMenu();
    Finish();
}

void ShowSquareMenu::Inject(platform::di::Container& container)
{
    squareMenu = container.TryResolve<SquareMenuController>();
}

void ShowSquareMenu::OnEnter()
{
    if (squareMenu) squareMenu->Shown();
    Finish();
}

void ShowDistrictCinematicMenu::OnEnter()
{
    if (uiSystem) uiSystem->districtCinematicMenuController->Show();
    Finish();
}

void HideDistrictCinematicMenu::OnEnter()
{
    if (uiSystem) uiSystem->districtCinematicMenuController->Hide();
    Finish();
}

} // namespace ui
