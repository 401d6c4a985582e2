#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"
#include "ui/framework/ButtonBase.h"

namespace ui {

class ShopMenu;

// What the welcome-back screen reports to its controller.
class IWelcomeBackMenuEventsListener {
public:
    virtual ~IWelcomeBackMenuEventsListener() = default;
    virtual void OnContinueButtonClicked() = 0;
};

// The welcome-back screen: a title and its continue button. While it is up, the shop it opens closes
// back to it rather than to the main screen.
class WelcomeBackMenu : public FireMenu {
public:
    static constexpr const char* SHOP_CLOSE_EVENT = "BACK_TO_WELCOME_MENU";

    WelcomeBackMenu() = default;
    WelcomeBackMenu(const WelcomeBackMenu& other)
        : FireMenu(other), _continueButton(other._continueButton), _shopMenu(other._shopMenu)
    {
    }

    void SetListener(IWelcomeBackMenuEventsListener* listener) { _listener = listener; }
    ShopMenu* Shop() const { return _shopMenu.get(); }

    static void JsonFields(platform::json::FieldList<WelcomeBackMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_continueButton", &WelcomeBackMenu::_continueButton);
        f.Field("_shopMenu", &WelcomeBackMenu::_shopMenu);
    }

    platform::engine::Handle<ButtonBase> _continueButton;
    platform::engine::Handle<ShopMenu> _shopMenu;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;

private:
    IWelcomeBackMenuEventsListener* _listener = nullptr;
    platform::engine::Event<>::Id _continueListener = 0;
    bool _listening = false;
};

} // namespace ui
