#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"
#include "ui/framework/ButtonBase.h"

namespace ui {

// What the error popup reports to its controller.
class IErrorPopupEventsListener {
public:
    virtual ~IErrorPopupEventsListener() = default;
    virtual void OnContactButtonClicked() = 0;
    virtual void OnOkButtonClick() = 0;
    virtual void OnPopupClosed() = 0;
};

// An error (its texts are scene content) with an OK button and a button to the help centre.
class ErrorPopup : public FireMenu {
public:
    ErrorPopup() = default;
    ErrorPopup(const ErrorPopup& other) : FireMenu(other), _okButton(other._okButton), _helpButton(other._helpButton) {}

    void SetListener(IErrorPopupEventsListener* listener) { _listener = listener; }

    static void JsonFields(platform::json::FieldList<ErrorPopup>& f)
    {
        f.Base<FireMenu>();
        f.Field("_okButton", &ErrorPopup::_okButton);
        f.Field("_helpButton", &ErrorPopup::_helpButton);
    }

    platform::engine::Handle<ButtonBase> _okButton;
    platform::engine::Handle<ButtonBase> _helpButton;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    IErrorPopupEventsListener* _listener = nullptr;
    platform::engine::Event<>::Id _okId = 0;
    platform::engine::Event<>::Id _helpId = 0;
    bool _listening = false;
};

} // namespace ui
