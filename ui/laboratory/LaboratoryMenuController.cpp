/*
 * Links the laboratory screen to the gameplay events: it sets itself as the screen's listener on
 * initialization and takes itself off on disposal. A bought level goes first to the optional
 * gameplay listener, then the screen is refreshed.
 */
#include "ui/laboratory/LaboratoryMenuController.h"

#include "meta/IGameplayEventsListener.h"
#include "platform/di/Container.h"

namespace ui {

platform::di::NeedList LaboratoryMenuController::Needs()
{
    platform::di::NeedList needs = MenuController<LaboratoryMenu>::Needs();
    needs.push_back(platform::di::Need::Optional<meta::IGameplayEventsListener>());
    return needs;
}

void LaboratoryMenuController::Inject(platform::di::Container& container)
{
    MenuController<LaboratoryMenu>::Inject(container);
    _gameplayEventsListener = container.TryResolve<meta::IGameplayEventsListener>();
}

// The menu's cards report here whichever container made the menu.
void LaboratoryMenuController::InitializeInternal()
{
    if (auto* screen = GetMenu()) screen->SetListener(this);
}

void LaboratoryMenuController::DisposeInternal()
{
    if (auto* screen = GetMenu()) screen->SetListener(nullptr);
}

void LaboratoryMenuController::OnGeneratorLevelUp(game::generators::IGeneratorController& generator)
{
    if (_gameplayEventsListener) _gameplayEventsListener->OnGeneratorLevelUp(generator);
    // Refreshing last lets the cards show whatever the gameplay listener changed in response to
    // the purchase.
    if (auto* screen = GetMenu()) screen->Refresh();
}

} // namespace ui
