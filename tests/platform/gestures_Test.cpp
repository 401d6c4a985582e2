/*
 * Drives a simulated application with queued touches and mouse input and checks which gesture
 * events come out, and in what order. Input is queued first and takes effect when Frame steps the
 * application; the gesture events raised then reach GestureLog, which turns them into text lines.
 * A test compares the whole list, so an extra, missing or reordered event fails it. The last test
 * leaves gestures aside and checks the interface pointer's answers with and without a hit
 * predicate.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/gestures/Gestures.h"
#include "platform/gestures/InterfacePointer.h"
#include "sim_TestApp.h"

namespace {

using platform::gestures::Gestures;
using platform::gestures::PinchInfo;
using platform::gestures::SwipeInfo;

// Every gesture event as one line, in arrival order.
struct GestureLog {
    std::vector<std::string> lines;
    // The handlers capture this and are not removed here, so the log has to stay where it was
    // constructed: a copy would receive nothing, as events would still go to the original.
    explicit GestureLog(Gestures& g)
    {
        g.onSimpleTap.Add([this](glm::vec2 p) { lines.push_back(fmt::format("tap {} {}", p.x, p.y)); });
        g.onSwipeStart.Add([this](const SwipeInfo& s) {
            lines.push_back(fmt::format("swipe start {} {} fingers {}", s.startPosition.x, s.startPosition.y, s.fingers));
        });
        g.onSwipe.Add([this](const SwipeInfo& s) {
            lines.push_back(fmt::format("swipe {} {} fingers {}", s.position.x, s.position.y, s.fingers));
        });
        g.onSwipeEnd.Add([this](const SwipeInfo&) { lines.push_back("swipe end"); });
        // Logged without its values, so the lines show just when a pinch is reported; the in and
        // out lines carry the change of distance.
        g.onPinch.Add([this](const PinchInfo&) { lines.push_back("pinch"); });
        g.onPinchIn.Add([this](const PinchInfo& p) { lines.push_back(fmt::format("pinch in {}", p.deltaPinch)); });
        g.onPinchOut.Add([this](const PinchInfo& p) { lines.push_back(fmt::format("pinch out {}", p.deltaPinch)); });
        g.onPinchEnd.Add([this](const PinchInfo&) { lines.push_back("pinch end"); });
    }
};

class GesturesTest : public ::testing::Test {
protected:
    // Members initialise in declaration order: the application must exist before
    // Gestures::Current() is asked for, and log subscribes through the reference bound just before
    // it.
    simtest::SimApp app;
    Gestures& gestures = Gestures::Current();
    GestureLog log{gestures};
    platform::engine::Input& input() { return app->GetInput(); }
    void Frame(float dt = 0.05f) { app->Step(dt); }
};

TEST_F(GesturesTest, TapAgainstSwipeAtTheThresholds)
{
    struct Case {
        const char* name;
        float move;     // pixels along x before lifting
        int frames;     // frames of 0.05 s the finger stays down before it moves, then one more to lift
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"still and quick", 0.0f, 1, {"tap 100 100"}},
        {"moved exactly the threshold", 24.0f, 1, {"tap 124 100"}},
        {"moved past the threshold", 25.0f, 1, {"swipe start 100 100 fingers 1", "swipe end"}},
        {"lifted within the tap time", 0.0f, 4, {"tap 100 100"}},
        {"lifted after the tap time", 0.0f, 6, {}},
    };
    // The cases share one application, so each must lift its finger before the next begins; only
    // the log is cleared between them.
    for (const Case& c : cases) {
        log.lines.clear();
        input().QueueTouchBegin(0, {100, 100});
        Frame();
        // The lift is handled frames + 1 steps after the touch: 0.25 s later for 4 frames, which
        // still taps, and 0.35 s later for 6, which gives nothing.
        for (int i = 0; i < c.frames - 1; ++i) Frame();
        input().QueueTouchMove(0, {100 + c.move, 100});
        Frame();
        input().QueueTouchEnd(0, {100 + c.move, 100});
        Frame();
        // One more step after the lift, so that an event arriving late would also land in the log
        // and fail the comparison.
        Frame();
        EXPECT_EQ(log.lines, c.expected) << c.name;
    }
}

TEST_F(GesturesTest, ATapWithinOneGapAndAMouseClickTap)
{
    // The whole tap is queued before a single step, so press and release fall between two frames;
    // the mouse click below spreads them over two.
    input().QueueTap({40, 50});
    Frame();
    input().QueueMouseMove({7, 8});
    input().QueueMouseButton(0, true);
    Frame();
    input().QueueMouseButton(0, false);
    Frame();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"tap 40 50", "tap 7 8"}));
}

TEST_F(GesturesTest, ACancelledTouchGivesNoTap)
{
    input().QueueTouchBegin(0, {10, 10});
    Frame();
    input().QueueTouchCancel(0, {10, 10});
    Frame();
    // Here the touch begins and is cancelled before any frame sees it, whereas the first one had
    // already been down for a frame.
    input().QueueTouchBegin(1, {10, 10});
    input().QueueTouchCancel(1, {10, 10});
    Frame();
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(GesturesTest, ASwipeReportsEachFrameItMovesAndEndsWhenTheLastFingerLifts)
{
    input().QueueTouchBegin(0, {0, 0});
    Frame();
    // Passing the threshold logs only the start, at the point of first contact (0, 0) and not at
    // 30; positions follow from the next moving frame on.
    input().QueueTouchMove(0, {30, 0});
    Frame();
    Frame();  // still: nothing
    input().QueueTouchMove(0, {40, 5});
    Frame();
    input().QueueTouchEnd(0, {40, 5});
    Frame();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"swipe start 0 0 fingers 1", "swipe 40 5 fingers 1", "swipe end"}));
}

TEST_F(GesturesTest, APinchArrivesBeforeInOrOutWithThePositiveChangeOfDistance)
{
    input().QueueTouchBegin(0, {100, 100});
    input().QueueTouchBegin(1, {200, 100});
    Frame();  // distance 100: pinch only
    input().QueueTouchMove(1, {250, 100});
    Frame();  // 150: out by 50
    Frame();  // unchanged: pinch only
    input().QueueTouchMove(1, {130, 100});
    Frame();  // 30: in by 120
    input().QueueTouchEnd(1, {130, 100});
    Frame();
    input().QueueTouchEnd(0, {100, 100});
    Frame();
    // The fingers took part in a pinch, so neither lifting taps; finger 1's travel started a swipe.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"pinch", "pinch", "pinch out 50", "swipe start 200 100 fingers 2",
                                                   "pinch", "pinch", "pinch in 120", "swipe 130 100 fingers 2",
                                                   "pinch end", "swipe end"}));
}

TEST_F(GesturesTest, EventsCanBeRaisedDirectly)
{
    // No frame is stepped: the handlers run inside the Raise calls. The 3 in PinchInfo is the
    // deltaPinch that the log prints.
    gestures.RaiseSimpleTap({1, 2});
    gestures.RaisePinchIn(PinchInfo{{0, 0}, 10, 3});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"tap 1 2", "pinch in 3"}));
}

TEST(InterfacePointerTest, WithoutAnInterfaceThePointerIsNeverOverItAndARaycastFindsNothing)
{
    simtest::SimApp app;
    auto& pointer = platform::gestures::InterfacePointer::Current();
    // Starts with three entries, so the check below proves that Raycast empties the vector and
    // does not merely add nothing.
    std::vector<platform::ui::RaycastResult> results(3);
    EXPECT_FALSE(pointer.IsPointerOverInterface(0));
    pointer.Raycast({5, 5}, results);
    EXPECT_TRUE(results.empty());
    pointer.over = [](int id) { return id == 0; };
    EXPECT_TRUE(pointer.IsPointerOverInterface(0));
    EXPECT_FALSE(pointer.IsPointerOverInterface(-1));
}

} // namespace
