#include "ui/UIFlowActions.h"

#include "platform/di/Container.h"
#include "ui/SquareMenuController.h"
#include "ui/WelcomeBackMenuController.h"

namespace ui {

void TryShowWelcomeBackMenu::Inject(platform::di::Container& container)
{
    welcomeBack = container.TryResolve<WelcomeBackMenuController>();
}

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
    if (squareMenu) squareMenu->Shown();
    Finish();
}

} // namespace ui
