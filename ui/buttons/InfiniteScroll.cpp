/*
 * Scrolls a strip by its anchored position and wraps it at the last element.
 */
#include "ui/buttons/InfiniteScroll.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace ui {

void InfiniteScroll::Awake() { _rectTransform = GetComponent<platform::ui::RectTransform>(); }

void InfiniteScroll::Update()
{
    auto* strip = _rectTransform.get();
    const auto* first = _firstObject.get();
    const auto* last = _lastObject.get();
    if (!strip || !first || !last) return;
    // Negated because the strip moves opposite to its elements: with the first at 0 and the last
    // at 800, it runs from 0 to -800, then returns to 0.
    _firstPosX = -first->anchoredPosition().x;
    _lastPosX = -last->anchoredPosition().x;
    _posY = strip->anchoredPosition().y;
    const float delta = platform::engine::Time::Current().deltaTime();
    strip->SetAnchoredPosition({strip->anchoredPosition().x - _speed * delta, _posY});
    if (strip->anchoredPosition().x <= _lastPosX) strip->SetAnchoredPosition({_firstPosX, _posY});
}

} // namespace ui
