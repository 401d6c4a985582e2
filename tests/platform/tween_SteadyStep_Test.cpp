/*
 * Plays timelines in different ways and compares the complete record of each run. A case's build
 * function fills a fresh Run with tweens; Play or PlayGone then updates its manager frame by
 * frame, and callbacks and per-frame values go into one list of strings. Comparing two such lists
 * checks values, order and timing together, without stating expected numbers. Frame 0 is updated
 * with a zero delta, so frame k stands at k * delta while the time scale is 1. The second half
 * reuses Run to compare tweens that end through their liveness check with tweens that are killed.
 */
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

using namespace platform::tween;

// Between the moments where something starts, ends or fires, sequences take a short step that
// only drives their started children on, and after a quiet update the manager steps playing
// tweens from its own compact copy of them. These cases play one timeline twice: once as it
// comes, once with every step forced through the full render (changing any tween's loops makes
// sequences look at their timeline again, and keeps the manager off its compact copy). Both
// must write the same values, report the same clocks and fire the same callbacks in the same
// frames.

namespace {

// Everything one playing of a case touches. Marks capture this and setters capture pointers into v
// or w, so a Run must stay where it was built and is passed by reference. Cases keep their state
// here or in closures made by build, since build is called anew for each playing and nothing may
// leak from one to the next.
struct Run {
    TweenManager m;
    float v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    glm::vec3 w{0.0f};
    std::vector<std::string> log;
    // Callbacks find handles by index when they run, so the order of push_back in a build function
    // is part of the case.
    std::vector<Tween> t; // handles whose clocks each frame reports
    int frame = 0;
    // Applied to the scaled delta alone; the unscaled delta stays the case's own.
    float scale = 1.0f;   // time scale of the scaled delta
    bool reportClocks = true;

    std::function<void()> Mark(std::string name) {
        return [this, name] { log.push_back(fmt::format("{}@{}", name, frame)); };
    }
    Tween To(int i, float end, float duration) {
        // The pointer is taken here so that the closures hold the element's address and not the
        // parameter i.
        float* p = &v[i];
        return m.To<float>([p] { return *p; }, [p](float x) { *p = x; }, end, duration);
    }
};

struct SteadyCase {
    const char* name;
    std::function<void(Run&)> build;
    float delta;
    int frames;
    // Runs before each frame's update (handle calls between updates).
    std::function<void(Run&)> between = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const SteadyCase& c, std::ostream* os) { *os << c.name; }

// Returns callbacks and frame lines in the order they happened. A frame's line is added after its
// update, so the callbacks of that frame stand before it, and a callback that moves by one frame
// changes the list.
std::vector<std::string> Play(const SteadyCase& c, bool forceFullRender) {
    Run r;
    c.build(r);
    // This manager is never updated. Its tween exists for SetLoops alone, which has its effect on
    // r.m although the two share no tweens.
    TweenManager spare;
    float dummy = 0;
    Tween poke = spare.To<float>([&] { return dummy; }, [&](float x) { dummy = x; }, 1.0f, 1.0f);
    for (r.frame = 0; r.frame < c.frames; ++r.frame) {
        if (c.between) c.between(r);
        // Done after the case's own handle calls and right before the update, and repeated each
        // frame, so that no update in this run takes the short path. One loop is what the tween
        // already has, so the call changes nothing else.
        if (forceFullRender) poke.SetLoops(1);
        // The zero delta leaves frame 0 to the starts; from then on the scaled delta follows
        // r.scale, which between may have changed a moment ago.
        r.m.Update(r.frame == 0 ? 0.0f : c.delta * r.scale, c.delta);
        // fmt prints floats in the shortest form that reads back to the same value, so equal text
        // means equal values and not merely close ones.
        std::string line = fmt::format("{}: {} {} {} {} {} {} {} {} ({} {} {})", r.frame, r.v[0], r.v[1], r.v[2], r.v[3],
                                       r.v[4], r.v[5], r.v[6], r.v[7], r.w.x, r.w.y, r.w.z);
        if (r.reportClocks)
            for (auto& h : r.t) line += fmt::format(" [{} {} {}]", h.IsActive(), h.Elapsed(), h.Elapsed(false));
        r.log.push_back(std::move(line));
    }
    // The clocks as they stand at the end, also where no frame asked for them.
    for (auto& h : r.t) r.log.push_back(fmt::format("end [{} {} {}]", h.IsActive(), h.Elapsed(), h.Elapsed(false)));
    return r.log;
}

class TweenSteadyStep : public ::testing::TestWithParam<SteadyCase> {
protected:
    void SetUp() override { platform::engine::Log::SetConsoleEnabled(false); }
};

} // namespace

TEST_P(TweenSteadyStep, AgreesWithTheFullRender) {
    // The two runs share nothing but the case description, so a difference comes from the path
    // taken through the update.
    const auto steady = Play(GetParam(), false);
    const auto full = Play(GetParam(), true);
    EXPECT_EQ(steady, full);
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, TweenSteadyStep,
    ::testing::Values(
        SteadyCase{"JoinsInsertsAndCallbacks",
                   [](Run& r) {
                       // The moments fall at 0, 0.15, 0.5, 0.55, 1.0, 1.1 and 1.3 s, which leaves
                       // stretches of quiet frames between them. The last of the 100 frames stands
                       // at 99 / 60 = 1.65 s, after the end.
                       auto s = r.m.NewSequence();
                       s.AppendCallback(r.Mark("a"));
                       s.Append(r.To(0, 1, 1.0f).SetEase(Ease::Linear).OnComplete(r.Mark("x")));
                       s.Join(r.To(1, 2, 0.4f).SetDelay(0.15f).OnComplete(r.Mark("y")));
                       s.Insert(0.5f, r.To(2, 3, 0.8f).OnStart(r.Mark("z.start")).OnComplete(r.Mark("z")));
                       s.InsertCallback(1.1f, r.Mark("c"));
                       s.OnComplete(r.Mark("done"));
                   },
                   1.0f / 60.0f, 100},
        SteadyCase{"OutBackOvershootsPastAChildAndACallback",
                   [](Run& r) {
                       auto s = r.m.NewSequence();
                       s.Append(r.To(0, 1, 1.0f).SetEase(Ease::Linear));
                       s.Insert(0.2f, r.To(1, 1, 0.3f).OnComplete(r.Mark("b")));
                       s.InsertCallback(0.6f, r.Mark("c"));
                       // OutBack runs past the end and comes back, so the eased time passes b's
                       // end at 0.5 and c at 0.6 early and is moving backwards when the sequence
                       // finishes.
                       s.SetEase(Ease::OutBack).OnComplete(r.Mark("done"));
                   },
                   0.05f, 30},
        SteadyCase{"InBackFallsBelowAStartedChild",
                   [](Run& r) {
                       auto s = r.m.NewSequence();
                       s.Insert(0.02f, r.To(0, 1, 0.9f).SetEase(Ease::Linear).OnStart(r.Mark("a.start")));
                       s.Insert(0.5f, r.To(1, 1, 0.2f).OnComplete(r.Mark("b")));
                       // InBack first dips below zero and then climbs, so the sequence's time
                       // turns round before it passes the insert points at 0.02 and 0.5.
                       s.SetEase(Ease::InBack).OnComplete(r.Mark("done"));
                   },
                   1.0f / 60.0f, 70},
        SteadyCase{"LoopingSequenceInsideALoopingSequence",
                   [](Run& r) {
                       auto inner = r.m.NewSequence();
                       // One cycle lasts 0.5 s, set by the joined tween, and the mark fires at its
                       // end; with two loops the inner sequence fills 1.0 s of the outer one.
                       inner.Append(r.To(0, 1, 0.3f)).Join(r.To(1, 1, 0.5f)).AppendCallback(r.Mark("inner"));
                       inner.SetLoops(2);
                       auto outer = r.m.NewSequence();
                       // This tween sets the outer cycle's length: 0.4 + 2 * 1.2 = 2.8 s. It plays
                       // on alone after the inner sequence is done, and the 130 frames reach 5.16
                       // s, well into the second outer cycle, where the children have to start
                       // again.
                       outer.Append(inner).Insert(0.4f, r.To(2, 5, 1.2f).SetLoops(2).OnComplete(r.Mark("z")));
                       outer.SetLoops(2).OnComplete(r.Mark("done"));
                   },
                   0.04f, 130},
        SteadyCase{"PauseKillCompleteAndTimeScaleBetweenUpdates",
                   [](Run& r) {
                       // The handles get the indices 0 to 4 in the order pushed: a, b, c, the
                       // sequence and the tween with id "ui". The switch below depends on this
                       // order.
                       r.t.push_back(r.To(0, 10, 3.0f).SetEase(Ease::Linear).OnComplete(r.Mark("a")));
                       r.t.push_back(r.To(1, 5, 2.5f).SetUnscaled().OnComplete(r.Mark("b")));
                       r.t.push_back(r.To(2, 3, 0.7f).SetEase(Ease::InQuad).SetLoops(3).OnComplete(r.Mark("c")));
                       auto s = r.m.NewSequence();
                       s.Append(r.To(3, 1, 0.8f)).Join(r.To(4, 2, 1.1f).SetEase(Ease::InOutCubic)).Append(r.To(5, 1, 0.6f));
                       s.OnComplete(r.Mark("s"));
                       r.t.push_back(s);
                       r.t.push_back(r.To(6, 4, 2.0f).SetId("ui").OnComplete(r.Mark("d")));
                   },
                   1.0f / 30.0f, 120,
                   [](Run& r) {
                       switch (r.frame) {
                       // Pausing takes this tween out of play for frames 8 to 19 while its
                       // neighbours continue, so the set of playing tweens changes twice without
                       // anything starting or ending.
                       case 8: r.t[0].Pause(); break;
                       case 20: r.t[0].Play(); break;
                       case 14: r.t[1].Kill(); break;
                       // By now 25 / 30 = 0.83 s have passed, so the 0.7 s tween is in the second
                       // of its three loops and completion has to cover the rest.
                       case 26: r.t[2].Complete(); break;
                       // Updates go on with a scaled delta of 0 in frames 30 to 35; the scaled
                       // tweens must hold their values and clocks.
                       case 30: r.scale = 0.0f; break;
                       case 36: r.scale = 0.5f; break;
                       case 44: r.scale = 2.0f; break;
                       // Goes through the manager and completes first, so d is marked before this
                       // frame's update.
                       case 50: r.m.Kill("ui", true); break;
                       case 52: r.t[3].SetEase(Ease::OutBack); break; // has started: only the frame notices
                       case 56:
                           // Appended as handle 5 while others are in mid-flight; its delay puts
                           // its start some frames after its first update.
                           r.t.push_back(r.To(7, 3, 1.0f).SetDelay(0.2f).OnComplete(r.Mark("late")));
                           break;
                       case 60: r.t[0].SetEase(Ease::OutQuad); break;
                       case 70: r.scale = 1.0f; break;
                       default: break;
                       }
                   }},
        SteadyCase{"HandleCallsFromInsideSteps",
                   [](Run& r) {
                       float* v = r.v;
                       Run* run = &r;
                       // A setter that, in its own step, kills a later root, starts a new
                       // tween, asks for its own completion and reads a clock.
                       r.t.push_back(r.m.To<float>([v] { return v[0]; },
                                                   [v, run](float x) {
                                                       // The value is written before the frame checks, so
                                                       // the calls below happen with this step's value
                                                       // already in place.
                                                       v[0] = x;
                                                       // t[2] comes later in the same update, so the kill
                                                       // must already hold when its turn comes: it gets no
                                                       // step in frame 12 and c is not marked.
                                                       if (run->frame == 12) run->t[2].Kill();
                                                       if (run->frame == 15)
                                                           run->t.push_back(run->To(7, 2, 0.5f).OnComplete(run->Mark("new")));
                                                       if (run->frame == 18) v[7] += run->t[1].Elapsed();
                                                       // At 30 * 0.05 = 1.5 s of 2.0 the tween ends early,
                                                       // from within its own setter.
                                                       if (run->frame == 30) run->t[0].Complete();
                                                   },
                                                   4.0f, 2.0f)
                                         .OnComplete(r.Mark("a")));
                       r.t.push_back(r.To(1, 2, 3.0f).OnUpdate([run] {
                           // Changing the loops from inside an update callback gives the tween a
                           // second pass of 3 s; frame 40, at 2.0 s, then kills it with completion
                           // during the first.
                           if (run->frame == 22) run->t[1].SetLoops(2);
                           if (run->frame == 40) run->t[1].Kill(true);
                       }));
                       r.t.push_back(r.To(2, 5, 3.0f).OnComplete(r.Mark("c")));
                       auto s = r.m.NewSequence();
                       s.Append(r.To(3, 1, 1.0f).OnUpdate([run] {
                           if (run->frame == 25) run->v[6] += 1.0f;
                           if (run->frame == 27) run->t[3].OnUpdate(run->Mark("s.update"));
                       }));
                       s.Join(r.m.To<float>([v] { return v[4]; },
                                            [v, run](float x) {
                                                v[4] = x;
                                                if (run->frame == 33) run->t[3].Complete();
                                            },
                                            2.0f, 1.5f));
                       s.OnComplete(r.Mark("s"));
                       r.t.push_back(s);
                   },
                   1.0f / 20.0f, 70},
        SteadyCase{"ThrowingSetterEndsItsRootOnly",
                   [](Run& r) {
                       float* v = r.v;
                       Run* run = &r;
                       r.t.push_back(r.To(0, 1, 2.0f));
                       r.t.push_back(r.m.To<float>([v] { return v[1]; },
                                                   [v, run](float x) {
                                                       // Thrown before the write, so v[1] keeps its value
                                                       // from frame 13. The throw comes at 0.7 s of 2.0,
                                                       // with one root before it and others after it in the
                                                       // same update.
                                                       if (run->frame == 14) throw std::runtime_error("boom");
                                                       v[1] = x;
                                                   },
                                                   3.0f, 2.0f)
                                         .OnComplete(r.Mark("thrower")));
                       r.t.push_back(r.To(2, 1, 2.0f));
                       auto s = r.m.NewSequence();
                       s.Append(r.To(3, 1, 1.0f))
                           .Join(r.m.To<float>([v] { return v[4]; },
                                               [v, run](float x) {
                                                   // The same from inside a sequence, at 1.0 s of the
                                                   // child's 1.5. The independent roots last 2.0 s, and
                                                   // 50 frames reach 2.45 s, so their ends are part of
                                                   // the comparison.
                                                   if (run->frame == 20) throw std::runtime_error("boom");
                                                   v[4] = x;
                                               },
                                               1.0f, 1.5f));
                       s.OnComplete(r.Mark("s"));
                       r.t.push_back(s);
                       r.t.push_back(r.To(5, 1, 2.0f));
                   },
                   1.0f / 20.0f, 50},
        SteadyCase{"SettersOfEveryKindAndClocksReadOnlyAtTheEnd",
                   [](Run& r) {
                       // No clock is asked for while the timeline plays, so the end lines are the
                       // first to read them and would show clocks left behind by the short steps.
                       r.reportClocks = false;
                       float* v = r.v;
                       glm::vec3* w = &r.w;
                       const std::string name = "captured by value, too big to copy";
                       int calls = 0;
                       r.t.push_back(r.m.To<glm::vec3>([w] { return *w; }, [w](glm::vec3 x) { *w = x; },
                                                       glm::vec3(1, 2, 3), 1.7f));
                       r.t.push_back(r.m.To<float>([v] { return v[0]; },
                                                   [v, name](float x) { v[0] = x + static_cast<float>(name.size()); },
                                                   2.0f, 1.3f));
                       std::function<void(float)> plain = [v](float x) { v[1] = x; };
                       // The setter arrives already wrapped in a std::function. Two loops of 2.2 s
                       // make 4.4 s, while the last frame stands at 259 / 60 = 4.32 s, so this
                       // clock is first read with the tween still playing.
                       r.t.push_back(r.m.To<float>([v] { return v[1]; }, plain, 3.0f, 2.2f).SetLoops(2));
                       // The setter counts its calls in its own captured state and adds the count
                       // to the value. An extra call, a missing one, or a step made on a second
                       // copy of the closure would shift v[2].
                       r.t.push_back(r.m.To<float>([v] { return v[2]; },
                                                   [v, calls](float x) mutable { v[2] = x + static_cast<float>(++calls); },
                                                   1.0f, 2.9f));
                       auto s = r.m.NewSequence();
                       // Brings vec2, double and int into one sequence, each with a setter that
                       // converts into the float array, so the comparison covers these value types
                       // for children as well as roots.
                       s.Append(r.m.To<glm::vec2>([v] { return glm::vec2(v[3], v[4]); },
                                                  [v](glm::vec2 x) {
                                                      v[3] = x.x;
                                                      v[4] = x.y;
                                                  },
                                                  glm::vec2(1, 2), 0.9f));
                       s.Append(r.m.To<double>([v] { return static_cast<double>(v[5]); },
                                               [v](double x) { v[5] = static_cast<float>(x); }, 4.0, 1.1f)
                                    .SetEase(Ease::InOutCirc));
                       s.Insert(0.3f, r.m.To<int>([v] { return static_cast<int>(v[6]); },
                                                  [v](int x) { v[6] = static_cast<float>(x); }, 9, 1.4f));
                       s.InsertCallback(1.2f, r.Mark("cb"));
                       // A cycle is 0.9 + 1.1 = 2.0 s, so both cycles end at 4.0 s, within the
                       // run.
                       s.SetLoops(2).OnComplete(r.Mark("s"));
                       r.t.push_back(s);
                   },
                   1.0f / 60.0f, 260},
        // A menu's show: callbacks around the menu's own animation, itself inside the caller's
        // sequence. The middle sequence's own child joins the inner one, so its step follows the
        // inner sequence's children.
        SteadyCase{"SequencesNestedThreeDeep",
                   [](Run& r) {
                       auto inner = r.m.NewSequence();
                       inner.Append(r.To(0, 1, 0.8f).SetEase(Ease::Linear));
                       inner.AppendCallback(r.Mark("lines"));
                       inner.Append(r.To(1, 2, 0.65f).SetEase(Ease::OutBack));
                       inner.Join(r.To(2, 3, 0.4f).SetDelay(0.15f).OnComplete(r.Mark("line")));
                       inner.Join(r.To(3, 4, 0.4f).SetDelay(0.15f));
                       inner.AppendCallback(r.Mark("shield"));
                       auto looped = r.m.NewSequence();
                       // Time reaches these two tweens through a loop and an ease of their own
                       // sequence, on top of the sequences around it. A short step has to apply
                       // the same mapping at each level.
                       looped.Append(r.To(4, 1, 0.2f)).Append(r.To(5, 1, 0.1f)).SetLoops(2).SetEase(Ease::InOutQuad);
                       inner.Join(looped);
                       inner.Append(r.To(6, 5, 0.5f));
                       auto mid = r.m.NewSequence();
                       mid.AppendCallback(r.Mark("pre"));
                       mid.Append(inner);
                       mid.Join(r.To(7, 9, 1.0f).SetDelay(0.3f));
                       mid.AppendCallback(r.Mark("post"));
                       auto outer = r.m.NewSequence();
                       outer.AppendCallback(r.Mark("focus"));
                       outer.Append(mid);
                       outer.AppendCallback(r.Mark("shown"));
                       outer.OnComplete(r.Mark("done"));
                       // Handles at three depths are reported, so the clocks of inner sequences
                       // are compared each frame and not just the values they lead to.
                       r.t.push_back(inner);
                       r.t.push_back(looped);
                       r.t.push_back(mid);
                       r.t.push_back(outer);
                   },
                   1.0f / 60.0f, 180},
        SteadyCase{"HandleCallsInsideNestedSequences",
                   [](Run& r) {
                       float* v = r.v;
                       Run* run = &r;
                       auto inner = r.m.NewSequence();
                       // A setter that reads a clock and kills a sibling from inside the innermost
                       // step, and one beside the middle sequence that completes it.
                       inner.Append(r.m.To<float>([v] { return v[0]; },
                                                  [v, run](float x) {
                                                      v[0] = x;
                                                      // Reads the clock of mid from two levels below while
                                                      // mid itself is being stepped. The sum goes into
                                                      // v[7], which no tween writes, so a stale clock
                                                      // would remain visible in later lines.
                                                      if (run->frame == 10) v[7] += run->t[1].Elapsed();
                                                      // At 0.8 s the sibling has 0.7 s left. It is killed
                                                      // while their common parent is stepping its
                                                      // children, and its completion mark must stay out.
                                                      if (run->frame == 16) run->t[2].Kill();
                                                  },
                                                  3.0f, 2.0f)
                                        .OnComplete(r.Mark("a")));
                       auto sibling = r.To(1, 2, 1.5f).OnComplete(r.Mark("sibling"));
                       inner.Join(sibling);
                       inner.Join(r.To(2, 2, 1.8f).OnUpdate([run] {
                           // Counts in v[6], which no tween writes; a callback run twice in this
                           // frame, or left out, would show in every later line.
                           if (run->frame == 22) run->v[6] += 1.0f;
                       }));
                       auto mid = r.m.NewSequence();
                       mid.Append(inner).Join(r.To(3, 1, 1.9f)).OnComplete(r.Mark("mid"));
                       auto outer = r.m.NewSequence();
                       outer.Append(mid)
                           .Join(r.m.To<float>([v] { return v[4]; },
                                               [v, run](float x) {
                                                   v[4] = x;
                                                   // This setter belongs to a child of outer that
                                                   // stands beside mid. At 1.5 s mid has 0.5 s left;
                                                   // completing it runs its remaining ends during
                                                   // outer's step, while outer goes on to 2.5 s for
                                                   // this tween.
                                                   if (run->frame == 30) run->t[1].Complete();
                                               },
                                               1.0f, 2.5f))
                           .OnComplete(r.Mark("outer"));
                       // Index 1 must be mid and index 2 the sibling, because the setters above
                       // reach them by these numbers.
                       r.t.push_back(inner);
                       r.t.push_back(mid);
                       r.t.push_back(sibling);
                       r.t.push_back(outer);
                   },
                   1.0f / 20.0f, 70},
        SteadyCase{"ThrowingSetterInsideANestedSequence",
                   [](Run& r) {
                       float* v = r.v;
                       Run* run = &r;
                       auto inner = r.m.NewSequence();
                       inner.Append(r.To(0, 1, 1.0f))
                           .Join(r.m.To<float>([v] { return v[1]; },
                                               [v, run](float x) {
                                                   // Comes at 0.6 s from two levels below the root, so
                                                   // the failure has to pass up through inner to outer
                                                   // in the same way on both paths.
                                                   if (run->frame == 12) throw std::runtime_error("boom");
                                                   v[1] = x;
                                               },
                                               1.0f, 1.5f));
                       auto outer = r.m.NewSequence();
                       outer.Append(inner).Join(r.To(2, 1, 2.0f)).OnComplete(r.Mark("outer"));
                       r.t.push_back(outer);
                       // A separate root that needs 2.0 s, frame 40 of 50, and so shows what
                       // happens to a neighbour after the throw.
                       r.t.push_back(r.To(3, 1, 2.0f));
                   },
                   1.0f / 20.0f, 50}),
    [](const ::testing::TestParamInfo<SteadyCase>& info) { return std::string(info.param.name); });

// Tweens of interface parts carry a liveness check. When the part goes, its tween must end just as
// if it had been killed by its handle at that moment: the value stays where the last step put it,
// no completion fires, and a sequence holding it plays on without it. Each case is played three
// ways: the check turning false as it comes, the same with every step forced through the full
// render, and the check never failing but the tween killed before that frame's update. The first
// two must agree on everything; the kill on values and callbacks only, since a check is asked
// only when the tween is stepped, so a child not yet reached still reports itself active.

namespace {

// A timeline with one handle whose object goes away at a given frame. The same description serves
// for all three ways of playing it.
struct GoneCase {
    const char* name;
    // Builds the timeline; the handles in r.t are the ones that may go.
    std::function<void(Run&)> build;
    int goneHandle; // index into r.t
    int goneFrame;  // before this frame's update the check answers false
    float delta;
    int frames;
};

// Needed for this type as well, so that a failing case is shown by name.
void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

enum class GoneWay { Check, CheckFullRender, Kill };

// Plays one case in one of the three ways. The check or the kill takes effect before the update of
// goneFrame, so that frame is the first without a step of the tween, whichever way is used.
std::vector<std::string> PlayGone(const GoneCase& c, GoneWay way, bool reportActive) {
    Run r;
    c.build(r);
    bool gone = false;
    // The check reads the local flag by reference, so flipping it later is enough. The killed
    // tween gets no check at all, which keeps the two ways of ending apart.
    if (way != GoneWay::Kill) r.t[static_cast<size_t>(c.goneHandle)].NodePtr()->alive = [&gone] { return !gone; };
    // An unrelated root with a check that never fails, so a dying tween has a live neighbour.
    float other = 0.0f;
    // Lasts 3.0 s, longer than the 1.98 s of the longest case, so it is still moving in the last
    // frame and its value is part of each line.
    Tween neighbour = r.m.To<float>([&] { return other; }, [&](float x) { other = x; }, 1.0f, 3.0f);
    neighbour.NodePtr()->alive = [] { return true; };
    TweenManager spare;
    float dummy = 0;
    Tween poke = spare.To<float>([&] { return dummy; }, [&](float x) { dummy = x; }, 1.0f, 1.0f);
    for (r.frame = 0; r.frame < c.frames; ++r.frame) {
        if (r.frame == c.goneFrame) {
            if (way == GoneWay::Kill) r.t[static_cast<size_t>(c.goneHandle)].Kill();
            else gone = true;
        }
        if (way == GoneWay::CheckFullRender) poke.SetLoops(1);
        r.m.Update(r.frame == 0 ? 0.0f : c.delta, c.delta);
        std::string line = fmt::format("{}: {} {} {} {} ({} {} {}) {}", r.frame, r.v[0], r.v[1], r.v[2], r.v[3], r.w.x,
                                       r.w.y, r.w.z, other);
        // Left out when comparing with the kill, where an unreached child would differ in this
        // field alone.
        if (reportActive)
            for (auto& h : r.t) line += fmt::format(" [{}]", h.IsActive());
        r.log.push_back(std::move(line));
    }
    return r.log;
}

class TweenLivenessCheck : public ::testing::TestWithParam<GoneCase> {
protected:
    void SetUp() override { platform::engine::Log::SetConsoleEnabled(false); }
};

} // namespace

TEST_P(TweenLivenessCheck, EndsTheTweenAsAKillAtThatFrameWould) {
    // Played afresh for each call: the first comparison covers activity too, the second covers
    // values and callbacks.
    EXPECT_EQ(PlayGone(GetParam(), GoneWay::Check, true), PlayGone(GetParam(), GoneWay::CheckFullRender, true));
    EXPECT_EQ(PlayGone(GetParam(), GoneWay::Check, false), PlayGone(GetParam(), GoneWay::Kill, false));
}

// The first three cases end a lone root at different moments. Frame 5 is 0.083 s, inside the 0.2 s
// delay, so not even a.start is marked; frame 14 is 0.23 s of 0.5; frame 30 is the step that would
// have written the end value and fired the completion.
INSTANTIATE_TEST_SUITE_P(
    Timelines, TweenLivenessCheck,
    ::testing::Values(
        // 60 frames of 1/60 s: a 0.5 s tween makes its last step at frame 30.
        GoneCase{"RootGoneWhileDelaying",
                 [](Run& r) { r.t.push_back(r.To(0, 1, 0.5f).SetDelay(0.2f).OnStart(r.Mark("a.start")).OnComplete(r.Mark("a"))); },
                 0, 5, 1.0f / 60.0f, 60},
        GoneCase{"RootGoneMidway", [](Run& r) { r.t.push_back(r.To(0, 1, 0.5f).OnComplete(r.Mark("a"))); }, 0, 14,
                 1.0f / 60.0f, 60},
        GoneCase{"RootGoneOnItsLastStep", [](Run& r) { r.t.push_back(r.To(0, 1, 0.5f).OnComplete(r.Mark("a"))); }, 0,
                 30, 1.0f / 60.0f, 60},
        GoneCase{"Vec3RootGoneMidwayBesideAnotherRoot",
                 [](Run& r) {
                     glm::vec3* w = &r.w;
                     // Three components must stop together at the values of frame 19. The float
                     // root beside it goes on to its own end at 0.7 s, about frame 42.
                     r.t.push_back(r.m.To<glm::vec3>([w] { return *w; }, [w](glm::vec3 x) { *w = x; }, glm::vec3(1, 2, 3), 0.9f)
                                       .OnComplete(r.Mark("w")));
                     r.t.push_back(r.To(1, 2, 0.7f).SetEase(Ease::Linear).OnComplete(r.Mark("b")));
                 },
                 0, 20, 1.0f / 60.0f, 70},
        GoneCase{"ChildGoneBeforeTheSequenceReachesIt",
                 [](Run& r) {
                     auto s = r.m.NewSequence();
                     s.Append(r.To(0, 1, 0.3f));
                     r.t.push_back(r.To(1, 1, 0.4f).OnStart(r.Mark("b.start")).OnComplete(r.Mark("b")));
                     // The child would start at 0.3 s, frame 18, but is gone from frame 6. Its
                     // handle is pushed first, so index 0 is the child and index 1 the sequence.
                     s.Append(r.t.back()).Append(r.To(2, 1, 0.3f)).OnComplete(r.Mark("s"));
                     r.t.push_back(s);
                 },
                 0, 6, 1.0f / 60.0f, 70},
        GoneCase{"JoinedChildGoneMidway",
                 [](Run& r) {
                     auto s = r.m.NewSequence();
                     s.Append(r.To(0, 1, 0.6f).SetEase(Ease::Linear));
                     // Runs from 0.1 to 0.5 s and goes at 0.25 s, in mid-flight. The callback at
                     // 0.6 s and the tween appended after it must still come.
                     r.t.push_back(r.To(1, 1, 0.4f).SetDelay(0.1f).OnComplete(r.Mark("b")));
                     s.Join(r.t.back()).AppendCallback(r.Mark("cb")).Append(r.To(2, 1, 0.3f)).OnComplete(r.Mark("s"));
                     r.t.push_back(s);
                 },
                 0, 15, 1.0f / 60.0f, 70},
        GoneCase{"ChildGoneOnItsLastStep",
                 [](Run& r) {
                     auto s = r.m.NewSequence();
                     r.t.push_back(r.To(0, 1, 0.5f).OnComplete(r.Mark("a")));
                     // The joined tween keeps the sequence going until 0.8 s, so the sequence has
                     // to outlive a child lost on the very step that would have completed it.
                     s.Append(r.t.back()).Join(r.To(1, 1, 0.8f)).OnComplete(r.Mark("s"));
                     r.t.push_back(s);
                 },
                 0, 30, 1.0f / 60.0f, 70},
        GoneCase{"LoopingSequenceGoneInItsSecondCycle",
                 [](Run& r) {
                     auto s = r.m.NewSequence();
                     s.Append(r.To(0, 1, 0.3f)).Join(r.To(1, 2, 0.5f).SetEase(Ease::InQuad)).AppendCallback(r.Mark("cb"));
                     // A cycle is 0.5 s, about 30 frames, so frame 45 lies halfway through the
                     // second one: its first child has already ended, the joined one is still
                     // moving. The third cycle and the mark s must not come.
                     s.SetLoops(3).OnComplete(r.Mark("s"));
                     r.t.push_back(s);
                 },
                 0, 45, 1.0f / 60.0f, 120}),
    [](const ::testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });
