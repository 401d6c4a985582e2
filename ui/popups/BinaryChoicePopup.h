/*
 * Declares a two-button question popup and the interface through which it reports the answer. A
 * controller sets itself as listener and supplies the texts; the popup forwards clicks and takes
 * no decision itself, nor does its click handling close it.
 */
#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/framework/ButtonBase.h"

#include <string>

namespace ui {

// What the choice popup reports to its controller.
class IBinaryChoicePopupEventsListener {
public:
    virtual ~IBinaryChoicePopupEventsListener() = default;
    virtual void OnConfirmButtonClicked() = 0;
    virtual void OnCancelButtonClicked() = 0;
};

// A question with a confirm button and, when asked for, a cancel button.
class BinaryChoicePopup : public FireMenu {
public:
    BinaryChoicePopup() = default;
    // Copies the handles but not the listener, the subscription ids or the listening flag. Those
    // ids belong to the source's handlers, so a copy starts unsubscribed and needs its own
    // SetListener call.
    BinaryChoicePopup(const BinaryChoicePopup& other)
        : FireMenu(other),
          _content(other._content),
          _titleLabel(other._titleLabel),
          _messageLabel(other._messageLabel),
          _confirmLabel(other._confirmLabel),
          _confirmButton(other._confirmButton),
          _cancelButton(other._cancelButton)
    {
    }

    // The pointer is not owned. The listener must outlive its use here or be cleared by passing
    // null before it is destroyed.
    void SetListener(IBinaryChoicePopupEventsListener* listener) { _listener = listener; }
    void SetTexts(const std::string& title, const std::string& message, const std::string& confirm, bool showCancelButton);

    static void JsonFields(platform::json::FieldList<BinaryChoicePopup>& f)
    {
        // Adds the base menu's fields to the same list, so they are handled along with the popup's
        // own. The strings below are the data keys: renaming one breaks the match with existing
        // data.
        f.Base<FireMenu>();
        f.Field("_content", &BinaryChoicePopup::_content);
        f.Field("_titleLabel", &BinaryChoicePopup::_titleLabel);
        f.Field("_messageLabel", &BinaryChoicePopup::_messageLabel);
        f.Field("_confirmLabel", &BinaryChoicePopup::_confirmLabel);
        f.Field("_confirmButton", &BinaryChoicePopup::_confirmButton);
        f.Field("_cancelButton", &BinaryChoicePopup::_cancelButton);
    }

    platform::engine::Handle<platform::ui::CanvasGroup> _content;
    platform::engine::Handle<platform::ui::Text> _titleLabel;
    platform::engine::Handle<platform::ui::Text> _messageLabel;
    platform::engine::Handle<platform::ui::Text> _confirmLabel;
    platform::engine::Handle<ButtonBase> _confirmButton;
    platform::engine::Handle<ButtonBase> _cancelButton;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    IBinaryChoicePopupEventsListener* _listener = nullptr;
    platform::engine::Event<>::Id _confirmId = 0;
    platform::engine::Event<>::Id _cancelId = 0;
    // True between subscribing and unsubscribing; the two ids above have meaning only during that
    // time.
    bool _listening = false;
};

} // namespace ui
