#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/engine/Input.h"
#include "platform/ui/PointerEventData.h"

namespace platform::engine {
class Application;
class GameObject;
}

namespace platform::ui {

// A named object that no active object or several match.
class UiDriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Drives the interface as a person would, for tests (and later a console): it queues real input
// events at the centre of a named object's rect, and the next frame's input phase hit-tests them
// through the event system. A name matches active objects by name; "A/B/Name" matches the object
// named Name under an ancestor named B under one named A, at any depth. No match, or several, fails
// with a message listing the matches.
class UiDriver {
public:
    explicit UiDriver(platform::engine::Application& app, float frameSeconds = 1.0f / 60.0f, int fingerId = 0);

    using Button = PointerEventData::InputButton;

    // Press and release at the object's centre, in one gap between frames. Left goes as a touch;
    // Right and Middle as that mouse button.
    void Tap(std::string_view name, Button button = Button::Left);
    void Press(std::string_view name, Button button = Button::Left);
    // The same at a screen point.
    void PressAt(glm::vec2 point, Button button = Button::Left);
    // Press and release at a screen point in one gap, as Tap does at an object: a quick tap on whatever
    // lies there, the interface first and then the city behind it.
    void TapAt(glm::vec2 point, Button button = Button::Left);
    // Moves the held finger by `delta` screen pixels.
    void MoveBy(glm::vec2 delta);
    void Release();
    // Press on the object, then `frames` frames each moving by delta / frames, then release; it steps
    // the application after the press, after every move and after the release.
    void Drag(std::string_view name, glm::vec2 delta, int frames, Button button = Button::Left);
    // A key pressed and released in one gap.
    void KeyDown(platform::engine::KeyCode key);

    // The one active object the name matches (failing as above), and its rect's centre on screen.
    platform::engine::GameObject& Find(std::string_view name) const;
    glm::vec2 CenterOf(std::string_view name) const;
    glm::vec2 position() const { return position_; }

private:
    platform::engine::Application& app_;
    float frameSeconds_;
    int fingerId_;
    glm::vec2 position_{0.0f};
    bool held_ = false;
    Button button_ = Button::Left;
};

} // namespace platform::ui
