/*
 * Checks that the debug facade's own messages reach the capture alone, that its switch silences
 * ordinary sinks, and which drawn shapes are recorded. The fixture puts an ordinary sink next to a
 * capture, so a message can be looked for in both. The log switch and the recorded lines outlive a
 * single test, so they are reset around the tests that use them.
 */
#include "kernel/assertions/Debug.h"
#include "platform/engine/DebugLines.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::engine::Log;
using platform::engine::LogCapture;
using platform::engine::LogLevel;

// An ordinary sink (not a capture sink) next to a capture.
struct DebugFacade : ::testing::Test {
    void SetUp() override
    {
        ordinaryId = Log::AddSink([this](const platform::engine::LogEntry& e) { ordinary.push_back(e.text); }, false);
    }
    void TearDown() override
    {
        // The sink holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        Log::RemoveSink(ordinaryId);
        // Turns the logs back on even if a test ends early, so the next one does not start
        // silenced.
        kernel::Debug::EnableLogs();
    }
    LogCapture capture;
    std::vector<std::string> ordinary;
    Log::SinkId ordinaryId = 0;
};

TEST_F(DebugFacade, DisableLogsSilencesOrdinarySinksUntilEnableLogsWhileTheCaptureSeesEveryLine)
{
    kernel::Debug::DisableLogs();
    Log::Info("#Kernel# while off");
    EXPECT_TRUE(ordinary.empty());
    EXPECT_TRUE(capture.Contains("#Kernel# while off"));

    kernel::Debug::EnableLogs();
    Log::Info("#Kernel# back on");
    EXPECT_EQ(ordinary, (std::vector<std::string>{"#Kernel# back on"}));
}

TEST_F(DebugFacade, LogOperationsReachOnlyTheCaptureSinkWithLevelAndMark)
{
    kernel::Debug::Log("plain");
    kernel::Debug::LogWarningFormat("{} trucks", 3);
    kernel::Debug::LogError("broken");
    kernel::Debug::LogException(std::runtime_error("thrown"));
    EXPECT_TRUE(ordinary.empty());
    EXPECT_EQ(capture.Texts(LogLevel::Info), (std::vector<std::string>{"[Debug] plain"}));
    EXPECT_EQ(capture.Texts(LogLevel::Warning), (std::vector<std::string>{"[Debug] 3 trucks"}));
    EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"[Debug] broken", "[Debug] thrown"}));
}

TEST_F(DebugFacade, DrawLineIsRecordedWithItsColourAndDrawRayIsNot)
{
    // Lines recorded earlier would upset the count of two below.
    platform::engine::DebugLines::Clear();
    const glm::vec4 red(1, 0, 0, 1);
    kernel::Debug::DrawLine({0, 0, 0}, {1, 2, 3});
    kernel::Debug::DrawLine({0, 0, 0}, {4, 5, 6}, red, 99.0f);
    kernel::Debug::DrawRay({0, 0, 0}, {1, 0, 0}, red);
    auto lines = platform::engine::DebugLines::Recorded();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].end, glm::vec3(1, 2, 3));
    EXPECT_EQ(lines[1].color, red);
    // The duration of 99 passed in is not kept.
    EXPECT_EQ(lines[1].duration, 0.0f);
}

TEST_F(DebugFacade, IsDebugBuildFollowsTheBuildOption)
{
    EXPECT_EQ(kernel::Debug::isDebugBuild(), FIRE_DEVELOPMENT_BUILD != 0);
}

} // namespace
