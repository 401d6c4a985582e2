#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/MenuAnimation.h"

namespace ui {

// A bouncy pop-up: the content scales in past its size while it and the background fade in.
class ShowUpMenuAnimation : public MenuAnimation {
public:
    platform::engine::Handle<platform::ui::CanvasGroup> _background;
    platform::engine::Handle<platform::ui::CanvasGroup> _content;

    void Initialize() override {}
    void Dispose() override {}
    platform::tween::Sequence Show() override;
    platform::tween::Sequence Hide() override;

    static void JsonFields(platform::json::FieldList<ShowUpMenuAnimation>& f)
    {
        f.Field("_background", &ShowUpMenuAnimation::_background);
        f.Field("_content", &ShowUpMenuAnimation::_content);
    }
};

} // namespace ui
