/*
 * Turns driver events into per-frame key, mouse and touch state. The Queue methods only append to
 * a list; Latch replays it in arrival order once per frame, and the getters read the result, so
 * answers stay fixed until the next Latch or Reset. Mouse buttons share the key tables, at the
 * slots starting at Mouse0. The first touch is kept apart in the primary flags, which the button 0
 * getters combine with the table.
 */
#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/engine/Application.h"

namespace platform::engine {

Input& Input::Current() { return Application::Current().GetInput(); }

void Input::Push(EvKind kind, int code, glm::vec2 pos) { queue_.push_back(Ev{kind, code, pos}); }

// Slot folds a code outside the tables to 0, so the index Latch later uses stays in range.
void Input::QueueKeyDown(KeyCode key) { Push(EvKind::KeyDown, Slot(key), {}); }
void Input::QueueKeyUp(KeyCode key) { Push(EvKind::KeyUp, Slot(key), {}); }
void Input::QueueMouseMove(glm::vec2 position) { Push(EvKind::MouseMove, 0, position); }
void Input::QueueMouseButton(int button, bool down)
{
    // Other buttons are dropped here, because Latch indexes the key tables with the code
    // unchecked.
    if (button < 0 || button > 2) return;
    Push(down ? EvKind::MouseDown : EvKind::MouseUp, static_cast<int>(KeyCode::Mouse0) + button, {});
}
void Input::QueueTouchBegin(int fingerId, glm::vec2 position) { Push(EvKind::TouchBegin, fingerId, position); }
void Input::QueueTouchMove(int fingerId, glm::vec2 position) { Push(EvKind::TouchMove, fingerId, position); }
void Input::QueueTouchEnd(int fingerId, glm::vec2 position) { Push(EvKind::TouchEnd, fingerId, position); }
void Input::QueueTouchCancel(int fingerId, glm::vec2 position) { Push(EvKind::TouchCancel, fingerId, position); }
void Input::QueueTap(glm::vec2 position, int fingerId)
{
    // Both events reach the same latch, so the touch gets flags 1 | 2 = 3 and phase Ended.
    QueueTouchBegin(fingerId, position);
    QueueTouchEnd(fingerId, position);
}

bool Input::anyKey() const
{
    return std::any_of(held_.begin(), held_.end(), [](uint8_t v) { return v != 0; }) || primaryHeld_;
}

bool Input::anyKeyDown() const { return anyDown_; }

bool Input::GetMouseButton(int button) const
{
    if (button < 0 || button > 2) return false;
    return held_[static_cast<size_t>(static_cast<int>(KeyCode::Mouse0) + button)] != 0 ||
           (button == 0 && primaryHeld_);
}

bool Input::GetMouseButtonDown(int button) const
{
    if (button < 0 || button > 2) return false;
    return down_[static_cast<size_t>(static_cast<int>(KeyCode::Mouse0) + button)] != 0 ||
           (button == 0 && primaryDown_);
}

bool Input::GetMouseButtonUp(int button) const
{
    if (button < 0 || button > 2) return false;
    return up_[static_cast<size_t>(static_cast<int>(KeyCode::Mouse0) + button)] != 0 || (button == 0 && primaryUp_);
}

void Input::Latch()
{
    // A frame without events, edges or touches (most frames) only clears the per-frame flags: the
    // edge tables are clear already, and the pointer is idle unless a button is held.
    if (!edgesSet_ && queue_.empty() && touches_.empty()) {
        anyDown_ = primaryDown_ = primaryUp_ = primaryHeld_ = false;
        // With no touches and no edges, only the held table can still make the pointer busy.
        pointerIdle_ = !GetMouseButton(0);
        return;
    }
    // Most frames bring no key edge; the edge tables are only cleared after one was set.
    if (edgesSet_) {
        down_.fill(0);
        up_.fill(0);
        edgesSet_ = false;
    }
    anyDown_ = false;
    primaryDown_ = primaryUp_ = false;

    // Touches that ended last frame are gone; the rest stand still until an event moves them.
    for (size_t i = 0; i < touches_.size();) {
        // An ended touch stays listed for the frame that reports its end and is dropped at the
        // next latch.
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
            touches_.erase(touches_.begin() + static_cast<long>(i));
            // The flags run parallel to the touches, so both erase the same index. The next entry
            // then moves into slot i, hence no increment.
            touchFlags_.erase(touchFlags_.begin() + static_cast<long>(i));
            continue;
        }
        touches_[i].phase = TouchPhase::Stationary;
        touches_[i].deltaPosition = glm::vec2(0.0f);
        touchFlags_[i] = 0;
        ++i;
    }

    // Swapping hands the queue the emptied buffer from the previous latch, so both vectors keep
    // their capacity.
    latching_.swap(queue_);
    auto find = [this](int id) -> int {
        for (size_t i = 0; i < touches_.size(); ++i)
            if (touches_[i].fingerId == id) return static_cast<int>(i);
        return -1;
    };
    for (const Ev& e : latching_) {
        const size_t k = static_cast<size_t>(e.code);
        switch (e.kind) {
        case EvKind::KeyDown:
        case EvKind::MouseDown:
            // Only a change of state makes an edge: a repeated down for a held key is ignored, as
            // is an up for a key not held.
            if (!held_[k]) {
                down_[k] = 1;
                held_[k] = 1;
                edgesSet_ = true;
                anyDown_ = true;
            }
            break;
        case EvKind::KeyUp:
        case EvKind::MouseUp:
            if (held_[k]) {
                up_[k] = 1;
                held_[k] = 0;
                edgesSet_ = true;
            }
            break;
        case EvKind::MouseMove:
            mousePosition_ = e.pos;
            break;
        case EvKind::TouchBegin: {
            // A begin for a finger already listed restarts that entry in place, so an id is never
            // listed twice.
            int i = find(e.code);
            if (i < 0) {
                touches_.push_back(Touch{});
                touchFlags_.push_back(0);
                i = static_cast<int>(touches_.size()) - 1;
            }
            Touch& t = touches_[static_cast<size_t>(i)];
            t.fingerId = e.code;
            t.position = e.pos;
            t.deltaPosition = glm::vec2(0.0f);
            t.phase = TouchPhase::Began;
            touchFlags_[static_cast<size_t>(i)] = 1;
            anyDown_ = true;
            break;
        }
        case EvKind::TouchMove: {
            const int i = find(e.code);
            if (i < 0) break;
            Touch& t = touches_[static_cast<size_t>(i)];
            // Moves add up within a frame: from x 10 to 12 and then 15 gives a delta of 2 + 3 = 5.
            // The old position must be read before it is overwritten.
            t.deltaPosition += e.pos - t.position;
            t.position = e.pos;
            // Began outlasts moves in the same frame, so code checking the phase still sees the
            // start.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
            break;
        }
        case EvKind::TouchEnd:
        case EvKind::TouchCancel: {
            const int i = find(e.code);
            if (i < 0) break;
            Touch& t = touches_[static_cast<size_t>(i)];
            t.deltaPosition += e.pos - t.position;
            t.position = e.pos;
            t.phase = e.kind == EvKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
            touchFlags_[static_cast<size_t>(i)] |= 2;
            break;
        }
        }
    }
    latching_.clear();

    // The first touch doubles as mouse button 0.
    primaryHeld_ = false;
    if (!touches_.empty()) {
        // The flags are used rather than the phase because a tap's phase is already Ended, yet it
        // must report both down and up.
        const uint8_t f = touchFlags_[0];
        primaryDown_ = (f & 1) != 0;
        primaryUp_ = (f & 2) != 0;
        primaryHeld_ = (f & 2) == 0;
        // While a touch is listed, its position overrides any mouse move from the same latch.
        mousePosition_ = touches_[0].position;
    }
    // Must come last, since the button getters read the primary flags set above.
    pointerIdle_ = touches_.empty() && !GetMouseButton(0) && !GetMouseButtonDown(0) && !GetMouseButtonUp(0);
}

void Input::Reset()
{
    queue_.clear();
    latching_.clear();
    // Held keys are dropped without an up edge, and a later key up for one of them is ignored.
    held_.fill(0);
    down_.fill(0);
    up_.fill(0);
    edgesSet_ = false;
    touches_.clear();
    touchFlags_.clear();
    anyDown_ = primaryDown_ = primaryUp_ = primaryHeld_ = false;
    pointerIdle_ = true;
}

} // namespace platform::engine
