#pragma once

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"

#include <glm/vec3.hpp>

#include <functional>


namespace meta::tutorials {

// The marker over a point of the city. Its show and hide animations take a second; each reports after it.
class WorldPointer : public platform::engine::Component {
public:
    static constexpr const char* VISIBLE_FLAG = "IsVisible";
    static constexpr float ANIMATION_SECONDS = 1.0f;

    platform::engine::Handle<platform::engine::Animator> _animator;

    static void JsonFields(platform::json::FieldList<WorldPointer>& f) { f.Field("_animator", &WorldPointer::_animator); }

    // The animator on this object, unless set.
    void Initialize();
    // Both answer the sequence, so a caller can cut one short.
    platform::tween::Sequence Show(const glm::vec3& worldPoint, std::function<void()> onFinished);
    platform::tween::Sequence Hide(std::function<void()> onFinished);
    bool IsVisible() const;
};

} // namespace meta::tutorials
