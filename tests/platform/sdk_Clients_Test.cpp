/*
 * Checks several SDK clients and the call log behind the attribution client. A call's text goes to
 * a SdkCallLog, which keeps recent lines in memory and, while a folder is set, adds them to a file
 * in that folder's "sdk" directory. The folder is static state, so the tests that set it clear it
 * again before they read the files. The remaining tests drive the dependency check, a notification
 * package on a clock they control, and integer lists stored in preferences.
 */
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/AppAnalyticsClient.h"
#include "platform/sdk/AttributionClient.h"
#include "platform/sdk/KeptLines.h"
#include "platform/sdk/LocalNotificationPackage.h"
#include "platform/sdk/PreferencesIntArray.h"
#include "platform/sdk/SdkCallLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace platform::sdk;

TEST(SdkCallLog, MasksSecretsAndWritesAReadableFile)
{
    EXPECT_EQ(SdkCallLog::Mask(""), "(empty)");
    EXPECT_EQ(SdkCallLog::Mask("abcd"), "***(4)");
    // Nine characters give the first two and the length, while the four-character text above gives
    // only its length.
    EXPECT_EQ(SdkCallLog::Mask("token-123"), "to***(9)");

    const auto folder = std::filesystem::temp_directory_path() / "sdk_calllog_test";
    std::filesystem::remove_all(folder);
    SdkCallLog::SetFolder(folder.string());
    AttributionClient client;
    client.SetCustomerUserId("user-secret-id");
    client.SendEvent("af_login", {});
    SdkCallLog::SetFolder({});
    std::ifstream in(folder / "sdk" / "Attribution.log");
    std::stringstream text;
    text << in.rdbuf();
    // The file is named after the client and has one line per call. "user-secret-id" has 14
    // characters, hence us***(14), while the event name stays readable.
    EXPECT_EQ(text.str(), "SetCustomerUserId us***(14)\nSendEvent af_login {}\n");
    std::filesystem::remove_all(folder);
}

// The file is worked out once per folder: a folder removed under the log, or another folder given,
// still gets each next line.
TEST(SdkCallLog, FollowsItsFolderWhenRemovedOrChanged)
{
    const auto root = std::filesystem::temp_directory_path() / "sdk_calllog_folders_test";
    std::filesystem::remove_all(root);
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    SdkCallLog log("Folders");
    SdkCallLog::SetFolder((root / "a").string());
    log.Add("one");
    // Takes "one" away along with the file. The next Add has to make both directories and the file
    // again, so the file under "a" ends up with "two" alone.
    std::filesystem::remove_all(root / "a");
    log.Add("two");
    SdkCallLog::SetFolder((root / "b").string());
    log.Add("three");
    SdkCallLog::SetFolder({});
    EXPECT_EQ(read(root / "a" / "sdk" / "Folders.log"), "two\n");
    EXPECT_EQ(read(root / "b" / "sdk" / "Folders.log"), "three\n");
    // The record in memory does not depend on the folder, so it still has the line whose file was
    // removed.
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"one", "two", "three"}));
    std::filesystem::remove_all(root);
}

// The record keeps its last lines, oldest first, and writes a new line over the oldest one in the
// room that slot already has; the file still gets every line.
TEST(SdkCallLog, KeepsItsLastLinesInTheRoomOfTheOldest)
{
    KeptLines ring(3, 16);
    for (const char* line : {"a", "b", "c", "d", "e"}) ring.Add(line);
    EXPECT_EQ(ring.Lines(), (std::vector<std::string>{"c", "d", "e"}));
    // Remembers where the characters of the oldest line, "c", are stored. The next line must end
    // up at this same address, which shows that the slot's buffer was reused and not replaced.
    const char* oldest = ring[0].data();
    EXPECT_EQ(ring.AddWith([](std::string& line) { line.append("f").append("g"); }), "fg");
    EXPECT_EQ(ring.back().data(), oldest);
    EXPECT_EQ(ring.Lines(), (std::vector<std::string>{"d", "e", "fg"}));
    ring.Clear();
    EXPECT_TRUE(ring.empty());
    ring.Add("h");
    EXPECT_EQ(ring.Lines(), (std::vector<std::string>{"h"}));

    const auto folder = std::filesystem::temp_directory_path() / "sdk_calllog_ring_test";
    std::filesystem::remove_all(folder);
    SdkCallLog::SetFolder(folder.string());
    SdkCallLog log("Ring");
    std::string written;
    for (std::size_t i = 0; i < KeptLines::kLines + 2; ++i) {
        log.AddWith([i](std::string& line) { line.append("line ").append(std::to_string(i)).append(";"); });
        written += "line " + std::to_string(i) + ";\n";
    }
    SdkCallLog::SetFolder({});
    const std::vector<std::string> calls = log.Calls();
    ASSERT_EQ(calls.size(), KeptLines::kLines);
    EXPECT_EQ(calls.front(), "line 2;");
    EXPECT_EQ(calls.back(), "line " + std::to_string(KeptLines::kLines + 1) + ";");
    EXPECT_TRUE(log.Has("line 2;"));
    EXPECT_FALSE(log.Has("line 1;"));
    std::ifstream in(folder / "sdk" / "Ring.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), written);
    std::filesystem::remove_all(folder);
}

TEST(SdkAppAnalytics, DependencyCheckRunsItsContinuationOnAWorkerThread)
{
    AppAnalyticsClient client;
    client.SetDependencyStatus(AppAnalyticsClient::DependencyStatus::UnavailableMissing);
    std::atomic<bool> onOtherThread{false};
    AppAnalyticsClient::DependencyStatus seen = AppAnalyticsClient::DependencyStatus::Available;
    const auto caller = std::this_thread::get_id();
    auto done = client.CheckAndFixDependenciesAsync([&](AppAnalyticsClient::DependencyStatus status) {
        onOtherThread = std::this_thread::get_id() != caller;
        seen = status;
    });
    // The continuation writes to locals captured by reference, so it must have finished before
    // they are read or go out of scope.
    done.wait();
    EXPECT_TRUE(onOtherThread);
    EXPECT_EQ(seen, AppAnalyticsClient::DependencyStatus::UnavailableMissing);
    client.SetRefuseEvents(true);
    EXPECT_THROW(client.LogEvent("E"), std::runtime_error);
}

TEST(SdkLocalNotifications, SchedulesOnItsClockDeliversAndCancels)
{
    LocalNotificationPackage package;
    // The package reads this variable through the clock lambda, which captures it by reference.
    // Time moves only when the test adds to it.
    auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'000'000));
    package.SetClock([&] { return now; });
    EXPECT_EQ(package.ScheduleAfter("t", "x", 0, {}, "p", -1, std::chrono::seconds(10)), -1);  // not initialised
    package.Initialize(true, 0, false);
    std::vector<int> received;
    package.SetOnReceived([&](const auto& list) {
        for (const auto& n : list) received.push_back(n.id);
    });
    package.ScheduleAfter("a", "x", 0, {}, "p", -1, std::chrono::seconds(10));
    package.ScheduleAfter("b", "x", 1, {}, "p", -1, std::chrono::seconds(100));
    // Lands exactly on the first notification's due time, which already counts as due. The second
    // is due at 100 seconds, so it stays scheduled until CancelAll.
    now += std::chrono::seconds(10);
    package.DeliverDue();
    EXPECT_EQ(received, std::vector<int>{0});
    EXPECT_EQ(package.ScheduledCount(), 1);
    package.CancelAll();
    EXPECT_EQ(package.ScheduledCount(), 0);
}

TEST(SdkIntArray, RoundTripsAndRejectsOtherText)
{
    platform::engine::Log::SetConsoleEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / "sdk_intarray_test";
    {
        // The inner block destroys the preferences before their folder is removed.
        platform::engine::Preferences prefs(folder.string());
        SetIntArray(prefs, "ids", {0, -1, 42});
        EXPECT_EQ(GetIntArray(prefs, "ids"), (std::vector<int>{0, -1, 42}));
        EXPECT_TRUE(GetIntArray(prefs, "absent").empty());
        prefs.SetString("bad", "[1, \"x\"]");
        // One element that is not an integer rejects the whole list, so the valid 1 is not
        // returned either. The result looks the same as for an absent key.
        EXPECT_TRUE(GetIntArray(prefs, "bad").empty());
    }
    std::filesystem::remove_all(folder);
}

} // namespace
