/*
 * Joins the workshop screen to the gameplay events by acting as its listener from initialization
 * to disposal. When a level is bought, the optional gameplay listener hears of it first and the
 * screen is refreshed after that.
 */
#include "ui/laboratory/WorkshopMenuController.h"

#include "meta/IGameplayEventsListener.h"
#include "platform/di/Container.h"

namespace ui {

platform::di::NeedList WorkshopMenuController::Needs()
{
    platform::di::NeedList needs = MenuController<WorkshopMenu>::Needs();
    needs.push_back(platform::di::Need::Optional<meta::IGameplayEventsListener>());
    return needs;
}

void WorkshopMenuController::Inject(platform::di::Container& container)
{
    MenuController<WorkshopMenu>::Inject(container);
    _gameplayEventsListener = container.TryResolve<meta::IGameplayEventsListener>();
}

// The menu's cards report here whichever container made the menu.
void WorkshopMenuController::InitializeInternal()
{
    if (auto* screen = GetMenu()) screen->SetListener(this);
}

void WorkshopMenuController::DisposeInternal()
{
    if (auto* screen = GetMenu()) screen->SetListener(nullptr);
}

void WorkshopMenuController::OnGeneratorLevelUp(game::generators::IGeneratorController& generator)
{
    if (_gameplayEventsListener) _gameplayEventsListener->OnGeneratorLevelUp(generator);
    // The whole screen is refreshed, not just the bought upgrade, because one upgrade may be
    // listed in several tabs.
    if (auto* screen = GetMenu()) screen->Refresh();
}

} // namespace ui
