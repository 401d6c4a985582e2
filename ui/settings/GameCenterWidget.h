/*
 * Keeps a switch widget's layout data apart from its run-time wiring. JsonFields and the copy
 * constructor cover the same six members, so a new layout field has to be added to both. The
 * listener, its id and the _listening flag are set at run time, and a turn of the switch reaches
 * no one until SetListener has been called.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/framework/BaseWidget.h"

#include <string>

namespace ui {

class ISettingsMenuEventsListener;

// The platform game service's switch: it shows whether the player has ever signed in here and hands a
// turn to the screen's controller, which signs in or off.
class GameCenterWidget : public BaseWidget {
public:
    GameCenterWidget() = default;
    // A copy has a null _listener and _listening false: it needs its own SetListener call and its
    // own subscription, because the original's callback refers to the original.
    GameCenterWidget(const GameCenterWidget& other)
        : BaseWidget(other), _icon(other._icon), _infoText(other._infoText), _toogleButton(other._toogleButton),
          _androidIcon(other._androidIcon), _iosLocalizationID(other._iosLocalizationID),
          _androidLocalizationID(other._androidLocalizationID)
    {
    }

    void SetListener(ISettingsMenuEventsListener* listener) { _listener = listener; }
    void Refresh();

    static void JsonFields(platform::json::FieldList<GameCenterWidget>& f)
    {
        f.Field("_icon", &GameCenterWidget::_icon);
        f.Field("_infoText", &GameCenterWidget::_infoText);
        f.Field("_toogleButton", &GameCenterWidget::_toogleButton);
        f.Field("_androidIcon", &GameCenterWidget::_androidIcon);
        f.Field("_iosLocalizationID", &GameCenterWidget::_iosLocalizationID);
        f.Field("_androidLocalizationID", &GameCenterWidget::_androidLocalizationID);
    }

    platform::engine::Handle<platform::ui::Image> _icon;
    platform::engine::Handle<platform::ui::Text> _infoText;
    platform::engine::Handle<ToggleButton> _toogleButton;
    std::string _androidIcon;
    std::string _iosLocalizationID;
    std::string _androidLocalizationID;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    // A raw pointer that the widget never deletes: the listener has to outlive its use here or be
    // replaced through SetListener.
    ISettingsMenuEventsListener* _listener = nullptr;
    platform::engine::Event<bool>::Id _toggleListener = 0;
    bool _listening = false;
};

} // namespace ui
