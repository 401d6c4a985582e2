#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiDriver.h"

namespace platform::di {
class Container;
}
namespace platform::engine {
class Application;
class GameObject;
} // namespace platform::engine

namespace devtools {

// The player of a headless run: whatever a running tutorial has locked the input to gets tapped, through
// the real hit test, as a finger would. After each frame, while a tutorial runs and at least `kTapInterval`
// of game time has passed since its last tap, it reads the input filter's clickable object:
// - an interface element (an object under a canvas) is pressed at its centre and released after the next
//   frame; of several active objects of that name, the one the interface ray cast at its own centre
//   reaches first;
// - a city object gets a quick tap at the screen point the city camera gives its position, which the tap
//   selection then handles;
// - the menu stack's blocking marker taps nothing, nor does no filter, except while the dialogue is up: a
//   menu's transition clears the dialogue's lock when the menu moves during a line, so its background
//   button is tapped then as it would be under the lock.
// The dialogue locks the input to its background button, so a line gets one tap that completes its typing
// and one that dismisses it.
class HeadlessTutorialPlayer {
public:
    static constexpr float kTapInterval = 0.5f;

    // The services come from the container `container` returns (looked up after every frame, since a
    // scene's container is rebuilt at each load); by default the game scene's, once it is built.
    using ContainerSource = std::function<std::shared_ptr<platform::di::Container>()>;
    explicit HeadlessTutorialPlayer(platform::engine::Application& app, ContainerSource container = {});

    // Run after a frame: taps at most once, its input queued for the next frame's input phase.
    void AfterFrame();

    struct Tap {
        std::string name;
        // Whether the target was an interface element (else a city object).
        bool interface = false;
        glm::vec2 screenPoint{0.0f};
    };
    // The taps so far, and the last one.
    long TapCount() const { return _tapCount; }
    const Tap& LastTap() const { return _lastTapMade; }

private:
    std::shared_ptr<platform::di::Container> Container() const;
    // The object to tap for the filter's name, or none.
    platform::engine::GameObject* Target(const std::string& name, bool& interface);

    platform::engine::Application& _app;
    ContainerSource _container;
    std::optional<double> _lastTap;
    // A name no active object bears is looked for again only after the same interval, so a graph waiting
    // on an element that never comes does not walk the scene every frame.
    std::optional<double> _lastMiss;
    platform::ui::UiDriver _driver;
    bool _pressed = false;
    long _tapCount = 0;
    Tap _lastTapMade;
    std::vector<platform::engine::GameObject*> _candidates;
    std::vector<platform::ui::RaycastResult> _hits;
};

} // namespace devtools
