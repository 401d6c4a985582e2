/*
 * Lets the interface flow drive screens through short-lived steps: each action resolves its
 * controller on injection, acts once in OnEnter and finishes in the same call. Controllers are
 * resolved with TryResolve, so where one is absent the action does nothing to the screen but still
 * finishes, and the flow is not held up.
 */
#include "ui/UIFlowActions.h"

#include "platform/di/Container.h"
#include "ui/SquareMenuController.h"
#include "ui/WelcomeBackMenuController.h"

namespace ui {

void TryShowWelcomeBackMenu::Inject(platform::di::Container& container)
{
    welcomeBack = container.TryResolve<WelcomeBackMenuController>();
}

// Chooses the flow's branch. With hasToShow set, yesEvent goes out and the result stays pending
// for the screen; otherwise the result is applied here, since no screen will settle it, and
// noEvent goes out.
void TryShowWelcomeBackMenu::OnEnter()
{
    if (welcomeBack && welcomeBack->hasToShow) {
        SendEvent(yesEvent.Get());
    } else {
        if (welcomeBack) welcomeBack->ApplyResult();
        SendEvent(noEvent.Get());
    }
    Finish();
}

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
    if (squareMenu) squareMenu->ShowMenu();
    Finish();
}

} // namespace ui

#include "ui/DistrictCinematicMenuController.h"
#include "ui/DistrictsMenuController.h"
#include "ui/PrestigeMenuController.h"
#include "ui/FireUISystem.h"
#include "ui/UIBaseAction.h"

namespace ui {

void UIBaseAction::Inject(platform::di::Container& container) { _uiSystem = container.TryResolve<FireUISystem>(); }

void ShowDistrictCinematicMenu::OnEnter()
{
    if (_uiSystem) _uiSystem->districtCinematicMenuController->Show();
    Finish();
}

void HideDistrictCinematicMenu::OnEnter()
{
    if (_uiSystem) _uiSystem->districtCinematicMenuController->Hide();
    Finish();
}

} // namespace ui
