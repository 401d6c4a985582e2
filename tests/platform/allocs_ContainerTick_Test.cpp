#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace allocstick {

using platform::di::Container;

std::vector<std::string> g_events;
// What tickable N does inside its tick, after noting it.
std::function<void()> g_during[4];

template <int N>
struct Step : platform::di::ITickable {
    void Tick(float) override
    {
        g_events.push_back("tick " + std::to_string(N));
        if (g_during[N]) g_during[N]();
    }
};

struct ContainerTick : ::testing::Test {
    void SetUp() override
    {
        g_events.clear();
        for (auto& f : g_during) f = nullptr;
    }
    void TearDown() override
    {
        for (auto& f : g_during) f = nullptr;
    }
};

// A tick that ticks another container (or its own again) must neither skip nor repeat anybody, in
// this frame or the next, although both walks share the storage kept between frames.
TEST_F(ContainerTick, NestedTicksRunEveryTickableOnceInOrderFrameAfterFrame)
{
    auto outer = Container::Create();
    outer->Bind<platform::di::ITickable>().To<Step<0>>().AsSingle();
    outer->Bind<platform::di::ITickable>().To<Step<1>>().AsSingle();
    auto inner = Container::Create();
    inner->Bind<platform::di::ITickable>().To<Step<2>>().AsSingle();
    inner->Bind<platform::di::ITickable>().To<Step<3>>().AsSingle();
    ASSERT_TRUE(outer->Build());
    ASSERT_TRUE(inner->Build());
    g_during[0] = [&] { inner->Tick(0.0f); };

    for (int frame = 0; frame < 3; ++frame) {
        g_events.clear();
        outer->Tick(1.0f / 60.0f);
        EXPECT_EQ(g_events, (std::vector<std::string>{"tick 0", "tick 2", "tick 3", "tick 1"})) << "frame " << frame;
    }
    g_events.clear();
    inner->Tick(0.0f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"tick 2", "tick 3"}));
}

// A tick that disposes its own container: the tickables of the walk already begun stay alive and
// still tick; later frames tick nobody.
TEST_F(ContainerTick, ATickThatDisposesItsContainerFinishesTheFrameAndLaterFramesTickNobody)
{
    auto c = Container::Create();
    c->Bind<platform::di::ITickable>().To<Step<0>>().AsSingle();
    c->Bind<platform::di::ITickable>().To<Step<1>>().AsSingle();
    ASSERT_TRUE(c->Build());
    g_during[0] = [&] { c->Dispose(); };

    c->Tick(0.0f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"tick 0", "tick 1"}));
    g_events.clear();
    c->Tick(0.0f);
    EXPECT_TRUE(g_events.empty());
}

} // namespace allocstick
