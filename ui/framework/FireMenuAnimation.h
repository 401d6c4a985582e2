#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/MenuAnimation.h"

#include <glm/vec2.hpp>

namespace ui {

// The game menus' slide: the header drops in from above and the content rises from below while it
// fades in, then the icon fades in; hiding sends them back out.
class FireMenuAnimation : public MenuAnimation {
public:
    platform::engine::Handle<platform::ui::CanvasGroup> _header;
    platform::engine::Handle<platform::ui::CanvasGroup> _content;
    platform::engine::Handle<platform::ui::CanvasGroup> _icon;
    float _headerStartY = 0.0f;
    glm::vec2 _headerStartPosition{0.0f};
    float _contentStartY = 0.0f;
    glm::vec2 _contentStartPosition{0.0f};

    // Remembers where the header and content stand; Dispose puts them back there.
    void Initialize() override;
    void Dispose() override;
    platform::tween::Sequence Show() override;
    platform::tween::Sequence Hide() override;

    static void JsonFields(platform::json::FieldList<FireMenuAnimation>& f)
    {
        f.Field("_header", &FireMenuAnimation::_header);
        f.Field("_content", &FireMenuAnimation::_content);
        f.Field("_icon", &FireMenuAnimation::_icon);
    }
};

} // namespace ui
