#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace platform::engine {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    Mouse0 = 323, Mouse1, Mouse2,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Input fed by a driver (tests now, a front end later). Between frames the driver queues events;
// the frame's input phase latches them. Screen pixels start bottom-left with y up.
// A press and release queued in one gap read as down and up in the same frame, with held false.
// Mouse button 0 also reports the first touch.
class Input {
public:
    static Input& Current();

    // --- driver side (between frames) ---
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);
    void QueueMouseMove(glm::vec2 position);
    void QueueMouseButton(int button, bool down);
    void QueueTouchBegin(int fingerId, glm::vec2 position);
    void QueueTouchMove(int fingerId, glm::vec2 position);
    void QueueTouchEnd(int fingerId, glm::vec2 position);
    void QueueTouchCancel(int fingerId, glm::vec2 position);
    // Convenience: a quick tap (touch begin and end in one gap).
    void QueueTap(glm::vec2 position, int fingerId = 0);

    // --- code side (during the frame) ---
    // Inline, so a key known where it is read (the back key every frame) costs one byte's read.
    bool GetKey(KeyCode key) const { return held_[static_cast<size_t>(Slot(key))] != 0; }
    bool GetKeyDown(KeyCode key) const { return down_[static_cast<size_t>(Slot(key))] != 0; }
    bool GetKeyUp(KeyCode key) const { return up_[static_cast<size_t>(Slot(key))] != 0; }
    bool anyKey() const;
    bool anyKeyDown() const;

    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool touchSupported() const { return true; }
    // Whether the touch at `index` began in this frame (a quick tap both begins and ends in one).
    bool TouchBeganThisFrame(int index) const
    {
        return index >= 0 && static_cast<size_t>(index) < touchFlags_.size() && (touchFlags_[static_cast<size_t>(index)] & 1) != 0;
    }

    // No touch, and mouse button 0 neither held nor pressed nor released this frame: what an idle
    // pointer pass asks every frame, worked out once at the latch.
    bool pointerIdle() const { return pointerIdle_; }

    // Latches the queued events (the frame's input phase).
    void Latch();
    // Forgets all state (held keys, touches, queue).
    void Reset();

private:
    enum class EvKind : uint8_t { KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, TouchBegin, TouchMove, TouchEnd, TouchCancel };
    struct Ev {
        EvKind kind;
        int code;
        glm::vec2 pos;
    };
    static constexpr int kKeySlots = 512;
    static constexpr int Slot(KeyCode k)
    {
        const int v = static_cast<int>(k);
        return v >= 0 && v < kKeySlots ? v : 0;
    }
    void Push(EvKind kind, int code, glm::vec2 pos);

    std::vector<Ev> queue_;
    std::vector<Ev> latching_;
    std::array<uint8_t, kKeySlots> held_{};
    std::array<uint8_t, kKeySlots> down_{};
    std::array<uint8_t, kKeySlots> up_{};
    std::vector<Touch> touches_;
    std::vector<uint8_t> touchFlags_;  // per touch: 1 began this frame, 2 ended this frame
    glm::vec2 mousePosition_{0.0f};
    bool anyDown_ = false;
    bool edgesSet_ = false;  // down_ or up_ holds a set entry
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    bool primaryHeld_ = false;
    bool pointerIdle_ = true;
};

} // namespace platform::engine
