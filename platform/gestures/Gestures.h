#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Event.h"

namespace platform::gestures {

// A one-finger drag as the source sees it: where it began, where the finger is now and how many
// fingers touch the screen.
struct SwipeInfo {
    glm::vec2 startPosition{0.0f};
    glm::vec2 position{0.0f};
    int fingers = 0;
};

// Two fingers on the screen: their centre, their distance and by how much that distance changed
// since the previous frame (always positive; zero on the first frame and when unchanged).
struct PinchInfo {
    glm::vec2 center{0.0f};
    float distance = 0.0f;
    float deltaPinch = 0.0f;
};

struct GestureSettings {
    // A touch that lifts within this time without travelling farther than the threshold is a tap.
    float tapMaxSeconds = 0.3f;
    float moveThresholdPixels = 24.0f;
};

// Taps, swipes and pinches recognised from the engine's touches (mouse button 0 stands in for a
// finger while no real touch is down). One source per application: `Current()` makes it on first use
// and feeds it in the frame's input phase, so its events arrive on the main thread before any update.
//
// Per frame, in this order: pinch (every frame two fingers are down) then pinch in or pinch out (when
// the distance changed), pinch end (when fewer than two remain); swipe start (once the first finger
// passes the move threshold) or swipe (each later frame it moves); simple tap (a short, still touch
// that lifted; a cancelled touch or one that took part in a pinch never taps); swipe end (when the
// last finger lifts after a swipe).
class Gestures {
public:
    explicit Gestures(platform::engine::Application& app);
    ~Gestures();
    Gestures(const Gestures&) = delete;
    Gestures& operator=(const Gestures&) = delete;

    // The current application's source.
    static Gestures& Current();

    GestureSettings settings;

    platform::engine::Event<glm::vec2> onSimpleTap;
    platform::engine::Event<const SwipeInfo&> onSwipeStart;
    platform::engine::Event<const SwipeInfo&> onSwipe;
    platform::engine::Event<const SwipeInfo&> onSwipeEnd;
    platform::engine::Event<const PinchInfo&> onPinch;
    platform::engine::Event<const PinchInfo&> onPinchIn;
    platform::engine::Event<const PinchInfo&> onPinchOut;
    platform::engine::Event<const PinchInfo&> onPinchEnd;

    // Raise an event directly, as if it had been recognised (tests, tools).
    void RaiseSimpleTap(glm::vec2 position) { onSimpleTap.Invoke(position); }
    void RaiseSwipeStart(const SwipeInfo& info) { onSwipeStart.Invoke(info); }
    void RaiseSwipe(const SwipeInfo& info) { onSwipe.Invoke(info); }
    void RaiseSwipeEnd(const SwipeInfo& info) { onSwipeEnd.Invoke(info); }
    void RaisePinch(const PinchInfo& info) { onPinch.Invoke(info); }
    void RaisePinchIn(const PinchInfo& info) { onPinchIn.Invoke(info); }
    void RaisePinchOut(const PinchInfo& info) { onPinchOut.Invoke(info); }
    void RaisePinchEnd(const PinchInfo& info) { onPinchEnd.Invoke(info); }

    bool IsSwiping() const { return swiping_; }
    bool IsPinching() const { return pinching_; }

    // One recognition pass over the latched input (the input-phase hook runs it).
    void Process();

private:
    enum class Phase { Began, Held, Ended, Canceled };
    struct Contact {
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 start{0.0f};
        Phase phase = Phase::Held;
    };
    struct Tracker {
        int id = 0;
        glm::vec2 start{0.0f};
        float startTime = 0.0f;
        bool pastThreshold = false;
        bool pinched = false;
    };

    void GatherContacts();
    Tracker* FindTracker(int id);

    platform::engine::Application& app_;
    platform::engine::HookId hook_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Contact> contacts_;
    std::vector<Tracker> trackers_;
    bool swiping_ = false;
    int swipeFinger_ = 0;
    glm::vec2 swipeStart_{0.0f};
    glm::vec2 lastSwipePosition_{0.0f};
    bool pinching_ = false;
    float lastPinchDistance_ = 0.0f;
    bool mouseDown_ = false;
};

} // namespace platform::gestures
