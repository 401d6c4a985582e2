#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/RectTransform.h"

namespace ui {

// Moves its strip left for ever: once the strip has travelled as far as its last element sits from
// the start, it jumps back by the first element's offset, so a strip that repeats its first element
// at its end seems endless.
class InfiniteScroll : public platform::engine::Component {
public:
    InfiniteScroll() = default;
    InfiniteScroll(const InfiniteScroll& other)
        : Component(other), _firstObject(other._firstObject), _lastObject(other._lastObject), _speed(other._speed)
    {
    }

    platform::engine::Handle<platform::ui::RectTransform> _firstObject;
    platform::engine::Handle<platform::ui::RectTransform> _lastObject;
    float _speed = 50.0f;

    void Awake() override;
    void Update() override;

    static void JsonFields(platform::json::FieldList<InfiniteScroll>& f)
    {
        f.Field("_firstObject", &InfiniteScroll::_firstObject);
        f.Field("_lastObject", &InfiniteScroll::_lastObject);
        f.Field("_speed", &InfiniteScroll::_speed);
    }

private:
    platform::engine::Handle<platform::ui::RectTransform> _rectTransform;
    float _firstPosX = 0.0f;
    float _lastPosX = 0.0f;
    float _posY = 0.0f;
};

} // namespace ui
