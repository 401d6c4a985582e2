#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

using namespace platform::tween;

// Between the moments where something starts, ends or fires, sequences take a short step that
// only drives their started children on. These cases play one timeline twice: once as it
// comes, once with every step forced through the full render (changing any tween's loops makes
// sequences look at their timeline again). Both must write the same values and fire the same
// callbacks in the same frames.

namespace {

struct Run {
    TweenManager m;
    float v[4] = {0, 0, 0, 0};
    std::vector<std::string> log;
    int frame = 0;

    std::function<void()> Mark(std::string name) {
        return [this, name] { log.push_back(fmt::format("{}@{}", name, frame)); };
    }
    Tween To(int i, float end, float duration) {
        float* p = &v[i];
        return m.To<float>([p] { return *p; }, [p](float x) { *p = x; }, end, duration);
    }
};

struct SteadyCase {
    const char* name;
    std::function<void(Run&)> build;
    float delta;
    int frames;
};

void PrintTo(const SteadyCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> Play(const SteadyCase& c, bool forceFullRender) {
    Run r;
    c.build(r);
    TweenManager spare;
    float dummy = 0;
    Tween poke = spare.To<float>([&] { return dummy; }, [&](float x) { dummy = x; }, 1.0f, 1.0f);
    for (r.frame = 0; r.frame < c.frames; ++r.frame) {
        if (forceFullRender) poke.SetLoops(1);
        r.m.Update(r.frame == 0 ? 0.0f : c.delta, c.delta);
        r.log.push_back(fmt::format("{}: {} {} {} {}", r.frame, r.v[0], r.v[1], r.v[2], r.v[3]));
    }
    return r.log;
}

class TweenSteadyStep : public ::testing::TestWithParam<SteadyCase> {
protected:
    void SetUp() override { platform::engine::Log::SetConsoleEnabled(false); }
};

} // namespace

TEST_P(TweenSteadyStep, AgreesWithTheFullRender) {
    const auto steady = Play(GetParam(), false);
    const auto full = Play(GetParam(), true);
    EXPECT_EQ(steady, full);
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, TweenSteadyStep,
    ::testing::Values(
        SteadyCase{"JoinsInsertsAndCallbacks",
                   [](Run& r) {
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
                       s.SetEase(Ease::OutBack).OnComplete(r.Mark("done"));
                   },
                   0.05f, 30},
        SteadyCase{"InBackFallsBelowAStartedChild",
                   [](Run& r) {
                       auto s = r.m.NewSequence();
                       s.Insert(0.02f, r.To(0, 1, 0.9f).SetEase(Ease::Linear).OnStart(r.Mark("a.start")));
                       s.Insert(0.5f, r.To(1, 1, 0.2f).OnComplete(r.Mark("b")));
                       s.SetEase(Ease::InBack).OnComplete(r.Mark("done"));
                   },
                   1.0f / 60.0f, 70},
        SteadyCase{"LoopingSequenceInsideALoopingSequence",
                   [](Run& r) {
                       auto inner = r.m.NewSequence();
                       inner.Append(r.To(0, 1, 0.3f)).Join(r.To(1, 1, 0.5f)).AppendCallback(r.Mark("inner"));
                       inner.SetLoops(2);
                       auto outer = r.m.NewSequence();
                       outer.Append(inner).Insert(0.4f, r.To(2, 5, 1.2f).SetLoops(2).OnComplete(r.Mark("z")));
                       outer.SetLoops(2).OnComplete(r.Mark("done"));
                   },
                   0.04f, 130}),
    [](const ::testing::TestParamInfo<SteadyCase>& info) { return std::string(info.param.name); });
