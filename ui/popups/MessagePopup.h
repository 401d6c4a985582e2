/*
 * Declares the message popup and the listener it reports to. The popup holds a plain pointer to
 * the listener and does not own it, so the listener must outlive its use here or be reset with
 * SetListener.
 */
#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/framework/ButtonBase.h"

namespace ui {

// What the message popup reports to its controller.
class IMessagePopupEventsListener {
public:
    virtual ~IMessagePopupEventsListener() = default;
    virtual void OnOkButtonClick() = 0;
    // MessagePopup does not call this; MessagePopupController does so itself from PostHide.
    virtual void OnPopupClosed() = 0;
};

// A fixed message (scene content) with an OK button.
class MessagePopup : public FireMenu {
public:
    MessagePopup() = default;
    // Copies the scene handles only. The listener, the id and the flag keep their defaults, so a
    // copy starts unsubscribed and needs its own SetListener.
    MessagePopup(const MessagePopup& other) : FireMenu(other), _okButton(other._okButton), _messageLabel(other._messageLabel) {}

    void SetListener(IMessagePopupEventsListener* listener) { _listener = listener; }

    static void JsonFields(platform::json::FieldList<MessagePopup>& f)
    {
        f.Base<FireMenu>();
        f.Field("_okButton", &MessagePopup::_okButton);
        f.Field("_messageLabel", &MessagePopup::_messageLabel);
    }

    platform::engine::Handle<ButtonBase> _okButton;
    platform::engine::Handle<platform::ui::Text> _messageLabel;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    IMessagePopupEventsListener* _listener = nullptr;
    platform::engine::Event<>::Id _okId = 0;
    bool _listening = false;
};

} // namespace ui
