/*
 * Ties the multiplier tab and the money manager's widget to the life of the FireMenu screen. The
 * overrides call the base and forward to the widgets, base first when starting and last when
 * stopping. Each handle is tested at its use, so a screen without one widget still drives the
 * other.
 */
#include "ui/prestige/PrestigeMenu.h"

#include "game/prestige/IPrestigeService.h"
#include "platform/di/Container.h"

namespace ui {

platform::di::NeedList PrestigeMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    // Optional, like the TryResolve in Inject: the pointer stays null when no service is
    // registered.
    needs.push_back(platform::di::Need::Optional<game::IPrestigeService>());
    return needs;
}

void PrestigeMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    _prestigeService = container.TryResolve<game::IPrestigeService>();
}

void PrestigeMenu::SetListener(IPrestigeMenuEventsListener* listener)
{
    if (auto* tab = _prestigeMultiplierWidget.get()) tab->_listener = listener;
}

void PrestigeMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (auto* tab = _prestigeMultiplierWidget.get()) tab->Initialize();
    if (auto* manager = _moneyManagerWidget.get()) manager->Initialize();
}

void PrestigeMenu::DisposeInternal()
{
    // The reverse of InitializeInternal: what started last stops first.
    if (auto* manager = _moneyManagerWidget.get()) manager->Dispose();
    if (auto* tab = _prestigeMultiplierWidget.get()) tab->Dispose();
    FireMenu::DisposeInternal();
}

void PrestigeMenu::SubscribeToEventsInternal()
{
    FireMenu::SubscribeToEventsInternal();
    if (auto* tab = _prestigeMultiplierWidget.get()) tab->SubscribeToEvents();
    if (auto* manager = _moneyManagerWidget.get()) manager->SubscribeToEvents();
}

void PrestigeMenu::UnSubscribeToEventsInternal()
{
    if (auto* manager = _moneyManagerWidget.get()) manager->UnSubscribeToEvents();
    if (auto* tab = _prestigeMultiplierWidget.get()) tab->UnSubscribeToEvents();
    FireMenu::UnSubscribeToEventsInternal();
}

void PrestigeMenu::Refresh()
{
    if (auto* tab = _prestigeMultiplierWidget.get()) {
        tab->Refresh();
        // The tab's own Refresh does not touch its bar, so the bar has to be refreshed from here.
        if (auto* bar = tab->_prestigeBar.get()) bar->Refresh();
    }
    if (auto* manager = _moneyManagerWidget.get()) manager->Refresh();
}

void PrestigeMenu::PreShow()
{
    FireMenu::PreShow();
    // Level, price or manager may have changed while the screen was hidden.
    Refresh();
}

void PrestigeMenu::TickInternal(float deltaTime)
{
    FireMenu::TickInternal(deltaTime);
    // The tab needs each frame to keep its button's state current; the manager gets no tick.
    if (auto* tab = _prestigeMultiplierWidget.get()) tab->Tick(deltaTime);
}

void PrestigeMenu::OnGameMinuteElapsed(int unifiedTime)
{
    FireMenu::OnGameMinuteElapsed(unifiedTime);
    if (auto* tab = _prestigeMultiplierWidget.get()) tab->OnGameMinuteElapsed(unifiedTime);
}

} // namespace ui
