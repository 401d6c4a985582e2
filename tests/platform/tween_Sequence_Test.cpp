/*
 * Drives a TweenManager by hand, without an application, and checks sequences, loops, handles and
 * failures against an exact clock. TweenClock steps the manager by 0.125 s unless told otherwise,
 * and its marks record a name and a frame, so one list of events fixes both order and time. The
 * first update of a tween starts it at time 0 and its delta is not counted; frame k therefore
 * stands at k * 0.125 s, and a mark lands in the first frame at or past its time. BuildReference
 * supplies the timeline shared by the frame-by-frame test and the control cases.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

using namespace platform::tween;

namespace {

// Frames of the manager's own clock: frame k is the k-th Update (the first is frame 0).
struct TweenClock : ::testing::Test {
    TweenManager m;
    std::vector<std::string> events;
    int frame = 0;

    void SetUp() override { platform::engine::Log::SetConsoleEnabled(false); }

    // A negative unscaled delta means "the same as dt". The counter rises after the update, so
    // callbacks inside an update carry its own index, while those fired by a handle call between
    // updates carry the next one: after Steps(5), Complete() marks its events @5.
    void Step(float dt = 0.125f, float unscaled = -1.0f) {
        m.Update(dt, unscaled < 0.0f ? dt : unscaled);
        ++frame;
    }
    void Steps(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) Step(dt);
    }
    std::function<void()> Mark(std::string name) {
        return [this, name] { events.push_back(fmt::format("{}@{}", name, frame)); };
    }
    // Both closures hold a reference to v, so v must outlive the tween's last step. The getter
    // supplies the start value when the tween starts, not here, which is what lets chained tweens
    // continue from where the previous one ended.
    Tween FloatTo(float& v, float end, float duration) {
        return m.To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
    }
};

// Holds the values the reference tweens write, together with the sequence's handle. The setters
// refer to x, y and z of the object passed to BuildReference, so results must be read from that
// object; in the returned copy these three are never written by a tween.
struct Built {
    float x = 0, y = 0, z = 0;
    Sequence s;
};

// The timeline of the reference sequence: a at 0; x 0..1; y joined with delay 0.15 over 0.4;
// z inserted at 0.5 over 0.8; c at 1.1; completions d1 and d2.
Built BuildReference(TweenClock& c, Built& b) {
    b.s = c.m.NewSequence();
    b.s.AppendCallback(c.Mark("a"));
    b.s.Append(c.FloatTo(b.x, 1, 1.0f).SetEase(Ease::Linear).OnStart(c.Mark("x.start")).OnComplete(c.Mark("x.done")));
    // Join counts from the time x was appended, 0, so y runs from 0.15 to 0.55 and its marks fall
    // in frames 2 (0.25 s) and 5 (0.625 s).
    b.s.Join(c.FloatTo(b.y, 1, 0.4f).SetDelay(0.15f).OnStart(c.Mark("y.start")).OnComplete(c.Mark("y.done")));
    b.s.Insert(0.5f, c.FloatTo(b.z, 1, 0.8f).OnStart(c.Mark("z.start")).OnComplete(c.Mark("z.done")));
    b.s.InsertCallback(1.1f, c.Mark("c"));
    b.s.OnComplete(c.Mark("d1")).OnComplete(c.Mark("d2"));
    return b;
}

} // namespace

TEST_F(TweenClock, ReferenceSequencePlaysFrameByFrame) {
    Built b;
    BuildReference(*this, b);
    events.push_back("built");
    EXPECT_TRUE(events.size() == 1) << "building runs nothing";
    // z ends last, at 0.5 + 0.8 = 1.3, after x at 1.0 and the callback at 1.1.
    EXPECT_NEAR(b.s.Duration(), 1.3f, 1e-5f);
    Steps(13);
    // Times round up to the frame grid: 0.5 is met exactly in frame 4, 1.1 waits for 1.125 in
    // frame 9, and 1.3 waits for 1.375 in frame 11. The sequence's own completions follow the end
    // of its last child.
    const std::vector<std::string> expected{"built",  "a@0",    "x.start@0", "y.start@2", "z.start@4", "y.done@5",
                                            "x.done@8", "c@9", "z.done@11", "d1@11",     "d2@11"};
    EXPECT_EQ(events, expected);
    EXPECT_FLOAT_EQ(b.x, 1.0f);
    EXPECT_FLOAT_EQ(b.z, 1.0f);
    EXPECT_FALSE(b.s.IsActive());
}

// One way of ending the reference sequence at 0.5 s; insideCall lists the marks that must appear
// during the call itself.
struct HalfWayCase {
    const char* name;
    int action; // 0 Complete, 1 Kill, 2 Kill(true)
    std::vector<std::string> insideCall;
};

class TweenHalfWay : public TweenClock, public ::testing::WithParamInterface<HalfWayCase> {};

TEST_P(TweenHalfWay, EndsAsAsked) {
    Built b;
    BuildReference(*this, b);
    Steps(5); // frames 0..4: the sequence stands at 0.5 s
    events.clear();
    switch (GetParam().action) {
    case 0: b.s.Complete(); break;
    case 1: b.s.Kill(); break;
    default: b.s.Kill(true); break;
    }
    // The marks are compared before another update runs, so a completion put off to the next step
    // would fail here. The ten steps that follow must add nothing.
    EXPECT_EQ(events, GetParam().insideCall);
    events.clear();
    Steps(10);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(b.s.IsActive());
}

// Completing runs what is left in timeline order: y's end (0.55), x's end (1.0), c (1.1), z's end
// (1.3), then d1 and d2. z.start is absent because z had already started in frame 4. A plain Kill
// runs none of these.
INSTANTIATE_TEST_SUITE_P(
    Control, TweenHalfWay,
    ::testing::Values(HalfWayCase{"Complete", 0, {"y.done@5", "x.done@5", "c@5", "z.done@5", "d1@5", "d2@5"}},
                      HalfWayCase{"Kill", 1, {}},
                      HalfWayCase{"KillCompleting", 2, {"y.done@5", "x.done@5", "c@5", "z.done@5", "d1@5", "d2@5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenClock, NestedSequenceCompletedThroughItsHandleRunsItsRestOnce) {
    auto outer = m.NewSequence();
    auto inner = m.NewSequence();
    // At 0.25 s both callbacks, at 0.5 and 1.0, are still ahead, so completing the inner sequence
    // has to run them in order before inner.done.
    inner.AppendInterval(0.5f).AppendCallback(Mark("inner.half")).AppendInterval(0.5f).AppendCallback(Mark("inner.end"));
    inner.OnComplete(Mark("inner.done"));
    outer.Append(inner).AppendCallback(Mark("outer.after")).OnComplete(Mark("outer.done"));
    Steps(3); // 0.25 s into the inner sequence
    inner.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"inner.half@3", "inner.end@3", "inner.done@3"}));
    EXPECT_TRUE(outer.IsActive());
    events.clear();
    Steps(10);
    // The parent keeps its own timing: its callback at 1.0 s comes in frame 8.
    EXPECT_EQ(events, (std::vector<std::string>{"outer.after@8", "outer.done@8"}));
}

// A child's setter that completes its own nested sequence is inside that completion when the
// completion drives it to its end: it must not start the completion over (which recursed until the
// stack ran out).
TEST_F(TweenClock, NestedSequenceCompletedFromItsOwnChildsSetterCompletesOnce) {
    float x = 0.0f;
    int sets = 0;
    Sequence inner = m.NewSequence();
    inner.Append(m.To<float>([&x] { return x; },
                             [&](float v) {
                                 x = v;
                                 ++sets;
                                 // Frame 2 is the third update. The completion calls this setter
                                 // again with the end value while frame is still 2, so Complete()
                                 // is entered once more from within itself.
                                 if (frame == 2) inner.Complete();
                             },
                             1.0f, 1.0f)
                     .SetEase(Ease::Linear))
        .AppendCallback(Mark("inner.end"))
        .OnComplete(Mark("inner.done"));
    auto outer = m.NewSequence();
    outer.Append(inner).AppendCallback(Mark("outer.after")).OnComplete(Mark("outer.done"));
    Steps(3);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner.end@2", "inner.done@2"}));
    EXPECT_FALSE(inner.IsActive());
    // The parent still runs until 1.0 s after the child has ended; the count shows that it no
    // longer drives the child's setter.
    const int setsAtTheEnd = sets;
    events.clear();
    Steps(10);
    EXPECT_EQ(sets, setsAtTheEnd);
    EXPECT_EQ(events, (std::vector<std::string>{"outer.after@8", "outer.done@8"}));
}

// A completion callback that adds another: the new one waits for the next completion, which a nested
// tween reaches again in the next cycle of its sequence, where both run in the order added.
TEST_F(TweenClock, CallbackAddedWhileCompletingRunsAtTheNextCompletion) {
    float v = 0.0f;
    auto s = m.NewSequence();
    auto nested = FloatTo(v, 1.0f, 0.25f);
    bool added = false;
    auto mark = Mark("a");
    nested.OnComplete([&, mark] {
        mark();
        if (added) return;
        added = true;
        nested.OnComplete(Mark("added"));
    });
    // One cycle is 0.25 + 0.25 = 0.5 s, so nested ends at 0.25 s (frame 2) and at 0.75 s (frame
    // 6). Eight steps reach 0.875 s, short of the second cycle's end.
    s.Append(nested).AppendInterval(0.25f).SetLoops(2);
    Steps(8);
    EXPECT_EQ(events, (std::vector<std::string>{"a@2", "a@6", "added@6"}));
}

TEST_F(TweenClock, EmptySequenceCompletesInItsFirstUpdate) {
    auto s = m.NewSequence();
    s.OnComplete(Mark("done"));
    // An empty sequence is not finished on creation: it waits for an update, which then both
    // starts and ends it.
    EXPECT_TRUE(s.IsActive());
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"done@0"});
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenClock, AppendedMovesChainFromWhereThePreviousEnded) {
    float v = 0.0f; // A=0, B=1, C=3
    std::vector<float> seenAtSecondStart;
    auto s = m.NewSequence();
    s.Append(FloatTo(v, 1.0f, 0.5f).SetEase(Ease::Linear));
    // This handler runs after the first tween has written its end value, so it sees 1 and not the
    // 0 from which the sequence began.
    s.Append(FloatTo(v, 3.0f, 0.5f).SetEase(Ease::Linear).OnStart([&] { seenAtSecondStart.push_back(v); }));
    Steps(5); // 0.5 s: the first ended
    EXPECT_FLOAT_EQ(v, 1.0f);
    Step();   // 0.625: a quarter into B -> C
    // The start is read as 1, hence 1 + 0.25 * (3 - 1) = 1.5; a start read when the tween was made
    // would be 0 and give 0.75.
    EXPECT_FLOAT_EQ(v, 1.5f);
    EXPECT_EQ(seenAtSecondStart, std::vector<float>{1.0f});
    Steps(4);
    EXPECT_FLOAT_EQ(v, 3.0f);
}

TEST_F(TweenClock, InfiniteLoopOfIntervalAndCallback) {
    auto s = m.NewSequence();
    // A loop count of -1 repeats without end, so the full duration is infinite while
    // Duration(false) still gives one cycle.
    s.AppendInterval(0.5f).AppendCallback(Mark("tick")).SetLoops(-1).OnComplete(Mark("done"));
    EXPECT_TRUE(std::isinf(s.Duration()));
    EXPECT_FLOAT_EQ(s.Duration(false), 0.5f);
    Steps(13); // 1.5 s
    EXPECT_EQ(events, (std::vector<std::string>{"tick@4", "tick@8", "tick@12"}));
    Step(); // a quarter into the fourth cycle
    events.clear();
    // With no last cycle to jump to, completing an endless sequence finishes the current one: its
    // tick fires once more, then done.
    s.Complete();
    EXPECT_EQ(events, (std::vector<std::string>{"tick@14", "done@14"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenClock, FiniteLoopsDurationAndElapsed) {
    float v = 0;
    auto t = FloatTo(v, 1.0f, 1.0f).SetLoops(3).SetEase(Ease::Linear).OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(t.Duration(), 3.0f);
    EXPECT_FLOAT_EQ(t.Duration(false), 1.0f);
    Step(0.0f);            // start phase
    Steps(9, 0.25f);       // 2.25 s
    // 2.25 s is two whole loops plus 0.25 s of the third. Elapsed() counts across loops and
    // Elapsed(false) within the current one.
    EXPECT_FLOAT_EQ(t.Elapsed(), 2.25f);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
    EXPECT_FLOAT_EQ(v, 0.25f) << "each loop restarts from the start value";
    EXPECT_EQ(t.CompletedLoops(), 2);
    Steps(3, 0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"done@12"});
}

TEST_F(TweenClock, PauseHoldsAndPlayResumes) {
    float v = 0;
    auto t = FloatTo(v, 2.0f, 2.0f).SetEase(Ease::Linear);
    Steps(5); // 0.5 s
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    Steps(8); // one second paused
    // Two units in 2 s is one unit per second, so v equals the time spent playing: 0.5 before the
    // pause and 0.625 one step after Play().
    EXPECT_FLOAT_EQ(v, 0.5f);
    t.Play();
    Step();
    EXPECT_FLOAT_EQ(v, 0.625f);
}

TEST_F(TweenClock, ScaledStandsAtTimeScaleZeroUnscaledMoves) {
    float scaled = 0, unscaled = 0;
    FloatTo(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    FloatTo(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    for (int i = 0; i < 4; ++i) Step(0.0f, 0.125f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.375f);
}

TEST_F(TweenClock, LaterTweenOnOneValueStands) {
    float v = 0;
    FloatTo(v, 10.0f, 1.0f).SetEase(Ease::Linear);
    FloatTo(v, -10.0f, 1.0f).SetEase(Ease::Linear);
    // Both tweens write v in the same update and the one made later writes last, leaving -10 *
    // 0.25 = -2.5.
    Steps(3);
    EXPECT_FLOAT_EQ(v, -2.5f);
}

TEST_F(TweenClock, KillAndCompleteByIdAndTargetReachTopLevelOnly) {
    int owner = 0;
    float a = 0, b = 0, nested = 0;
    FloatTo(a, 1, 1).SetId("UI").OnComplete(Mark("a.done"));
    auto s = m.NewSequence();
    // This child carries both the id and the target searched for below, yet calls on the manager
    // must neither count it nor end it, because its sequence owns its timing.
    s.Append(FloatTo(nested, 1, 1).SetId("UI").SetTarget(&owner).OnComplete(Mark("nested.done")));
    FloatTo(b, 1, 1).SetTarget(&owner).OnComplete(Mark("b.done"));
    Steps(2);
    EXPECT_TRUE(m.IsTweening("UI"));
    EXPECT_TRUE(m.IsTweening(&owner));
    EXPECT_EQ(m.Kill("UI"), 1);
    EXPECT_FALSE(m.IsTweening("UI"));
    // Passing true completes before killing, so b gets its end value and its mark; the kill by id
    // above left no a.done.
    EXPECT_EQ(m.Kill(&owner, true), 1);
    EXPECT_EQ(events, std::vector<std::string>{"b.done@2"});
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(m.IsTweening(&owner));
    EXPECT_TRUE(s.IsActive());
}

TEST_F(TweenClock, HandlesStaySafeAfterTheEnd) {
    float v = 0;
    Tween t = FloatTo(v, 1, 0.25f);
    Steps(4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Kill();
    t.Complete();
    t.Pause();
    t.Play();
    // A handle that never had a tween must accept calls just as one whose tween has ended does,
    // without effect.
    Tween empty;
    empty.Complete();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenClock, TweenMadeDuringAnUpdateStartsInTheNext) {
    float v = 0;
    auto s = m.NewSequence();
    // The callback runs inside frame 0's update, and the tween it makes is left alone until frame
    // 1.
    s.AppendCallback([&] { FloatTo(v, 1, 1).OnStart(Mark("inner.start")); });
    Step();
    EXPECT_TRUE(events.empty());
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"inner.start@1"});
}

TEST_F(TweenClock, AppendingAStartedOrNestedTweenIsRefused) {
    std::vector<std::string> errors;
    auto sink = platform::engine::Log::AddSink(
        [&](const platform::engine::LogEntry& e) {
            if (e.level == platform::engine::LogLevel::Error) errors.push_back(e.text);
        },
        true);
    float v = 0;
    auto started = FloatTo(v, 1, 1);
    Step();
    auto s = m.NewSequence();
    // Refused because the tween has already had its first update; s keeps its length of 0 until
    // child is appended.
    s.Append(started);
    auto other = m.NewSequence();
    auto child = FloatTo(v, 1, 1);
    s.Append(child);
    // Refused because child already belongs to s, so other stays empty. Each refusal logs one
    // error and leaves the receiving sequence unchanged.
    other.Append(child);
    platform::engine::Log::RemoveSink(sink);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
}

TEST_F(TweenClock, ThrowingSetterEndsItsRootOthersGoOn) {
    std::vector<std::string> errors;
    auto sink = platform::engine::Log::AddSink(
        [&](const platform::engine::LogEntry& e) {
            if (e.level == platform::engine::LogLevel::Error) errors.push_back(e.text);
        },
        true);
    float good = 0;
    int calls = 0;
    auto bad = m.To<float>([] { return 0.0f; },
                           [&](float) {
                               // The first call comes in frame 0 and the second, in frame 1,
                               // throws. A count still at 2 after four steps shows that the tween
                               // was not stepped again.
                               if (++calls == 2) throw std::runtime_error("boom");
                           },
                           1.0f, 1.0f);
    FloatTo(good, 1.0f, 1.0f).SetEase(Ease::Linear);
    Steps(4);
    platform::engine::Log::RemoveSink(sink);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(good, 0.375f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(TweenClock, GoneObjectEndsSilently) {
    bool alive = true;
    float v = 0;
    auto t = FloatTo(v, 1, 1).OnComplete(Mark("done"));
    // The check is set on the node itself. Once it answers false the next update ends the tween
    // without its completion callback.
    t.NodePtr()->alive = [&] { return alive; };
    Steps(2);
    alive = false;
    Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenClock, SequenceBackEaseOvershootsChildrenEndingWithIt) {
    float v = 0, peak = 0;
    auto s = m.NewSequence();
    s.Append(FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { peak = std::max(peak, v); }));
    // The ease bends the sequence's own time, so a linear child that ends with the sequence is
    // carried past its end value and then back to exactly 1.
    s.SetEase(Ease::OutBack);
    Step(0.0f);
    Steps(8);
    EXPECT_GT(peak, 1.05f);
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(TweenClock, NegativeOrNanTimesCountAsZero) {
    platform::engine::Log::SetConsoleEnabled(false);
    float v = 0;
    // A NaN duration and a negative delay both become 0, so the start, the end value and the
    // completion fall into one update.
    auto t = FloatTo(v, 1, std::nanf("")).SetDelay(-1.0f).OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(t.Duration(), 0.0f);
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"done@0"});
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(TweenClock, OneLongStepRunsManyBoundariesInTimeOrder) {
    // More starts, ends and callbacks than a step gathers without its spare list, crossed in one step.
    constexpr int kChildren = 40;
    // Sized once and not grown afterwards, because the tweens hold references to its elements.
    std::vector<float> values(kChildren, 0.0f);
    std::vector<int> seen;
    Sequence s = m.NewSequence();
    for (int k = 0; k < kChildren; ++k) {
        s.Insert(0.1f * static_cast<float>(k), FloatTo(values[static_cast<size_t>(k)], 1, 0.05f));
        // Child k ends at 0.1k + 0.05 and this callback comes at 0.1k + 0.07, before child k + 1
        // starts, so it must count exactly k + 1 finished values. The comparison with 1.0f also
        // requires ends to be written exactly.
        s.InsertCallback(0.1f * static_cast<float>(k) + 0.07f, [&] {
            seen.push_back(static_cast<int>(std::count(values.begin(), values.end(), 1.0f)));
        });
    }
    Step();
    // The last callback lies at 3.9 + 0.07 = 3.97 s, so this single step crosses everything still
    // ahead.
    Step(10.0f);
    std::vector<int> expected;
    for (int k = 1; k <= kChildren; ++k) expected.push_back(k);
    EXPECT_EQ(expected, seen) << "each callback runs after the ends before it and before the ones after";
}
