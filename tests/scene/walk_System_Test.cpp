/*
 * Checks the walking system with small walks whose times and positions can be worked out by hand.
 * A TestWalker gives a path to its controller, which cuts it into timed segments, and WalkFrame
 * moves the clock of a UnitWalkSystem on by some seconds. The tests then read the live slot, the
 * stored segments, the unit's transform and the reports the walker counted. A segment that has run
 * out is reported in the frame after the one whose time passed its end, so many tests add a
 * second, short frame before they look.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/pathfinding/PathfindingSystem.h"
#include "tests/scene/scene_Support.h"
#include "tests/scene/walk_Support.h"

using namespace scene;
using platform::engine::LogLevel;
using scenetest::TestWalker;
using scenetest::WalkFrame;

namespace {

// The compared positions stay within about 100 units of the origin, where neighbouring floats lie
// some 8e-6 apart, so this leaves room for rounding.
constexpr float kEps = 1e-4f;

// The tolerance applies to each axis on its own, not to the distance, and a failure names the axis
// that is off.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = kEps)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Uses exact equality, also on the floats, so it suits slots that must not have been written at
// all rather than values that were computed twice.
bool Same(const UnitWalkSegment& a, const UnitWalkSegment& b)
{
    return a.inUse == b.inUse && a.isCurve == b.isCurve && a.StartTime == b.StartTime && a.Start == b.Start &&
           a.Direction == b.Direction && a.End == b.End && a.curvePivotPoint == b.curvePivotPoint &&
           a.EndTime == b.EndTime && a.MaxTimeToReachEnd == b.MaxTimeToReachEnd && a.Displacement == b.Displacement;
}

// Turns the forward axis +Z by the quaternion and measures it in the XZ plane: 0 degrees looks
// along +Z, 90 along +X. A forward of (0.7, 0, 0.7) gives 45.
float Yaw(const glm::quat& q)
{
    const glm::vec3 f = q * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(f.x, f.z));
}

class Walk : public scenetest::SceneApp {
protected:
    UnitWalkSystem system;

    // The application comes up before the walk system and goes down after it. The clock starts at
    // 0, so the tests can state segment times as absolute seconds.
    void SetUp() override
    {
        SceneApp::SetUp();
        system.Initialize(0.0);
    }
    // The job is ended while the application still exists; the base TearDown comes last.
    void TearDown() override
    {
        system.EndJob();
        SceneApp::TearDown();
    }
    // Copies the used entries of the walker's ring in storage order. Tests that index the result
    // do so on a walker's first paths, where storage order is also walking order.
    std::vector<UnitWalkSegment> Segments(const TestWalker& w)
    {
        std::vector<UnitWalkSegment> out;
        for (const auto& s : w.walk->Model().Segments)
            if (s.inUse == 1) out.push_back(s);
        return out;
    }
};

// No frame is stepped here: the segments are complete as soon as MoveWithPath returns, and the
// clock stays where it was.
TEST_F(Walk, ResolvePathAtSpeedTwo)
{
    // Builds two legs of 10 units, the second turned away from +Z by the given angle, so both
    // durations stay 5 s at speed 2 while only the angle varies.
    auto turn = [](float degrees) {
        const float r = glm::radians(degrees);
        return std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 10}, {10 * std::sin(r), 0, 10 + 10 * std::cos(r)}};
    };
    struct Seg {
        glm::vec3 end;
        double duration;  // < 0: not checked
        bool curve;
    };
    // The name is also the walker's name and the trace text, and two checks after the loop over
    // the segments pick their case by it.
    struct Case {
        const char* name;
        std::vector<glm::vec3> path;
        bool curves;
        std::vector<Seg> segments;
    };
    // A curve starts and ends 1.4 units from the corner. For the first case the straight part is
    // 8.6 units, 4.3 s at speed 2, and the curve is timed by its chord: 1.4 * sqrt(2) = 1.98
    // units, or 0.98995 s. Turns just below 5 degrees stay a plain corner, those just above get a
    // curve. A leg shorter than 1.4 gives a segment that runs backwards: an incoming leg of 1 ends
    // at 1 - 1.4 = -0.4 and takes 0.2 s.
    const std::vector<Case> cases = {
        {"corner with curves", {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, true,
         {{{0, 0, 8.6f}, 4.3, false}, {{1.4f, 0, 10}, 0.98995, true}, {{10, 0, 10}, 4.3, false}}},
        {"corner without curves", {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, false,
         {{{0, 0, 10}, 5.0, false}, {{10, 0, 10}, 5.0, false}}},
        {"4.99 degrees", turn(4.99f), true, {{{0, 0, 10}, 5.0, false}, {turn(4.99f)[2], 5.0, false}}},
        {"5.01 degrees", turn(5.01f), true, {{{}, -1, false}, {{}, -1, true}, {turn(5.01f)[2], -1, false}}},
        {"short incoming leg", {{0, 0, 0}, {0, 0, 1}, {5, 0, 1}}, true,
         {{{0, 0, -0.4f}, 0.2, false}, {{1.4f, 0, 1}, -1, true}, {{5, 0, 1}, 1.8, false}}},
        {"short outgoing leg", {{0, 0, 0}, {0, 0, 10}, {1, 0, 10}}, true,
         {{{0, 0, 8.6f}, 4.3, false}, {{1.4f, 0, 10}, -1, true}, {{1, 0, 10}, 0.2, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWalker* w = TestWalker::Make(c.name, c.curves, &system);
        w->walk->MoveWithPath(c.path);
        const auto segs = Segments(*w);
        // The loop below indexes both lists by the same i, so a differing count has to end the
        // test here.
        ASSERT_EQ(segs.size(), c.segments.size());
        // Segments form a chain without gaps: the first starts at the current time and each later
        // one exactly where its predecessor ends.
        double t = system.GetCurrentTime();
        for (size_t i = 0; i < segs.size(); ++i) {
            if (c.segments[i].duration >= 0) {
                ExpectNear(segs[i].End, c.segments[i].end);
                EXPECT_NEAR(segs[i].MaxTimeToReachEnd, c.segments[i].duration, 1e-4);
            }
            EXPECT_EQ(segs[i].isCurve, c.segments[i].curve ? 1 : 0);
            EXPECT_DOUBLE_EQ(segs[i].StartTime, t);
            t = segs[i].EndTime;
            // Direction is a unit vector for curves and for the backward segments as well.
            EXPECT_NEAR(glm::length(segs[i].Direction), 1.0f, 1e-6f);
        }
        if (std::string(c.name) == "corner with curves") ExpectNear(segs[1].curvePivotPoint, {0, 0, 10});
        // The curve ends at x = 1.4, past the path's end at x = 1, so the last segment has to come
        // back along -X.
        if (std::string(c.name) == "short outgoing leg") ExpectNear(segs[2].Direction, {-1, 0, 0});
        w->walk->ForceStopWalk();
    }
}

TEST_F(Walk, MidCurveTheUnitStandsOnTheCurveFacingAlongIt)
{
    TestWalker* w = TestWalker::Make("car", true, &system);
    w->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    WalkFrame(system, 4.31);                          // the straight part has ended
    // The curve's time counts from 4.3, the end of the straight part, and not from 4.31, when the
    // frame noticed it.
    WalkFrame(system, 4.3 + 0.98995 / 2 - 4.31);      // the curve becomes live; half-way along it
    ExpectNear(w->Position(), {0.35f, 0, 9.65f}, 2e-3f);
    EXPECT_NEAR(Yaw(w->Rotation()), 45.0f, 0.1f);
}

// Each leg takes 0.01 s, so by the first frame of 0.1 s the clock has passed the end of all three.
// They are still handed out one per frame, so no corner report is lost in a long frame.
TEST_F(Walk, ShortSegmentsCompleteOnePerFrame)
{
    TestWalker* w = TestWalker::Make("p", false, &system);
    w->speed = 1;
    w->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 0.01f}, {0, 0, 0.02f}, {0, 0, 0.03f}});
    const size_t started = w->events.size();  // the first leg's direction
    std::vector<size_t> perFrame;
    for (int f = 0; f < 5; ++f) {
        const size_t before = w->events.size();
        WalkFrame(system, 0.1);
        perFrame.push_back(w->events.size() - before);
    }
    EXPECT_EQ(started, 1u);
    // The first frame only moves the clock past the end; the next three report one leg each, and
    // the fifth finds nothing left to do.
    EXPECT_EQ(perFrame, (std::vector<size_t>{0, 1, 1, 1, 0}));
    EXPECT_EQ(w->completed, 1);
    EXPECT_EQ(system.ActiveUnitCount(), 0);
}

TEST_F(Walk, ASpeedChangeRestartsTheRestFromWhereTheUnitStands)
{
    TestWalker* w = TestWalker::Make("p", false, &system);
    w->speed = 1;
    w->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 10}});
    WalkFrame(system, 5.0);
    ExpectNear(w->Position(), {0, 0, 5});
    // Five units remain at 5 s, and at speed 2 they take 2.5 s, so the new end is 7.5. The segment
    // is rebuilt from the present position, so the unit does not jump.
    w->walk->ApplyNewSpeed(2);
    const UnitWalkSegment live = system.GetSegment(w->walk->JobHandle());
    ExpectNear(live.Start, {0, 0, 5});
    EXPECT_DOUBLE_EQ(live.StartTime, 5.0);
    EXPECT_DOUBLE_EQ(live.EndTime, 7.5);
}

// Pausing empties the live slot but leaves the stored segments alone, and those are what Resume
// builds on.
TEST_F(Walk, PauseKeepsTheRingAndASpeedSetWhilePausedAppliesOnResume)
{
    TestWalker* w = TestWalker::Make("p", false, &system);
    w->speed = 1;
    w->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    WalkFrame(system, 2.0);
    w->walk->Pause();
    EXPECT_TRUE(w->walk->IsPaused());
    EXPECT_EQ(system.GetSegment(w->walk->JobHandle()).inUse, 0);
    EXPECT_EQ(Segments(*w).size(), 2u);
    // A new speed must not wake a paused walker; it is only kept for later.
    w->walk->ApplyNewSpeed(4);
    EXPECT_TRUE(w->walk->IsPaused());
    // The system clock runs on during the pause, from 2 s to 5 s, which is why the resumed segment
    // starts at 5.
    for (int i = 0; i < 3; ++i) WalkFrame(system, 1.0);  // nothing moves, nothing completes
    ExpectNear(w->Position(), {0, 0, 2});
    EXPECT_EQ(w->completed, 0);

    w->walk->Resume();
    const UnitWalkSegment live = system.GetSegment(w->walk->JobHandle());
    EXPECT_DOUBLE_EQ(live.StartTime, 5.0);
    EXPECT_DOUBLE_EQ(live.EndTime, 7.0);  // 8 left at speed 4
    EXPECT_FALSE(w->walk->IsPaused());
}

// The live slot takes the next segment before the listener hears of it: a listener that pauses
// at a corner, or starts a new walk on arrival, is not overwritten afterwards.
TEST_F(Walk, WhatAListenerDoesOnAReportIsNotUndoneAfterIt)
{
    TestWalker* w = TestWalker::Make("p", false, &system);
    w->speed = 1;
    w->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    // The first leg ends at 1.0 s. This frame stops at 0.5, the next at 1.1 passes the corner, and
    // the one at 1.2 reports it and so runs the listener.
    WalkFrame(system, 0.5);
    // Paused from inside the corner report: the slot stays empty and the unit stands.
    w->onSegment = [w] { w->walk->Pause(); };
    WalkFrame(system, 0.6);
    WalkFrame(system, 0.1);
    // Removed before the remaining frames, so that what follows shows the pause holding by itself
    // and not a listener pausing again.
    w->onSegment = nullptr;
    EXPECT_TRUE(w->walk->IsPaused());
    EXPECT_EQ(system.GetSegment(w->walk->JobHandle()).inUse, 0);
    const glm::vec3 stood = w->Position();
    for (int i = 0; i < 5; ++i) WalkFrame(system, 0.5);
    ExpectNear(w->Position(), stood);
    EXPECT_EQ(w->completed, 0);

    // Arrival starts the next walk at once: its first segment is live.
    TestWalker* v = TestWalker::Make("v", false, &system);
    v->speed = 1;
    // The count already includes the arrival being reported, so this starts one more walk on the
    // first arrival and none on the second; without the test the walker would never finish.
    v->onCompleted = [v] {
        if (v->completed == 1) v->walk->MoveWithPath(std::vector<glm::vec3>{{5, 0, 5}, {5, 0, 9}});
    };
    v->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 0.5f}});
    WalkFrame(system, 1.0);
    WalkFrame(system, 0.1);
    EXPECT_EQ(v->completed, 1);
    const UnitWalkSegment live = system.GetSegment(v->walk->JobHandle());
    EXPECT_EQ(live.inUse, 1);
    EXPECT_EQ(live.End, glm::vec3(5, 0, 9));
    // The second walk takes 4 s. The limit of 60 frames, 6 s, keeps a walker that never arrives
    // from hanging the test.
    for (int i = 0; i < 60 && v->completed < 2; ++i) WalkFrame(system, 0.1);
    EXPECT_EQ(v->completed, 2);
    ExpectNear(v->Position(), {5, 0, 9});
}

// The second path is appended to the segments still pending and does not replace them, and the
// joined walk counts as a single arrival.
TEST_F(Walk, APathGivenWhileWalkingQueuesBehind)
{
    TestWalker* w = TestWalker::Make("p", false, &system);
    w->speed = 1;
    w->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 4}});
    WalkFrame(system, 1.0);
    w->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 4}, {4, 0, 4}});
    auto segs = Segments(*w);
    ASSERT_EQ(segs.size(), 2u);
    ExpectNear(segs[0].End, {0, 0, 4});
    ExpectNear(segs[1].End, {4, 0, 4});
    for (int i = 0; i < 10 && w->completed == 0; ++i) WalkFrame(system, 1.0);
    EXPECT_EQ(w->completed, 1);
    ExpectNear(w->Position(), {4, 0, 4});
}

TEST_F(Walk, FewerThanTwoPointsCompleteAtTheNextStepAndDisposeKeepsTheSlot)
{
    TestWalker* w = TestWalker::Make("p", false, &system);
    const int slot = w->walk->JobHandle();
    WalkFrame(system, 0.1);
    // One point gives no segment, yet the walker joins the active list for one step, so its
    // listener still hears of an arrival, and hears it from a frame and not from inside this call.
    w->walk->MoveWithPath(std::vector<glm::vec3>{{3, 0, 3}});
    EXPECT_EQ(system.ActiveUnitCount(), 1);
    WalkFrame(system, 0.1);
    EXPECT_EQ(w->completed, 1);
    EXPECT_EQ(system.ActiveUnitCount(), 0);

    // Dispose does not give the slot back: initializing the same controller again returns the old
    // handle, and the number of assigned slots stays at 1.
    w->walk->Dispose();
    EXPECT_FALSE(w->walk->IsInitialized());
    w->walk->Initialize(system);
    EXPECT_EQ(w->walk->JobHandle(), slot);
    EXPECT_EQ(system.AssignedSlots(), 1);

    // A non-finite point counts as no path.
    w->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {NAN, 0, 1}});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not finite"));
    WalkFrame(system, 0.1);
    EXPECT_EQ(w->completed, 2);
}

// Fills every slot, then goes one walker too far, and after that overfills the segment ring of a
// single walker.
TEST_F(Walk, CapacityAndRingLimits)
{
    std::vector<TestWalker*> walkers;
    for (int i = 0; i < UnitWalkSystem::MAX_SIMULATENOUS_PEOPLE; ++i) walkers.push_back(TestWalker::Make("u", false, &system));
    // Taking the last slot is not yet an error; only the walker after it is refused and logged.
    EXPECT_FALSE(system.CanCreateMoreUnits());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "MAX SIMULTANEOUS"));
    TestWalker* extra = TestWalker::Make("extra", false, &system);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MAX SIMULTANEOUS PEOPLE achieved. It's impossible to create more"));
    EXPECT_EQ(extra->walk->JobHandle(), UnitWalkController::NO_JOB_HANDLE);
    // Handles are given out from 0 in order of creation, so the last of 2,500 walkers holds 2499.
    EXPECT_EQ(walkers.back()->walk->JobHandle(), 2499);

    // The slot-less walker touches no slot and arrives at the next step.
    std::vector<UnitWalkSegment> before;
    for (int i = 0; i < 2500; ++i) before.push_back(system.GetSegment(i));
    extra->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 100}});
    for (int i = 0; i < 2500; ++i) {
        ASSERT_TRUE(Same(before[i], system.GetSegment(i))) << i;
    }
    // An index outside the slots may be read and gives a segment with an end time of zero.
    EXPECT_EQ(system.GetSegment(-1).EndTime, 0.0);
    WalkFrame(system, 1.0 / 60);
    EXPECT_EQ(extra->completed, 1);
    // 100 units in one frame of 1/60 s: without a slot the walk is not timed and the unit is put
    // straight at its end.
    ExpectNear(extra->Position(), {0, 0, 100});
    for (int i = 0; i < 2500; ++i) {
        ASSERT_TRUE(Same(before[i], system.GetSegment(i))) << i;
    }
    // Having arrived, it leaves the active list like any walker.
    WalkFrame(system, 1.0 / 60);
    EXPECT_EQ(extra->completed, 1);
    EXPECT_EQ(system.ActiveUnitCount(), 0);

    // A path of 2,501 points needs 2,500 pending segments: the ring is full.
    std::vector<glm::vec3> longPath;
    for (int i = 0; i < 2501; ++i) longPath.push_back({0, 0, static_cast<float>(i)});
    // This walker has no curves, so each of the 2,500 legs becomes exactly one segment.
    walkers[0]->walk->MoveWithPath(longPath);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CharacterGameplayModel: Overwriting segments"));
}

// The lists of active walkers change while the pass is going through them, so the pass must cope
// with entries that vanish or appear under it.
TEST_F(Walk, ListenersMayStartAndStopWalkersDuringTheCompletionPass)
{
    TestWalker* a = TestWalker::Make("a", false, &system);
    TestWalker* b = TestWalker::Make("b", false, &system);
    TestWalker* c = TestWalker::Make("c", false, &system);
    a->speed = b->speed = c->speed = 1;
    a->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 1}});
    b->walk->MoveWithPath(std::vector<glm::vec3>{{5, 0, 0}, {5, 0, 10}});
    // When a arrives it stops b and sends c.
    a->onCompleted = [&] {
        b->walk->ForceStopWalk();
        c->walk->MoveWithPath(std::vector<glm::vec3>{{9, 0, 0}, {9, 0, 1}});
    };
    // At 2.0 s the walk of a is over; the next frame reports it, and b, whose walk lasts 10 s, is
    // stopped on the way.
    WalkFrame(system, 2.0);
    WalkFrame(system, 0.1);
    EXPECT_EQ(a->completed, 1);
    EXPECT_EQ(b->completed, 0);
    EXPECT_FALSE(system.IsUnitActiveOrPending(b->walk.get()));
    EXPECT_TRUE(system.IsUnitActiveOrPending(c->walk.get()));
    for (int i = 0; i < 5; ++i) WalkFrame(system, 0.5);
    EXPECT_EQ(c->completed, 1);

    // A walker that goes away with its view mid-walk leaves the lists at once.
    c->walk->MoveWithPath(std::vector<glm::vec3>{{9, 0, 1}, {9, 0, 50}});
    // This destroys the controller of c from inside the report of a, while c has 49 units to go.
    a->onCompleted = [&] { c->walk.reset(); };
    a->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 1}, {0, 0, 1.1f}});
    for (int i = 0; i < 3; ++i) WalkFrame(system, 0.5);
    EXPECT_EQ(system.ActiveUnitCount(), 0);
    // Further frames after the removal, in which a reference left behind to the destroyed
    // controller would be used.
    for (int i = 0; i < 3; ++i) WalkFrame(system, 0.5);
}

// A crowd longer than the runs the completion pass skips over at once: walkers due in different
// frames side by side, and listeners that stop walkers later in the same run and in the next one,
// drop one mid-run and send off one already passed.
TEST_F(Walk, TheCompletionPassSeesChangesAcrossTheWholeCrowd)
{
    std::vector<TestWalker*> w;
    for (int i = 0; i < 20; ++i) {
        w.push_back(TestWalker::Make("w" + std::to_string(i), false, &system));
        w[i]->speed = 1;
        // Even ones arrive after 1 s, odd ones after 3 s.
        const float length = i % 2 == 0 ? 1.0f : 3.0f;
        w[i]->walk->MoveWithPath(std::vector<glm::vec3>{{static_cast<float>(i), 0, 0}, {static_cast<float>(i), 0, length}});
    }
    // Listeners run in the order of the crowd, so both of these are stopped before the pass gets
    // to them, although they are due in the same frame.
    w[2]->onCompleted = [&] {
        w[6]->walk->ForceStopWalk();  // same run, further on
        w[10]->walk->ForceStopWalk(); // the next run
    };
    // Only the controller goes; the walker itself stays, so its completed count can still be read
    // below.
    w[12]->onCompleted = [&] {
        w[14]->walk.reset();  // goes with its view mid-run
        w[0]->walk->MoveWithPath(std::vector<glm::vec3>{{0, 0, 1}, {0, 0, 2}});  // already passed
    };
    WalkFrame(system, 2.0);
    WalkFrame(system, 0.01);  // at 2 s: the even ones are due
    std::vector<int> expected(20, 0);
    for (int i = 0; i < 20; i += 2) expected[i] = 1;
    // Stopped or destroyed before their turn, so these three never report an arrival although
    // their time was up.
    expected[6] = expected[10] = expected[14] = 0;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(w[i]->completed, expected[i]) << i;
    EXPECT_FALSE(system.IsUnitActiveOrPending(w[6]->walk.get()));
    EXPECT_FALSE(system.IsUnitActiveOrPending(w[10]->walk.get()));
    EXPECT_EQ(system.ActiveUnitCount(), 10 + 1);  // the odd ones and w0 again

    WalkFrame(system, 2.0);
    WalkFrame(system, 0.01);  // at 4 s: the odd ones and w0's second walk
    for (int i = 1; i < 20; i += 2) expected[i] = 1;
    expected[0] = 2;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(w[i]->completed, expected[i]) << i;
    EXPECT_EQ(system.ActiveUnitCount(), 0);
}

TEST_F(Walk, AWalkClockOfDaysStepsLikeOneThatStartedAtZero)
{
    // A second system with its own clock, stepped side by side with the one of the fixture.
    UnitWalkSystem late;
    late.Initialize(1048576.0);  // 2^20 s, where a float clock advances in steps of 0.125 s
    TestWalker* early = TestWalker::Make("early", true, &system);
    TestWalker* old = TestWalker::Make("old", true, &late);
    const std::vector<glm::vec3> path{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    early->walk->MoveWithPath(path);
    old->walk->MoveWithPath(path);
    // 600 frames make 10 s, about 20 units at speed 2. That takes both walkers through both
    // curves, as the second one ends after some 19.8 units.
    for (int f = 0; f < 600; ++f) {
        WalkFrame(system, 1.0 / 60);
        WalkFrame(late, 1.0 / 60);
        if (f % 10 == 0) {
            ExpectNear(early->Position(), old->Position());
        }
    }
    EXPECT_EQ(early->completed, old->completed);
    // TearDown ends only the fixture's own system, so this one is ended before it leaves scope.
    late.EndJob();
}

TEST_F(Walk, FailedSearchesReportOneErrorAndAHeldPathNeedNotBeWalked)
{
    TestWalker* w = TestWalker::Make("p", false, &system);
    // There is no graph yet, so the search has no node to start from. It must fail with exactly
    // one report to the walker and one line in the log.
    w->walk->MoveWithPathfinding({0, 0, 0}, {5, 0, 0}, "", "");
    Step();
    EXPECT_EQ(w->errors, std::vector<std::string>{"No walkable node near the start"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to calculate pathfinding. \n Error: No walkable node near the start"));

    auto* graph = pathfinding->AddGraph<platform::pathfinding::PointGraph>();
    auto* a = graph->AddNode(platform::pathfinding::IntPosition(glm::vec3(0, 0, 0)));
    auto* b = graph->AddNode(platform::pathfinding::IntPosition(glm::vec3(5, 0, 0)));
    platform::pathfinding::PointGraph::Connect(*a, *b, 5);
    pathfinding->Scan();
    // With this off, the finished path is held by the controller for the caller to read, and no
    // segment is made from it.
    w->walk->autoWalkOnPathCalculated = false;
    w->walk->MoveWithPathfinding({0, 0, 0}, {5, 0, 0}, "", "");
    Step();
    ASSERT_NE(w->walk->CalculatedPath(), nullptr);
    EXPECT_TRUE(w->walk->CalculatedPath()->IsHeldBy(w->walk.get()));
    EXPECT_EQ(w->walk->CalculatedPath()->vectorPath.size(), 2u);
    EXPECT_EQ(system.ActiveUnitCount(), 0);

    // Two requests in a row: the walker sees only the second.
    w->walk->autoWalkOnPathCalculated = true;
    // Replaced by the next line before any step has run, so neither a walk nor an error may come
    // from this request.
    w->walk->MoveWithPathfinding({0, 0, 0}, {0, 0, 0}, "", "");
    w->walk->MoveWithPathfinding({0, 0, 0}, {5, 0, 0}, "", "");
    Step();
    EXPECT_EQ(w->errors.size(), 1u);
    EXPECT_EQ(system.ActiveUnitCount(), 1);
    // The two nodes give a path of two points and so one segment; a second one would mean that the
    // first request was walked too.
    EXPECT_EQ(Segments(*w).size(), 1u);
}

// Positions and rotations of many seeded walkers after 300 frames, in one job mode.
std::vector<float> RunCrowd(bool sequential, int workers)
{
    scenetest::TempFolder data;
    platform::engine::Application app(scenetest::QuietOptions(data, sequential, workers));
    platform::engine::LogCapture quiet;
    UnitWalkSystem system;
    system.Initialize(0.0);
    // The fixed seed gives every call the same speeds and paths, so runs differ only in how the
    // job is spread over workers.
    platform::engine::Random random(99);
    std::vector<TestWalker*> crowd;
    // Uses all 2,500 slots, half of the walkers with curves, so both kinds of segment are stepped.
    for (int i = 0; i < 2500; ++i) {
        TestWalker* w = TestWalker::Make("w", i % 2 == 0, &system);
        w->speed = random.Range(1.0f, 5.0f);
        std::vector<glm::vec3> path;
        for (int k = 0; k < 6; ++k) path.push_back({random.Range(-50.0f, 50.0f), 0, random.Range(-50.0f, 50.0f)});
        w->walk->MoveWithPath(path);
        crowd.push_back(w);
    }
    for (int f = 0; f < 300; ++f) WalkFrame(system, 1.0 / 60);
    // The job is ended before any transform is read, so that no worker is still writing to them.
    system.EndJob();
    std::vector<float> out;
    for (TestWalker* w : crowd) {
        const glm::vec3 p = w->Position();
        const glm::quat q = w->Rotation();
        out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    // The crowd holds plain pointers, so leaving this function would not drop the controllers.
    // They were made for the local system and must go before it does.
    for (TestWalker* w : crowd) w->walk.reset();
    return out;
}

TEST(WalkDeterminism, SequentialOneWorkerAndManyWorkersAreBitIdentical)
{
    const std::vector<float> sequential = RunCrowd(true, 0);
    const std::vector<float> one = RunCrowd(false, 1);
    const std::vector<float> many = RunCrowd(false, 4);
    ASSERT_EQ(sequential.size(), one.size());
    ASSERT_EQ(sequential.size(), many.size());
    // Compares bytes and not values, so even 0.0 against -0.0 counts as a difference. The sizes
    // were asserted first, which keeps the comparison inside both arrays.
    EXPECT_EQ(std::memcmp(sequential.data(), one.data(), sequential.size() * sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(sequential.data(), many.data(), sequential.size() * sizeof(float)), 0);
}

} // namespace
