/*
 * Forwards clicks on the continue button to the registered listener and, before each show, sets
 * the event the shop sends on closing.
 */
#include "ui/WelcomeBackMenu.h"

#include "ui/ShopMenu.h"

namespace ui {

void WelcomeBackMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (ButtonBase* button = _continueButton.get()) button->Initialize();
}

void WelcomeBackMenu::DisposeInternal()
{
    FireMenu::DisposeInternal();
    if (ButtonBase* button = _continueButton.get()) button->Dispose();
}

void WelcomeBackMenu::SubscribeToEventsInternal()
{
    ButtonBase* button = _continueButton.get();
    if (!button) return;
    _continueListener = button->onClick.Add([this] {
        // The listener is read at click time, so SetListener may come after subscribing; with none
        // set, the click is ignored.
        if (_listener) _listener->OnContinueButtonClicked();
    });
    _listening = true;
}

void WelcomeBackMenu::UnSubscribeToEventsInternal()
{
    if (ButtonBase* button = _continueButton.get(); button && _listening) button->onClick.Remove(_continueListener);
    _listening = false;
}

void WelcomeBackMenu::PreShow()
{
    FireMenu::PreShow();
    // Stays in force until the controller's Continue resets it.
    if (ShopMenu* shop = _shopMenu.get()) shop->SetCloseFSMEvent(SHOP_CLOSE_EVENT);
}

} // namespace ui
