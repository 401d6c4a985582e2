/*
 * Keeps a button handle, which is layout data, apart from the listener wiring, which is set at run
 * time. A click has an effect only once SetListener has been called and the widget has subscribed.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/framework/BaseWidget.h"
#include "ui/framework/ButtonBase.h"

namespace ui {

class ISettingsMenuEventsListener;

// The help desk's button.
class SupportWidget : public BaseWidget {
public:
    SupportWidget() = default;
    // The listener and the subscription are not copied, so a copy has to be given both again.
    SupportWidget(const SupportWidget& other) : BaseWidget(other), _supportButton(other._supportButton) {}

    void SetListener(ISettingsMenuEventsListener* listener) { _listener = listener; }

    static void JsonFields(platform::json::FieldList<SupportWidget>& f)
    {
        f.Field("_supportButton", &SupportWidget::_supportButton);
    }

    platform::engine::Handle<ButtonBase> _supportButton;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    ISettingsMenuEventsListener* _listener = nullptr;
    platform::engine::Event<>::Id _clickListener = 0;
    bool _listening = false;
};

} // namespace ui
