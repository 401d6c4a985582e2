/*
 * Declares the screen's parts in matching sets: a body and a header for each kind of gift, plus a
 * label for the two kinds that show a value. Data comes in through SetData and results go out
 * through the listener, so the screen itself grants nothing. The handles are filled from
 * JsonFields and may be empty; the private fields hold the listener, the running fade and the
 * subscriptions.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/buttons/VideoButton.h"
#include "ui/framework/ButtonBase.h"

namespace meta {
class FireVipController;
}

namespace ui {

class IVipMenuEventsListener;

// A VIP visitor's gift: only its own kind's body and header show. A watched video takes the gift; the
// dismiss button, a cancelled or a failed video send the visitor away. It has no close of its own.
class VipMenu : public FireMenu {
public:
    static constexpr const char* VIP_CONTEXT = "VIP";
    static constexpr const char* X2_KEY = "UI_VIP_INFO_ADRENALINE";
    static constexpr float FOCUS_FADE_SECONDS = 0.2f;

    VipMenu() = default;
    // Copies the base and the wired handles only. The listener, the fade and the four subscription
    // ids start from their defaults, so the copy needs its own SetListener call and its own
    // subscription.
    VipMenu(const VipMenu& other)
        : FireMenu(other), _videoButton(other._videoButton), _dismissButton(other._dismissButton), _money(other._money),
          _water(other._water), _speed(other._speed), _moneyHeader(other._moneyHeader),
          _waterHeader(other._waterHeader), _speedHeader(other._speedHeader), _moneyLabel(other._moneyLabel),
          _vehicleSpeedInfoLabel(other._vehicleSpeedInfoLabel)
    {
    }

    // The listener is not owned; with none set, the outcome of the visit goes nowhere.
    void SetListener(IVipMenuEventsListener* listener) { _listener = listener; }
    // Reads the visitor during the call and keeps no reference to it, so a later change of its
    // value needs another call.
    void SetData(const meta::FireVipController& vip);

    static void JsonFields(platform::json::FieldList<VipMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_videoButton", &VipMenu::_videoButton);
        f.Field("_dismissButton", &VipMenu::_dismissButton);
        f.Field("_money", &VipMenu::_money);
        f.Field("_water", &VipMenu::_water);
        f.Field("_speed", &VipMenu::_speed);
        f.Field("_moneyHeader", &VipMenu::_moneyHeader);
        f.Field("_waterHeader", &VipMenu::_waterHeader);
        f.Field("_speedHeader", &VipMenu::_speedHeader);
        f.Field("_moneyLabel", &VipMenu::_moneyLabel);
        f.Field("_vehicleSpeedInfoLabel", &VipMenu::_vehicleSpeedInfoLabel);
    }

    platform::engine::Handle<VideoButton> _videoButton;
    platform::engine::Handle<ButtonBase> _dismissButton;
    platform::engine::Handle<platform::engine::GameObject> _money;
    platform::engine::Handle<platform::engine::GameObject> _water;
    platform::engine::Handle<platform::engine::GameObject> _speed;
    platform::engine::Handle<platform::engine::GameObject> _moneyHeader;
    platform::engine::Handle<platform::engine::GameObject> _waterHeader;
    platform::engine::Handle<platform::engine::GameObject> _speedHeader;
    platform::engine::Handle<platform::ui::Text> _moneyLabel;
    platform::engine::Handle<platform::ui::Text> _vehicleSpeedInfoLabel;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostHide() override;
    void GainFocusInternal() override;
    void LoseFocusInternal() override;

private:
    // Animates the screen's canvas group to the given alpha, 1 on gaining focus and 0 on losing
    // it; does nothing without a canvas group.
    void Fade(float alpha);
    void Dismissed();
    void Watched();

    IVipMenuEventsListener* _listener = nullptr;
    platform::tween::Sequence _fade;
    platform::engine::Event<>::Id _dismissId = 0;
    platform::engine::Event<>::Id _watchedId = 0;
    platform::engine::Event<>::Id _canceledId = 0;
    platform::engine::Event<>::Id _errorId = 0;
    // True while the four ids above are in use; it stops a repeated subscribe from reporting each
    // outcome twice.
    bool _listening = false;
};

} // namespace ui
