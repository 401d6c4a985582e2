#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/framework/Menu.h"

#include <cstdint>

namespace ui {

// The popup that tells the player the login failed: a message, and the code through a format text.
class LoginErrorPopup : public Menu {
public:
    platform::engine::Handle<platform::ui::Text> errorCodeLabel;
    platform::engine::Handle<platform::ui::Text> errorMessageLabel;
    platform::engine::Handle<platform::ui::CanvasGroup> contentArea;

    // The proxy code has a message of its own; every other code shares the generic one.
    void SetData(std::int32_t errorCode);

    static void JsonFields(platform::json::FieldList<LoginErrorPopup>& f)
    {
        f.Base<Menu>();
        f.Field("errorCodeLabel", &LoginErrorPopup::errorCodeLabel);
        f.Field("errorMessageLabel", &LoginErrorPopup::errorMessageLabel);
        f.Field("contentArea", &LoginErrorPopup::contentArea);
    }

protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}
};

// The shared show and hide of the start-up popups: the whole popup fades while its content bounces.
platform::tween::Sequence PopupShowSequence(platform::ui::CanvasGroup* popup, platform::ui::CanvasGroup* content);
platform::tween::Sequence PopupHideSequence(platform::ui::CanvasGroup* popup, platform::ui::CanvasGroup* content);

} // namespace ui
