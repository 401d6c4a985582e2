#include "platform/gestures/Gestures.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace platform::gestures {

using platform::engine::Application;
using platform::engine::Input;
using platform::engine::TouchPhase;

namespace {
// The mouse's pseudo finger; real finger ids are never negative.
constexpr int kMouseFinger = -1;
} // namespace

Gestures::Gestures(Application& app) : app_(app)
{
    // The application may outlive the source or die with it (its services go after its hooks), so the
    // hook checks a token instead of being removed by a destructor that could run after the hook list.
    std::weak_ptr<bool> alive = alive_;
    hook_ = app_.AddHook(platform::engine::FramePhase::Input, [this, alive] {
        if (alive.lock()) Process();
    });
}

Gestures::~Gestures() { alive_.reset(); }

Gestures& Gestures::Current()
{
    Application& app = Application::Current();
    if (Gestures* existing = app.GetService<Gestures>()) return *existing;
    auto made = std::make_shared<Gestures>(app);
    Gestures& ref = *made;
    app.SetService<Gestures>(std::move(made));
    return ref;
}

Gestures::Tracker* Gestures::FindTracker(int id)
{
    for (Tracker& t : trackers_)
        if (t.id == id) return &t;
    return nullptr;
}

void Gestures::GatherContacts()
{
    contacts_.clear();
    const Input& input = app_.GetInput();
    if (input.touchCount() > 0) {
        mouseDown_ = false;
        for (int i = 0; i < input.touchCount(); ++i) {
            const auto& touch = input.GetTouch(i);
            Contact c;
            c.id = touch.fingerId;
            c.position = touch.position;
            // A touch that began this frame moved only by what this frame added.
            c.start = touch.position - touch.deltaPosition;
            switch (touch.phase) {
            case TouchPhase::Began: c.phase = Phase::Began; break;
            case TouchPhase::Ended: c.phase = Phase::Ended; break;
            case TouchPhase::Canceled: c.phase = Phase::Canceled; break;
            default: c.phase = input.TouchBeganThisFrame(i) ? Phase::Began : Phase::Held; break;
            }
            if ((c.phase == Phase::Ended || c.phase == Phase::Canceled) && input.TouchBeganThisFrame(i) &&
                !FindTracker(c.id)) {
                // Began and lifted between two frames: it still needs a start to be judged a tap.
                trackers_.push_back(Tracker{c.id, c.start, app_.GetTime().unscaledTime(), false, false});
            }
            contacts_.push_back(c);
        }
        return;
    }
    // Without touches the mouse's first button is a finger.
    const bool down = input.GetMouseButtonDown(0);
    const bool up = input.GetMouseButtonUp(0);
    const bool held = input.GetMouseButton(0);
    if (!down && !up && !held && !mouseDown_) return;
    Contact c;
    c.id = kMouseFinger;
    c.position = input.mousePosition();
    c.start = c.position;
    if (up) {
        c.phase = Phase::Ended;
        if (down && !FindTracker(c.id))
            trackers_.push_back(Tracker{c.id, c.start, app_.GetTime().unscaledTime(), false, false});
        mouseDown_ = false;
    } else if (down) {
        c.phase = Phase::Began;
        mouseDown_ = true;
    } else if (held) {
        c.phase = Phase::Held;
        mouseDown_ = true;
    } else {
        // Released without an up this frame (the input was reset): the finger is gone, with no tap.
        c.phase = Phase::Canceled;
        mouseDown_ = false;
    }
    contacts_.push_back(c);
}

void Gestures::Process()
{
    GatherContacts();
    const float now = app_.GetTime().unscaledTime();

    int down = 0;
    for (const Contact& c : contacts_) {
        if (c.phase == Phase::Began && !FindTracker(c.id)) trackers_.push_back(Tracker{c.id, c.start, now, false, false});
        if (c.phase == Phase::Began || c.phase == Phase::Held) ++down;
        if (Tracker* t = FindTracker(c.id)) {
            if (glm::distance(c.position, t->start) > settings.moveThresholdPixels) t->pastThreshold = true;
        }
    }
    // Trackers of fingers the input no longer reports (an input reset) are dropped without a tap.
    std::erase_if(trackers_, [this](const Tracker& t) {
        return std::none_of(contacts_.begin(), contacts_.end(), [&t](const Contact& c) { return c.id == t.id; });
    });

    // Pinch.
    if (down >= 2) {
        const Contact* a = nullptr;
        const Contact* b = nullptr;
        for (const Contact& c : contacts_) {
            if (c.phase != Phase::Began && c.phase != Phase::Held) continue;
            if (Tracker* t = FindTracker(c.id)) t->pinched = true;
            if (!a) a = &c;
            else if (!b) b = &c;
        }
        const float distance = glm::distance(a->position, b->position);
        if (!pinching_) {
            pinching_ = true;
            lastPinchDistance_ = distance;
        }
        const float change = distance - lastPinchDistance_;
        lastPinchDistance_ = distance;
        PinchInfo info{(a->position + b->position) * 0.5f, distance, std::abs(change)};
        onPinch.Invoke(info);
        if (change < 0.0f) onPinchIn.Invoke(info);
        else if (change > 0.0f) onPinchOut.Invoke(info);
    } else if (pinching_) {
        pinching_ = false;
        onPinchEnd.Invoke(PinchInfo{glm::vec2(0.0f), lastPinchDistance_, 0.0f});
    }

    // Swipe.
    if (!swiping_) {
        for (const Contact& c : contacts_) {
            if (c.phase == Phase::Canceled) continue;
            const Tracker* t = FindTracker(c.id);
            if (!t || !t->pastThreshold) continue;
            swiping_ = true;
            swipeFinger_ = c.id;
            swipeStart_ = t->start;
            lastSwipePosition_ = c.position;
            onSwipeStart.Invoke(SwipeInfo{swipeStart_, c.position, down});
            break;
        }
    } else {
        const Contact* followed = nullptr;
        for (const Contact& c : contacts_)
            if (c.id == swipeFinger_) followed = &c;
        if (!followed) {
            // The swiping finger lifted while others stay: the swipe goes on with the first of them.
            for (const Contact& c : contacts_) {
                if (c.phase != Phase::Began && c.phase != Phase::Held) continue;
                followed = &c;
                swipeFinger_ = c.id;
                lastSwipePosition_ = c.position;
                break;
            }
        }
        if (followed && followed->position != lastSwipePosition_) {
            lastSwipePosition_ = followed->position;
            onSwipe.Invoke(SwipeInfo{swipeStart_, followed->position, down});
        }
    }

    // Taps, and the end of everything a finger took part in.
    for (const Contact& c : contacts_) {
        if (c.phase != Phase::Ended && c.phase != Phase::Canceled) continue;
        if (const Tracker* t = FindTracker(c.id)) {
            const bool tap = c.phase == Phase::Ended && !t->pastThreshold && !t->pinched &&
                             now - t->startTime <= settings.tapMaxSeconds;
            std::erase_if(trackers_, [&c](const Tracker& k) { return k.id == c.id; });
            if (tap) onSimpleTap.Invoke(c.position);
        }
    }
    if (swiping_ && down == 0) {
        swiping_ = false;
        onSwipeEnd.Invoke(SwipeInfo{swipeStart_, lastSwipePosition_, 0});
    }
}

} // namespace platform::gestures
