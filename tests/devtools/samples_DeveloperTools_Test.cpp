// The developer's scene tools and the template utilities: the test notifications, the timed asset
// copies, Unix time, the snapshot camera, the clipboard copy and the example achievement ids.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "coresystems/achievements/AchievementSystems.h"
#include "devtools/editor/TestTools.h"
#include "devtools/samples/TemplateUtilities.h"
#include "kernel/ExitSceneEvent.h"
#include "kernel/messaging/MessageBus.h"
#include "kernel/tasks/TaskManager.h"
#include "kernel/tasks/TaskWait.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/sdk/AndroidGameService.h"
#include "platform/sdk/AppAnalyticsClient.h"
#include "platform/sdk/LocalNotificationPackage.h"
#include "platform/sdk/RewardedVideoNetwork.h"
#include "platform/ui/Text.h"
#include "server/assets/AssetProvider.h"
#include "server/notifications/LocalPushNotificationApi.h"

namespace {

using namespace devtools;
using namespace std::chrono;
using platform::engine::GameObject;
using platform::engine::LogLevel;
using server::notifications::LocalPushNotificationApi;
using server::notifications::LocalTime;

// Takes the calendar fields as they stand and applies no zone, so a clock reading of 12:00:00 is
// stored as 12:00:00 whatever zone the machine running the test is in.
LocalTime At(int y, unsigned mo, unsigned d, int h, int mi, int s)
{
    return sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s);
}

// Base fixture that gives each test its own engine application, an empty built container and a log
// capture. The capture is declared before the application, so it is constructed first and
// destroyed last.
class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::engine::ApplicationOptions o;
        o.consoleLog = false;
        o.sequentialJobs = true;
        app = std::make_unique<platform::engine::Application>(o);
        // Frames longer than the engine's default cap are part of the cases.
        app->GetTime().SetMaximumDeltaTime(10.0f);
        // The snapshot cases derive their expected sizes from this resolution, for example 1080 /
        // 2 = 540, so changing it means changing those numbers too.
        platform::engine::Screen::SetResolution(1080, 1920);
        container = platform::di::Container::Create(nullptr, "tools");
        ASSERT_TRUE(container->Build());
    }
    void TearDown() override
    {
        // The container is disposed while the application still exists, so whatever it releases
        // can still reach the engine.
        container->Dispose();
        app.reset();
    }
    // Runs one engine frame of dt seconds. Tests that measure time pass their own dt; the default
    // of a sixtieth of a second is for tests that only need a frame to go by.
    void Step(float dt = 1.0f / 60.0f) { app->Step(dt); }

    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::shared_ptr<platform::di::Container> container;
};

// --- Test notifications ---

class NotificationsTest : public ToolsTest {
protected:
    // Wires the push service to a clock the tests own. The package clock and the service's
    // localNow both capture this and read the now field at each call, so assigning now moves both
    // at once.
    void SetUp() override
    {
        ToolsTest::SetUp();
        // The sent flag is static and would carry over from one test to the next, so it is cleared
        // here and again in TearDown.
        LocalPushNotificationApi::notificationsSent() = false;
        package->SetClock([this] { return time_point_cast<system_clock::duration>(now); });
        auto* holder = GameObject::Create("LocalPush");
        api = holder->AddComponent<LocalPushNotificationApi>();
        api->package = package;
        api->messaging = std::make_shared<platform::sdk::AppAnalyticsClient>();
        api->localNow = [this] { return now; };
        // With no offset, local time and UTC coincide, which keeps the service's local clock and
        // the package's system clock in agreement.
        api->utcOffset = seconds(0);
        // Each text key is returned as its own text, so the expected titles below are the bare
        // keys, such as TITLE_0.
        api->texts = [](const std::string& key, const std::string&) { return key; };
        generator = GameObject::Create("TestNotifications")->AddComponent<TestNotificationGenerator>();
        generator->Inject(*container);
        // One frame runs after everything is assigned, so the test bodies start with both
        // components already in the scene for a frame.
        Step();
    }
    void TearDown() override
    {
        LocalPushNotificationApi::notificationsSent() = false;
        ToolsTest::TearDown();
    }

    LocalTime now = At(2026, 3, 10, 12, 0, 0);
    std::shared_ptr<platform::sdk::LocalNotificationPackage> package = std::make_shared<platform::sdk::LocalNotificationPackage>();
    LocalPushNotificationApi* api = nullptr;
    TestNotificationGenerator* generator = nullptr;
};

// The planned times are the clock plus 5 and plus 10 seconds. A time that falls in the night gets
// hour 8 and keeps its minutes and seconds: 22:59:57 gives 23:00:02 and 23:00:07, which become
// 08:00:02 and 08:00:07 on the next day, while 02:00:05 becomes 08:00:05 on the same day.
TEST_F(NotificationsTest, TwoRecordsFiveAndTenSecondsOnMovedOutOfTheNight)
{
    ASSERT_EQ(generator->LocalPushSystem(), api);
    struct Case {
        LocalTime clock;
        LocalTime first, second;
    };
    const Case cases[] = {
        {At(2026, 3, 10, 12, 0, 0), At(2026, 3, 10, 12, 0, 5), At(2026, 3, 10, 12, 0, 10)},
        {At(2026, 3, 10, 22, 59, 57), At(2026, 3, 11, 8, 0, 2), At(2026, 3, 11, 8, 0, 7)},
        {At(2026, 3, 10, 2, 0, 0), At(2026, 3, 10, 8, 0, 5), At(2026, 3, 10, 8, 0, 10)},
    };
    for (const Case& c : cases) {
        // Assigning the field is enough to change the time for the service, because its clock
        // lambdas read it through the fixture.
        now = c.clock;
        const auto made = generator->GenerateNotifications();
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(made[0].date, c.first);
        EXPECT_EQ(made[1].date, c.second);
        for (int i = 0; i < 2; ++i) {
            const auto& n = made[static_cast<size_t>(i)];
            const std::string k = std::to_string(i);
            EXPECT_EQ(n.title, "TITLE_" + k);
            EXPECT_EQ(n.subTitle, "SUBTITLE_" + k);
            EXPECT_EQ(n.tickerText, "DESCRIPTION_" + k);
            EXPECT_EQ(n.trackingType, "TEST_" + k);
            EXPECT_EQ(n.imageUrl, "IMAGEURL_" + k);
            // A newly generated record has no dictionary entry yet: its id is -1 and its flag is
            // false.
            EXPECT_EQ(n.dictionaryId, -1);
            EXPECT_FALSE(n.isInDictionary);
        }
    }
}

// Minimising the application is what makes the service ask its generators and hand the records to
// the package. The clock stands at noon here, so neither record is shifted.
TEST_F(NotificationsTest, AMinimiseSchedulesBothAndADestroyedGeneratorIsNoLongerAsked)
{
    app->Minimise();
    std::vector<std::string> titles;
    for (const auto& n : package->Scheduled()) titles.push_back(n.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"TITLE_0", "TITLE_1"}));
    app->Restore();
    Step();

    platform::engine::Destroy(generator->gameObject());
    // The frame gives the destruction time to take effect before the next minimise asks for
    // notifications.
    Step();
    app->Minimise();
    // A count of zero shows two things: the destroyed generator added nothing, and the two records
    // from the first minimise are no longer scheduled.
    EXPECT_EQ(package->ScheduledCount(), 0);
}

// Destroys the service first and the generator a frame later, the reverse of the previous test.
// The generator's own teardown must then cope with a service that is gone, and an error in the log
// would fail the test.
TEST_F(NotificationsTest, AGeneratorThatOutlivesTheServiceLeavesNothingBehind)
{
    platform::engine::Destroy(api->gameObject());
    Step();
    platform::engine::Destroy(generator->gameObject());
    Step();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// --- Ad network integration task ---

TEST_F(ToolsTest, TheIntegrationTaskHoldsUpNothingAndRunsTheCheckOnlyWhenAsked)
{
    auto* root = GameObject::Create("DevToolTasks");
    auto* graph = root->AddComponent<kernel::TaskManager>();
    // The tasks hang below this root as child objects, and the manager is pointed at the same root
    // as their container.
    graph->taskContainer = platform::engine::Handle<GameObject>::From(root);
    auto* integration = GameObject::Create("AdNetworkIntegration", &root->GetTransform())->AddComponent<TaskTestAdNetworkIntegration>();
    auto* after = GameObject::Create("AfterIntegration", &root->GetTransform())->AddComponent<kernel::TaskWait>();
    // The waiting task depends on the integration task, so its completion shows that the
    // integration task does not block the graph.
    after->dependencies = {platform::engine::Handle<kernel::Task>::From(integration)};
    auto network = std::make_shared<platform::sdk::RewardedVideoNetwork>();
    integration->network = network;

    graph->StartTasks();
    // Checked before any frame has run, so the integration task must complete within StartTasks
    // itself.
    EXPECT_TRUE(integration->IsCompleted());
    Step();
    EXPECT_TRUE(after->IsCompleted());
    // Starting and completing never asks the network for anything.
    EXPECT_TRUE(network->Log().Calls().empty());

    // The explicit call is the sole trigger of the network check, and it leaves exactly one entry
    // in the network's call log.
    integration->PerformIntegrationTest();
    EXPECT_EQ(network->Log().Calls(), std::vector<std::string>{"ValidateIntegration"});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "integration check"));
}

// --- Timed asset copies ---

// Hands out one template per name and records the unloads.
class FakeAssets final : public server::assets::IAssetProvider {
public:
    std::shared_ptr<void> ProvideResource(std::type_index type, const std::string& name, bool closeBundle,
                                          server::assets::CleanType cleanType) override
    {
        // Recorded before the lookup, so a request that ends in a null result is listed as well.
        requests.push_back(name);
        lastClose = closeBundle;
        lastClean = cleanType;
        if (type != typeid(GameObject) || !templates.count(name)) return nullptr;
        // The deleter does nothing because the scene owns the template. Releasing the returned
        // pointer must not destroy the object, which is handed out again on the next request.
        return std::shared_ptr<void>(templates.at(name), [](void*) {});
    }
    bool UnloadResource(const std::string& name) override
    {
        unloads.push_back(name);
        return true;
    }
    std::map<std::string, GameObject*> templates;
    std::vector<std::string> requests, unloads;
    // Both initial values are the opposite of what the copy test expects, so its checks on them
    // fail if the provider is never called with the right arguments.
    bool lastClose = true;
    server::assets::CleanType lastClean = server::assets::CleanType::MANUAL;
};

// Sets up a tester with one known asset, a parent for the copies and a message bus whose scene
// exits are counted.
class AtlasTesterTest : public ToolsTest {
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        auto* icon = GameObject::Create("redGoldIcon");
        icon->GetTransform().SetPosition({3, 4, 5});
        icon->SetActive(false);
        assets->templates["redGoldIcon"] = icon;
        bus->Subscribe<kernel::ExitSceneEvent>(
            kernel::MessageHandler::Lambda<kernel::ExitSceneEvent>([this](kernel::ExitSceneEvent&) { ++exits; }));
        auto* root = GameObject::Create("AtlasBundleTester");
        copies = GameObject::Create("Copies", &root->GetTransform());
        // The parent is moved off the origin so that world and local positions differ. A copy kept
        // at world x = 3 sits at local x = -7 under it, and a copy that took the template's
        // position as local would show up at world x = 13.
        copies->GetTransform().SetPosition({10, 0, 0});
        tester = root->AddComponent<AtlasBundleTester>();
        tester->assetProvider = assets;
        tester->bus = bus;
        tester->parent = platform::engine::Handle<platform::engine::Transform>::From(&copies->GetTransform());
    }
    // The frames (1-based) in which a copy was made.
    std::vector<int> LoadFrames(float dt, int frames)
    {
        std::vector<int> at;
        for (int i = 1; i <= frames; ++i) {
            // A copy is detected by the growth of the tester's list, so a frame in which the asset
            // was missing is not counted.
            const size_t before = tester->gos.size();
            Step(dt);
            if (tester->gos.size() > before) at.push_back(i);
        }
        return at;
    }
    // Presses and releases a key over two frames of zero length. The tester's timer does not
    // advance, so a key press cannot cause a copy, and the release lets the next press count as a
    // new one.
    void Key(platform::engine::KeyCode key)
    {
        auto& input = platform::engine::Input::Current();
        input.QueueKeyDown(key);
        Step(0.0f);
        input.QueueKeyUp(key);
        Step(0.0f);
    }

    std::shared_ptr<FakeAssets> assets = std::make_shared<FakeAssets>();
    std::shared_ptr<kernel::MessageBus> bus = std::make_shared<kernel::MessageBus>();
    GameObject* copies = nullptr;
    AtlasBundleTester* tester = nullptr;
    int exits = 0;
};

// Frames of one second bring the sum to 5 at frame 5, which is not yet past the limit, and to 6 at
// frame 6, which is. The sum then starts from zero, so the next copy comes at frame 12.
TEST_F(AtlasTesterTest, ACopyFollowsEachTimeMoreThanMaxTimeHasPassed)
{
    EXPECT_EQ(LoadFrames(1.0f, 12), (std::vector<int>{6, 12}));
    EXPECT_EQ(assets->requests, (std::vector<std::string>{"redGoldIcon", "redGoldIcon"}));
    EXPECT_FALSE(assets->lastClose);
    EXPECT_EQ(assets->lastClean, server::assets::CleanType::ON_EXIT_SCENE);
    GameObject* copy = tester->gos[0].get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "redGoldIcon(Clone)");
    EXPECT_EQ(copy->transform()->parent(), &copies->GetTransform());
    // The copy keeps the template's world position under its new parent.
    EXPECT_EQ(copy->transform()->position(), glm::vec3(3, 4, 5));
}

// The sums are 2.5, 5 and 7.5. Reaching 5 exactly is not enough, so the copy comes in the third
// frame.
TEST_F(AtlasTesterTest, LongFramesLoadOnlyOnceTheSumIsStrictlyPastMaxTime)
{
    EXPECT_EQ(LoadFrames(2.5f, 3), (std::vector<int>{3}));
    // The excess of 2.5 seconds is dropped, not carried into the next period.
    EXPECT_FLOAT_EQ(tester->time, 0.0f);
}

TEST_F(AtlasTesterTest, KeyTwoUnloadsTheNewestCopysAssetAndLeavesTheCopy)
{
    // With no copies made yet, the key must do nothing, not reach into an empty list.
    Key(platform::engine::KeyCode::Alpha2);
    EXPECT_TRUE(assets->unloads.empty());

    // Each frame of 5.5 seconds is past the limit by itself, so three frames give three copies.
    LoadFrames(5.5f, 3);
    ASSERT_EQ(tester->gos.size(), 3u);
    // Taken now because the key press removes this entry from the list, and the object is checked
    // again afterwards.
    GameObject* third = tester->gos[2].get();
    Key(platform::engine::KeyCode::Alpha2);
    EXPECT_EQ(assets->unloads, (std::vector<std::string>{"redGoldIcon(Clone)"}));
    EXPECT_EQ(tester->gos.size(), 2u);
    // Only the list entry is gone. The object itself is still alive and still a child of the
    // parent.
    EXPECT_EQ(copies->GetTransform().childCount(), 3);
    EXPECT_TRUE(platform::engine::Handle<GameObject>::From(third).get());
}

// The handler subscribed in SetUp counts the events. Key runs a press frame and a release frame,
// so a count of one also shows that the release announces nothing.
TEST_F(AtlasTesterTest, KeyOneAnnouncesASceneExit)
{
    Key(platform::engine::KeyCode::Alpha1);
    EXPECT_EQ(exits, 1);
}

// The provider has no template under this name and returns null. Two frames of 3 seconds sum to 6,
// so the request is made in the second one. The timer restarts even though nothing was copied, so
// the next attempt waits a full period and does not repeat every frame.
TEST_F(AtlasTesterTest, AMissingAssetIsAnErrorAndTheCountStartsAgain)
{
    tester->asset = AssetName::Slime_Blue;
    LoadFrames(3.0f, 2);
    EXPECT_TRUE(tester->gos.empty());
    EXPECT_FLOAT_EQ(tester->time, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no asset named \"Slime_Blue\""));
}

TEST_F(AtlasTesterTest, WithoutAParentCopiesAreRootsOfTheScene)
{
    tester->parent.Reset();
    LoadFrames(6.0f, 1);
    ASSERT_EQ(tester->gos.size(), 1u);
    EXPECT_EQ(tester->gos[0]->transform()->parent(), nullptr);
}

TEST(AssetNames, NameTheirMembersBothWays)
{
    const std::pair<AssetName, const char*> table[] = {
        {AssetName::redGoldIcon, "redGoldIcon"}, {AssetName::goldIcon, "goldIcon"}, {AssetName::Slime_Blue, "Slime_Blue"}};
    for (const auto& [value, text] : table) {
        EXPECT_EQ(AssetNameText(value), text);
        AssetName read = AssetName::redGoldIcon;
        EXPECT_TRUE(AssetNameFromText(text, read));
        EXPECT_EQ(read, value);
    }
    // A failed lookup must leave the output argument alone. The text differs from a real name only
    // in its capitals, so the match is also shown to be case-sensitive.
    AssetName untouched = AssetName::goldIcon;
    EXPECT_FALSE(AssetNameFromText("slime_blue", untouched));
    EXPECT_EQ(untouched, AssetName::goldIcon);
    // A value outside the named members gives an empty text.
    EXPECT_EQ(AssetNameText(static_cast<AssetName>(7)), "");
}

// --- Unix time ---

TEST(TestUtilUnixTime, TruncatesTowardZeroWithoutZoneConversion)
{
    using kernel::DateTime;
    const sys_days epoch = year(1970) / January / 1;
    // The rows on both sides of the epoch tell truncation from flooring: half a second before it
    // gives 0, where flooring would give -1, and a whole second before it gives -1.
    const std::pair<DateTime, std::int64_t> table[] = {
        {DateTime(epoch), 0},
        {DateTime(epoch) + microseconds(999999), 0},
        {DateTime(sys_days(year(1970) / January / 2)), 86400},
        {DateTime(epoch) - seconds(1), -1},
        {DateTime(epoch) - milliseconds(500), 0},
        // Past the 32-bit range, which a saturating conversion would clip.
        {DateTime(sys_days(year(2100) / January / 1)), 4102444800},
    };
    for (const auto& [date, expected] : table)
        EXPECT_EQ(TestUtil::UnixTimestampFromDateTime(date), expected) << expected;
}

// --- Snapshot camera ---

class SnapshotTest : public ToolsTest {
protected:
    // Builds the object inactive, so that the component's fields are filled in before activation
    // lets it set itself up. The camera is added first, and both the camera and the texture can be
    // left out to provoke a failed set-up. Without a camera, the camera field keeps its earlier
    // value.
    samples::SnapshotCamera* Make(int downsampling, float exposure, bool withTexture = true, bool withCamera = true)
    {
        auto* go = GameObject::Create("Snapshot");
        go->SetActive(false);
        if (withCamera) camera = go->AddComponent<platform::engine::Camera>();
        auto* snapshot = go->AddComponent<samples::SnapshotCamera>();
        snapshot->resolutionDownsampling = downsampling;
        snapshot->exposureTime = exposure;
        if (withTexture) snapshot->targetTexture = texture;
        go->SetActive(true);
        return snapshot;
    }
    std::shared_ptr<platform::engine::RenderTexture> texture = std::make_shared<platform::engine::RenderTexture>();
    platform::engine::Camera* camera = nullptr;
};

// The first size is 1080 / 2 by 1920 / 2. The second starts from a width of 1365, where 682.5 goes
// to the even 682; rounding halves up would give 683.
TEST_F(SnapshotTest, TheTextureIsTheScreenDividedAndRoundedHalfToEven)
{
    auto* snapshot = Make(2, 0.5f);
    ASSERT_TRUE(snapshot->isInitialized());
    EXPECT_EQ(texture->width(), 540);
    EXPECT_EQ(texture->height(), 960);
    EXPECT_EQ(camera->targetTexture(), texture);
    // The camera stays off after set-up and is switched on by a snapshot.
    EXPECT_FALSE(camera->enabled());

    // A second set-up leaves the texture and the camera as they are.
    platform::engine::Screen::SetResolution(1365, 1920);
    snapshot->Setup();
    EXPECT_EQ(texture->width(), 540);

    auto other = std::make_shared<platform::engine::RenderTexture>();
    // Make reads the texture field, so replacing it gives the second component a texture of its
    // own and leaves the first one's untouched.
    texture = other;
    Make(2, 0.5f);
    EXPECT_EQ(other->width(), 682);
    EXPECT_EQ(other->height(), 960);
}

// The frame lengths and the exposure are sums of powers of two, which floats hold exactly, so the
// comparison at the limit does not depend on rounding.
TEST_F(SnapshotTest, ASnapshotExposesForItsTimeAndASecondOneRestartsIt)
{
    auto* snapshot = Make(1, 0.5f);
    Step(0.125f);
    EXPECT_FALSE(camera->enabled());
    snapshot->TakeSnapshot();
    EXPECT_TRUE(camera->enabled());
    Step(0.25f);
    Step(0.125f);
    // 0.25 + 0.125 is still below the exposure of 0.5, so the camera is open when the second
    // snapshot arrives and sets the sum back to zero.
    EXPECT_FLOAT_EQ(snapshot->elapsedTime(), 0.375f);
    snapshot->TakeSnapshot();
    EXPECT_FLOAT_EQ(snapshot->elapsedTime(), 0.0f);
    EXPECT_TRUE(snapshot->isOpen());
    Step(0.25f);
    Step(0.25f);
    // Each pass compares the sum before adding its own frame. The first finds 0 and the second
    // finds 0.25, which brings the sum to 0.5 with the camera still on.
    EXPECT_TRUE(camera->enabled());
    // The pass that finds the sum at the exposure switches the camera off.
    Step(0.25f);
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(snapshot->isOpen());
}

// The first pass finds a sum of 0, which already meets an exposure of 0. The camera is still on
// between the call and that pass.
TEST_F(SnapshotTest, AnExposureOfZeroEndsAtTheFirstPass)
{
    auto* snapshot = Make(1, 0.0f);
    snapshot->TakeSnapshot();
    EXPECT_TRUE(camera->enabled());
    Step(0.125f);
    EXPECT_FALSE(camera->enabled());
}

TEST_F(SnapshotTest, DownsamplingOutsideItsRangeIsClampedWithAWarning)
{
    // The pairs are the given and the used value. The range runs from 1 to 5, and the resulting
    // widths of 1080 and 216 divide evenly, so rounding plays no part.
    const std::pair<int, int> table[] = {{0, 1}, {-3, 1}, {9, 5}};
    for (const auto& [given, used] : table) {
        // Cleared for each row, so that a warning from an earlier row cannot satisfy the check.
        log.Clear();
        auto* snapshot = Make(given, 0.5f);
        EXPECT_EQ(snapshot->resolutionDownsampling, used) << given;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Snapshot\": resolutionDownsampling")) << given;
        EXPECT_EQ(texture->width(), 1080 / used) << given;
    }
}

TEST_F(SnapshotTest, WithoutCameraOrTextureItLogsAndSnapshotsDoNothing)
{
    for (bool hasTexture : {false, true}) {
        log.Clear();
        // Exactly one of the two parts is missing in each pass: first the texture, then the
        // camera.
        auto* snapshot = Make(2, 0.5f, hasTexture, !hasTexture);
        EXPECT_FALSE(snapshot->isInitialized());
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        snapshot->TakeSnapshot();
        EXPECT_FALSE(snapshot->isOpen());
        // The failed set-up logs one error and the refused snapshot adds a second, since the log
        // is cleared only at the start of a pass.
        EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    }
}

// --- Clipboard copy ---

TEST_F(ToolsTest, CopyTakesThePlainLabelFirstThenTheRichOne)
{
    auto* plain = GameObject::Create("Plain")->AddComponent<platform::ui::Text>();
    plain->text = "plain";
    auto* rich = GameObject::Create("Rich")->AddComponent<platform::ui::Text>();
    rich->text = "<b>rich</b>";
    auto* copy = GameObject::Create("Copy")->AddComponent<samples::CopyToClipboard>();
    using platform::engine::Clipboard;
    using platform::engine::Handle;

    struct Case {
        bool plain, rich;
        const char* expected;
    };
    // With both labels set the plain one wins, and the rich one is copied with its markup. With
    // neither, the clipboard keeps its previous content.
    for (const Case& c : {Case{true, true, "plain"}, Case{false, true, "<b>rich</b>"}, Case{false, false, "before"}}) {
        // Reset for each row, so text left by the previous copy cannot pass for a new one.
        Clipboard::SetText("before");
        copy->_textLabel = c.plain ? Handle<platform::ui::Text>::From(plain) : Handle<platform::ui::Text>();
        copy->_richTextLabel = c.rich ? Handle<platform::ui::Text>::From(rich) : Handle<platform::ui::Text>();
        copy->Copy();
        EXPECT_EQ(Clipboard::GetText(), c.expected);
    }
    // The copied text is never written to the log.
    EXPECT_FALSE(log.Contains("plain"));
}

// --- Achievement ids ---

TEST(ExampleAchievements, OnlyTheExactIdHasAPlaceholder)
{
    samples::AndroidAchievementsContainer android;
    samples::iOSAchievementsContainer ios;
    EXPECT_EQ(android.GetAchivementNativeId("ACHIEVEMENT_01"), "<GPGS static variable reference here>");
    EXPECT_EQ(ios.GetAchivementNativeId("ACHIEVEMENT_01"), "<AppStore Achievement Code here>");
    // Different capitals, an empty id and another number each give an empty native id, not an
    // error.
    for (const char* other : {"achievement_01", "", "ACHIEVEMENT_02"}) {
        EXPECT_EQ(android.GetAchivementNativeId(other), "") << other;
        EXPECT_EQ(ios.GetAchivementNativeId(other), "") << other;
    }
}

TEST(ExampleAchievements, TheInstallerLetsTheSystemUnlockTheExampleUnderItsPlaceholder)
{
    auto service = platform::sdk::AndroidGameService::Shared();
    // The service is shared by the whole process, so it is reset before use and again at the end
    // to keep its call log from leaking between tests.
    service->Reset();
    service->Authenticate({}, false);

    auto container = platform::di::Container::Create(nullptr, "achievements");
    container->Bind<kernel::IMessageBus>().FromInstance(
        std::static_pointer_cast<kernel::IMessageBus>(std::make_shared<kernel::MessageBus>()));
    samples::DiAchievementSystemInstallerExampe installer;
    installer.InstallBindings(*container);
    ASSERT_TRUE(container->Build());
    // The cast succeeds only if the installer bound the Android container, not the iOS one.
    EXPECT_NE(std::dynamic_pointer_cast<samples::AndroidAchievementsContainer>(
                  container->Resolve<coresystems::IAchievementsContainer>()),
              nullptr);
    auto system = container->Resolve<coresystems::IAchievementSystem>();

    // Counted after sign-in and container set-up, so any difference comes from the refused unlocks
    // alone. An id without a native counterpart must be turned down before the service is called.
    const auto callsBefore = service->Log().Calls().size();
    for (const char* refused : {"achievement_01", "", "OTHER"}) EXPECT_FALSE(system->Unlock(refused)) << refused;
    EXPECT_EQ(service->Log().Calls().size(), callsBefore);
    EXPECT_TRUE(system->Unlock("ACHIEVEMENT_01"));
    bool reached = false;
    // The native id is searched for within each logged call, so the check does not depend on how
    // the rest of the entry is written.
    for (const auto& call : service->Log().Calls())
        if (call.find("<GPGS static variable reference here>") != std::string::npos) reached = true;
    EXPECT_TRUE(reached);

    container->Dispose();
    service->Reset();
}

} // namespace
