#pragma once

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

#include <glm/vec2.hpp>

#include <string>


namespace meta::tutorials {

// The arrow over an interface element, on a canvas above every menu. It points from the element's quadrant
// towards the canvas centre, so it never leaves the screen.
class ScreenPointer : public platform::engine::Component, public platform::ui::IUiDumpTags {
public:
    static constexpr const char* VISIBLE_FLAG = "IsVisible";
    static constexpr float RESHOW_SECONDS = 0.5f;

    platform::engine::Handle<platform::engine::Animator> _pointer;
    platform::engine::Handle<platform::ui::RectTransform> _iconRect;
    platform::engine::Handle<platform::ui::RectTransform> _canvasRect;

    static void JsonFields(platform::json::FieldList<ScreenPointer>& f)
    {
        f.Field("_pointer", &ScreenPointer::_pointer);
        f.Field("_iconRect", &ScreenPointer::_iconRect);
        f.Field("_canvasRect", &ScreenPointer::_canvasRect);
    }

    // Finds the canvas rectangle (the root's, unless set) and its own.
    void Initialize();
    void ShowPointerOver(platform::engine::GameObject& element, glm::vec2 offset);
    void ShowPointerAt(glm::vec2 position);
    void Hide();
    bool IsVisible() const;
    // The element's point on the canvas, centre 0,0, with its centre correction.
    glm::vec2 CanvasPointOf(platform::engine::GameObject& element) const;

    void AppendDumpTags(std::vector<std::string>& tags) const override;

private:
    platform::engine::Handle<platform::ui::RectTransform> _rect;
    platform::tween::Sequence _reshow;
    std::string _targetName;
    std::string _pendingTarget;
};

} // namespace meta::tutorials
