#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/framework/BaseWidget.h"

namespace ui {

// The main screen's double-income button. Until rewarded videos reach the main screen its button
// container stays hidden.
class VideoProfitsButtonWidget : public BaseWidget {
public:
    static void JsonFields(platform::json::FieldList<VideoProfitsButtonWidget>& f)
    {
        f.Field("_buttonContainer", &VideoProfitsButtonWidget::_buttonContainer);
    }

    platform::engine::Handle<platform::engine::GameObject> _buttonContainer;

protected:
    void InitializeInternal() override { HideContainer(); }
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float) override { HideContainer(); }

private:
    void HideContainer()
    {
        platform::engine::GameObject* container = _buttonContainer.get();
        if (container && container->activeSelf()) container->SetActive(false);
    }
};

} // namespace ui
