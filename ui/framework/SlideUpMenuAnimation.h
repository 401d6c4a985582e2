/*
 * Holds the panel, the background and the two heights from which each Show and Hide call builds
 * its sequence, so a changed value counts from the next call.
 */
#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/MenuAnimation.h"

namespace ui {

// A panel that slides up from `_outPosY` to `_inPosY`, with an optional background fading beside it.
class SlideUpMenuAnimation : public MenuAnimation {
public:
    platform::engine::Handle<platform::ui::CanvasGroup> _content;
    // An anchored y, not a world height.
    float _inPosY = 0.0f;
    float _outPosY = 0.0f;
    platform::engine::Handle<platform::ui::CanvasGroup> _background;

    // Nothing to prepare or release: Show and Hide build their sequences afresh.
    void Initialize() override {}
    void Dispose() override {}
    platform::tween::Sequence Show() override;
    platform::tween::Sequence Hide() override;

    static void JsonFields(platform::json::FieldList<SlideUpMenuAnimation>& f)
    {
        f.Field("_content", &SlideUpMenuAnimation::_content);
        f.Field("_inPosY", &SlideUpMenuAnimation::_inPosY);
        f.Field("_outPosY", &SlideUpMenuAnimation::_outPosY);
        f.Field("_background", &SlideUpMenuAnimation::_background);
    }
};

} // namespace ui
