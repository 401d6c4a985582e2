#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/Handle.h"

namespace platform::engine {
class Camera;
class GameObject;
}

namespace platform::ui {

class Graphic;
class Canvas;

// One element under a screen point, as the ray cast reports it.
struct RaycastResult {
    platform::engine::GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    // The canvas whose block the element is drawn in (the root or a nested canvas with override sorting).
    Canvas* canvas = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Draw position inside its block: higher is on top.
    int depth = 0;
    glm::vec2 screenPosition{0.0f};

    bool isValid() const { return gameObject != nullptr; }
};

// The state of one pointer (a finger, or the mouse with id -1) handed to every pointer handler.
struct PointerEventData {
    using ObjectHandle = platform::engine::Handle<platform::engine::GameObject>;
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    // Touches count as Left.
    InputButton button = InputButton::Left;
    // The camera of the canvas pressed on; null on the overlay canvases, the only kind built.
    platform::engine::Camera* pressEventCamera = nullptr;
    glm::vec2 position{0.0f};
    // Movement since the last frame, in screen pixels.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer is over (the top hit), and the chain of objects that received an enter.
    ObjectHandle pointerEnter;
    // The object that received the press (the nearest down handler, else the nearest click handler).
    ObjectHandle pointerPress;
    // The top hit at the press, whatever handles it.
    ObjectHandle rawPointerPress;
    // The nearest drag handler at the press.
    ObjectHandle pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // Set by a handler that consumed the event.
    bool used = false;

    void Use() { used = true; }
    void Reset() { used = false; }
    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0.0f; }
};

} // namespace platform::ui
