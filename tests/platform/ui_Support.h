#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInputModule.h"
#include "platform/ui/RectTransform.h"

// Small builders for interface fixtures made in code.
namespace uitest {

inline platform::engine::GameObject* MakeEventSystem(const std::string& name = "EventSystem")
{
    auto* object = platform::engine::GameObject::Create(name);
    object->AddComponent<platform::ui::EventSystem>();
    object->AddComponent<platform::ui::PointerInputModule>();
    return object;
}

// A root canvas object (full screen) at `order` on `layer`.
inline platform::ui::Canvas* MakeCanvas(const std::string& name, int order = 0, const std::string& layer = "Default",
                                        platform::engine::Transform* parent = nullptr)
{
    auto* object = platform::engine::GameObject::Create(name, parent);
    platform::ui::RectTransform::Of(*object);
    auto* canvas = object->AddComponent<platform::ui::Canvas>();
    canvas->sortingOrder = order;
    canvas->sortingLayerName = layer;
    return canvas;
}

// Adds a centre-anchored rect of `size` at `position` (and an image, a ray-cast target) to `object`.
inline platform::engine::GameObject* Place(platform::engine::GameObject* object, glm::vec2 position, glm::vec2 size,
                                           bool image = true)
{
    auto& rect = platform::ui::RectTransform::Of(*object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    if (image && !object->GetComponent<platform::ui::Image>()) object->AddComponent<platform::ui::Image>();
    return object;
}

inline platform::engine::GameObject* MakeElement(const std::string& name, platform::engine::Transform* parent,
                                                 glm::vec2 position, glm::vec2 size, bool image = true)
{
    return Place(platform::engine::GameObject::Create(name, parent), position, size, image);
}

} // namespace uitest
