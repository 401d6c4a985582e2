/*
 * Queues key, mouse and touch events, steps the application and reads the resulting input state
 * back. Queued events change nothing until the input phase of the next step latches them. Down and
 * up flags then last for that one frame, while held state lasts until a release arrives. Tests
 * therefore queue, step and read in that order, often with a further empty step to show what
 * expires.
 */
#include <functional>
#include <vector>

#include "engine_core_Support.h"
#include "platform/engine/Input.h"

namespace enginetest {
namespace {

class InputTest : public EngineTest {
protected:
    Input& in() { return app().GetInput(); }
};

// The three answers for one key in one frame, compared as a unit so that a failure shows the whole
// state. The stream operator is what GoogleTest uses to print it.
struct KeyRead {
    bool down, held, up;
    friend bool operator==(const KeyRead& a, const KeyRead& b)
    {
        return a.down == b.down && a.held == b.held && a.up == b.up;
    }
    friend std::ostream& operator<<(std::ostream& o, const KeyRead& k)
    {
        return o << "{down " << k.down << ", held " << k.held << ", up " << k.up << "}";
    }
};

TEST_F(InputTest, AQuickPressAndReleaseReadsAsDownAndUpInOneFrameWithoutHeld)
{
    // Both events land in the same frame. Down and up each record that an event happened, while
    // held is the state after the last one, so it reads false.
    in().QueueKeyDown(KeyCode::Space);
    in().QueueKeyUp(KeyCode::Space);
    app().Step(0.01f);
    EXPECT_EQ((KeyRead{in().GetKeyDown(KeyCode::Space), in().GetKey(KeyCode::Space), in().GetKeyUp(KeyCode::Space)}),
              (KeyRead{true, false, true}));
    app().Step(0.01f);
    EXPECT_EQ((KeyRead{in().GetKeyDown(KeyCode::Space), in().GetKey(KeyCode::Space), in().GetKeyUp(KeyCode::Space)}),
              (KeyRead{false, false, false}));
}

TEST_F(InputTest, AHeldKeyIsDownOnlyInItsFirstFrame)
{
    std::vector<KeyRead> reads;
    auto read = [&] {
        reads.push_back({in().GetKeyDown(KeyCode::A), in().GetKey(KeyCode::A), in().GetKeyUp(KeyCode::A)});
    };
    in().QueueKeyDown(KeyCode::A);
    app().Step(0.01f);
    read();
    app().Step(0.01f);
    read();
    in().QueueKeyUp(KeyCode::A);
    app().Step(0.01f);
    read();
    EXPECT_EQ(reads, (std::vector<KeyRead>{{true, true, false}, {false, true, false}, {false, false, true}}));
}

TEST_F(InputTest, EventsQueuedBetweenFramesAreLatchedByTheNextInputPhase)
{
    bool seenInInputHook = false;
    // The hook runs after the latch within the same phase, so it already sees the press.
    app().AddHook(FramePhase::Input, [&] { seenInInputHook = in().GetMouseButtonDown(1); });
    in().QueueMouseMove(glm::vec2(10, 20));
    in().QueueMouseButton(1, true);
    EXPECT_FALSE(in().GetMouseButtonDown(1)) << "nothing changes before the frame";
    app().Step(0.01f);
    EXPECT_TRUE(seenInInputHook);
    EXPECT_TRUE(in().GetMouseButton(1));
    EXPECT_EQ(in().mousePosition(), glm::vec2(10, 20));
}

TEST_F(InputTest, TheFirstTouchCountsAsMouseButtonZero)
{
    // 7 is the id given by the caller, while GetTouch takes a position in the list, so this finger
    // is found at 0.
    in().QueueTouchBegin(7, glm::vec2(100, 200));
    app().Step(0.01f);
    EXPECT_TRUE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButton(0));
    EXPECT_EQ(in().mousePosition(), glm::vec2(100, 200));
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().GetTouch(0).fingerId, 7);
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Began);

    // The delta is the distance from the last frame's position: 110 - 100 = 10 and 190 - 200 =
    // -10.
    in().QueueTouchMove(7, glm::vec2(110, 190));
    app().Step(0.01f);
    EXPECT_FALSE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButton(0));
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in().GetTouch(0).deltaPosition, glm::vec2(10, -10));

    // With no event queued, the finger stays down but turns stationary and its delta returns to
    // zero.
    app().Step(0.01f);
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(in().GetTouch(0).deltaPosition, glm::vec2(0, 0));

    // An ended touch stays listed for one frame so that its Ended phase can be read, and the
    // following step removes it.
    in().QueueTouchEnd(7, glm::vec2(110, 190));
    app().Step(0.01f);
    EXPECT_TRUE(in().GetMouseButtonUp(0));
    EXPECT_FALSE(in().GetMouseButton(0));
    EXPECT_EQ(in().GetTouch(0).phase, TouchPhase::Ended);
    app().Step(0.01f);
    EXPECT_EQ(in().touchCount(), 0);
}

TEST_F(InputTest, AQuickTapReadsAsMouseDownAndUpInOneFrame)
{
    in().QueueTap(glm::vec2(5, 5));
    app().Step(0.01f);
    EXPECT_TRUE(in().GetMouseButtonDown(0));
    EXPECT_TRUE(in().GetMouseButtonUp(0));
    EXPECT_FALSE(in().GetMouseButton(0));
}

TEST_F(InputTest, SeveralTouchesKeepTheirIdsAndACancelEndsOne)
{
    in().QueueTouchBegin(1, glm::vec2(1, 1));
    in().QueueTouchBegin(2, glm::vec2(2, 2));
    app().Step(0.01f);
    ASSERT_EQ(in().touchCount(), 2);
    // Finger 2 sits at index 1. Like an ended touch it remains for one frame, as Canceled, and
    // finger 1 keeps its place.
    in().QueueTouchCancel(2, glm::vec2(2, 2));
    app().Step(0.01f);
    EXPECT_EQ(in().GetTouch(1).phase, TouchPhase::Canceled);
    app().Step(0.01f);
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().GetTouch(0).fingerId, 1);
}

// The pointer pass skips a frame only when the pointer is idle: every frame a button or finger is
// down, held or let go reads as busy, and the frame after the release as idle again.
TEST_F(InputTest, ThePointerIsIdleOnlyInFramesWithoutButtonZeroOrTouches)
{
    struct Case {
        const char* name;
        std::function<void(Input&)> queue;
        // The length of this list also sets how many steps a case takes.
        std::vector<bool> idleByFrame;  // after each step; the second and later steps queue nothing
    };
    // Keys, mouse moves and button 1 leave the pointer idle. The held touch and the mouse press
    // stay busy in the second frame too, because no release is ever queued for them.
    const std::vector<Case> cases = {
        {"nothing", [](Input&) {}, {true}},
        {"a key", [](Input& i) { i.QueueKeyDown(KeyCode::Space); }, {true}},
        {"a mouse move", [](Input& i) { i.QueueMouseMove({3, 4}); }, {true}},
        {"a quick tap", [](Input& i) { i.QueueTap({5, 5}); }, {false, true}},
        {"a held touch", [](Input& i) { i.QueueTouchBegin(0, {5, 5}); }, {false, false}},
        {"a mouse press", [](Input& i) { i.QueueMouseButton(0, true); }, {false, false}},
        {"a press and release of the mouse", [](Input& i) {
             // Both halves are latched in one frame, so the button is never seen as held, yet that
             // frame must still count as busy.
             i.QueueMouseButton(0, true);
             i.QueueMouseButton(0, false);
         }, {false, true}},
        {"the right button", [](Input& i) { i.QueueMouseButton(1, true); }, {true}},
    };
    for (const Case& c : cases) {
        // Drops whatever the last case left pressed. Without it, the held touch would keep the
        // pointer busy in the cases after it.
        in().Reset();
        EXPECT_TRUE(in().pointerIdle()) << c.name;
        c.queue(in());
        for (size_t f = 0; f < c.idleByFrame.size(); ++f) {
            app().Step(0.01f);
            EXPECT_EQ(in().pointerIdle(), c.idleByFrame[f]) << c.name << ", frame " << f;
        }
    }
}

} // namespace
} // namespace enginetest
