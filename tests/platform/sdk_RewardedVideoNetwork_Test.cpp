// The rewarded-video network stand-in: its script, and when its events arrive.

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/sdk/RewardedVideoNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::sdk::RewardedVideoNetwork;

// Lets UpdateMarker reach the running test's trace, since AddComponent passes it no arguments.
// SetUp points it at the fixture's vector and TearDown clears it; while it is null, updates are
// not recorded.
std::vector<std::string>* g_trace = nullptr;

// Marks each frame's component updates in the trace, so events can be placed before or after them.
class UpdateMarker final : public platform::engine::Component {
public:
    void Update() override
    {
        if (g_trace) g_trace->push_back("update");
    }
};

class NetworkStandIn : public ::testing::Test {
protected:
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    RewardedVideoNetwork network;
    std::vector<std::string> trace;

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        app->Types().RegisterComponent<UpdateMarker>("UpdateMarker");
        g_trace = &trace;
        // Each handler turns its event into text, with any argument included, so a single vector
        // comparison checks order and values together. The handlers capture the fixture, which
        // owns both the network and the trace.
        network.onRewardedVideoAvailabilityChanged.Add(
            [this](bool v) { trace.push_back(std::string("available ") + (v ? "true" : "false")); });
        network.onRewardedVideoAdOpened.Add([this] { trace.push_back("opened"); });
        network.onRewardedVideoAdStarted.Add([this] { trace.push_back("started"); });
        network.onRewardedVideoAdRewarded.Add([this] { trace.push_back("rewarded"); });
        network.onRewardedVideoAdEnded.Add([this] { trace.push_back("ended"); });
        network.onRewardedVideoAdClosed.Add([this] { trace.push_back("closed"); });
        network.onRewardedVideoAdShowFailed.Add([this](int code) { trace.push_back("failed " + std::to_string(code)); });
        network.onOfferwallOpened.Add([this] { trace.push_back("offerwall opened"); });
        network.onOfferwallClosed.Add([this] { trace.push_back("offerwall closed"); });
    }
    void TearDown() override
    {
        // Cleared before the application goes, so a component that still runs during its
        // destruction does not write to the trace.
        g_trace = nullptr;
        app.reset();
    }
    // Steps at 10 frames a second; the trace keeps only the events.
    std::vector<std::string> EventsOver(float seconds)
    {
        // Drops what was recorded before this call, including events raised directly by a test.
        // The result covers only the frames stepped below.
        trace.clear();
        // Adding a half before the cast rounds to the nearest frame, so a product that falls just
        // under a whole number does not lose one. 1.1 seconds gives 11 frames and 7.8 gives 78.
        const int frames = static_cast<int>(seconds * 10.0f + 0.5f);
        for (int i = 0; i < frames; ++i) app->Step(0.1f);
        std::vector<std::string> events;
        for (const auto& t : trace)
            if (t != "update") events.push_back(t);
        return events;
    }
    // Starts a load and steps past its end, discarding the availability event. The 1.1 seconds
    // must stay longer than the load time in force, or the next show would find nothing loaded.
    void Loaded()
    {
        network.Init("key", "user");
        EventsOver(1.1f);
    }
};

TEST_F(NetworkStandIn, NoEventComesInsideACallAndDueEventsComeBeforeTheFrameUpdates)
{
    platform::engine::GameObject::Create("Marker")->AddComponent<UpdateMarker>();
    // With no load time the answer is due at once, yet Init must not raise it itself. It waits for
    // the next Step, where it comes ahead of the marker's update.
    network.SetLoadSeconds(0.0f);
    network.Init("key", "user");
    EXPECT_TRUE(trace.empty());
    app->Step(0.1f);
    // Stops the test here if the trace is too short, since the next lines index it directly.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], "available true");
    EXPECT_EQ(trace[1], "update");
}

TEST_F(NetworkStandIn, AvailabilityComesAfterTheLoadSecondsAndNotBefore)
{
    network.SetLoadSeconds(1.0f);
    network.Init("key", "user");
    EXPECT_TRUE(EventsOver(0.9f).empty());
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    // Nine silent frames plus these two reach 1.1 seconds. The window is two frames wide because
    // repeated additions of 0.1f need not land exactly on 1.0 at the tenth frame.
    EXPECT_EQ(EventsOver(0.2f), std::vector<std::string>{"available true"});
    EXPECT_TRUE(network.IsRewardedVideoAvailable());
}

TEST_F(NetworkStandIn, WithoutFillItReportsNoVideo)
{
    network.SetFill(false);
    network.Init("key", "user");
    // Having no fill is still an answer: listeners get an event carrying false, not silence.
    EXPECT_EQ(EventsOver(1.1f), std::vector<std::string>{"available false"});
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
}

// Each outcome's events by the second they arrive at, with the refill a second after the close.
TEST_F(NetworkStandIn, EachOutcomePlaysItsEventsOnTheScriptedSeconds)
{
    struct Case {
        RewardedVideoNetwork::Outcome outcome;
        std::vector<std::string> first;   // the frame after the show
        std::vector<std::string> toClose; // up to watchSeconds
        // Expected in the 1.1 seconds after the close. It is empty for the two outcomes that play
        // no close event, as no new availability is announced for them.
        std::vector<std::string> refill;
    };
    using O = RewardedVideoNetwork::Outcome;
    const Case cases[] = {
        {O::Rewarded, {"opened", "started"}, {"rewarded", "ended", "closed"}, {"available true"}},
        {O::RewardAfterClose, {"opened", "started"}, {"ended", "closed", "rewarded"}, {"available true"}},
        {O::ClosedBeforeReward, {"opened", "started"}, {"closed"}, {"available true"}},
        {O::ShowFailed, {"failed 524"}, {}, {}},
        {O::NoAnswer, {}, {}, {}},
    };
    for (const Case& c : cases) {
        RewardedVideoNetwork fresh;
        // Clears the previous case's state before the new script is set. The handlers added in
        // SetUp survive it, as the later cases still record their events through them.
        network.Reset();
        network.SetOutcome(c.outcome);
        network.SetWatchSeconds(10.0f);
        network.SetRewardAtSeconds(8.0f);
        network.SetFailCode(524);
        Loaded();
        network.ShowRewardedVideo();
        const std::string name = RewardedVideoNetwork::ToString(c.outcome);
        EXPECT_EQ(EventsOver(0.1f), c.first) << name;
        // Splits the show to pin down the reward. One frame has already run, so 7.8 more seconds
        // reach 7.9, still silent; the next 0.2 cross the reward at 8, and the last 2.0 cross the
        // close at 10, ending at 10.1.
        if (c.outcome == O::Rewarded) {
            EXPECT_TRUE(EventsOver(7.8f).empty()) << name;
            EXPECT_EQ(EventsOver(0.2f), std::vector<std::string>{"rewarded"}) << name;
            EXPECT_EQ(EventsOver(2.0f), (std::vector<std::string>{"ended", "closed"})) << name;
        } else {
            // With the first frame this also ends at 10.1 seconds, one frame past the close, so
            // the refill a second later cannot slip into this window.
            EXPECT_EQ(EventsOver(10.0f), c.toClose) << name;
        }
        EXPECT_EQ(EventsOver(1.1f), c.refill) << name;
    }
}

TEST_F(NetworkStandIn, AvailabilityDoesNotChangeWhileAVideoShows)
{
    Loaded();
    // NoAnswer raises nothing by itself, so the show stays open until the test closes it.
    network.SetOutcome(RewardedVideoNetwork::Outcome::NoAnswer);
    network.ShowRewardedVideo();
    // A second Init would report the loaded video again a second later; the show holds it back.
    network.Init("key", "user");
    EXPECT_TRUE(EventsOver(5.0f).empty());
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    // Ends the show and lets availability through again. The "closed" entry recorded here is
    // cleared at the start of EventsOver, so only the availability event is compared. It comes
    // once, although both the second Init and the close could have led to one.
    network.RaiseClosed();
    EXPECT_EQ(EventsOver(1.1f), std::vector<std::string>{"available true"});
}

TEST_F(NetworkStandIn, AShowWithNothingLoadedFailsWithNoAdsToShow)
{
    network.Init("key", "user");
    // No frame has run since Init, so the load has not finished. The failure still arrives through
    // the next Step, like other scripted events.
    network.ShowRewardedVideo();
    EXPECT_EQ(EventsOver(0.1f), (std::vector<std::string>{"failed 509"}));
}

TEST_F(NetworkStandIn, TheOfferwallOpensAndClosesOnlyWhenScripted)
{
    network.Init("key", "user");
    EXPECT_FALSE(network.IsOfferwallAvailable());
    network.ShowOfferwall();
    EXPECT_TRUE(EventsOver(0.1f).empty());
    network.SetOfferwall(true);
    EXPECT_TRUE(network.IsOfferwallAvailable());
    network.ShowOfferwall();
    // Also covers the load begun by Init, whose availability event lands in the same list.
    // Counting the two offerwall entries keeps the check independent of it.
    const auto events = EventsOver(31.0f);
    EXPECT_EQ(std::count(events.begin(), events.end(), "offerwall opened"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "offerwall closed"), 1);
}

TEST_F(NetworkStandIn, TestsCanRaiseEveryEventDirectly)
{
    // The Raise calls reach the handlers at once: no Step runs here, and the trace is read
    // directly. Scripted events wait for a frame.
    network.RaiseOpened();
    network.RaiseStarted();
    network.RaiseRewarded();
    network.RaiseEnded();
    network.RaiseClosed();
    network.RaiseShowFailed(520);
    network.RaiseAvailabilityChanged(false);
    network.RaiseOfferwallOpened();
    network.RaiseOfferwallClosed();
    EXPECT_EQ(trace, (std::vector<std::string>{"opened", "started", "rewarded", "ended", "closed", "failed 520",
                                               "available false", "offerwall opened", "offerwall closed"}));
}

TEST_F(NetworkStandIn, TheScriptSetsEveryValueAndKeepsDefaultsForBadOnes)
{
    network.ApplyScript(nlohmann::json::parse(R"({"fill": true, "loadSeconds": 2, "outcome": "showFailed",
        "watchSeconds": 30, "rewardAtSeconds": 28, "refillSeconds": 1, "failCode": 526, "offerwall": true})"));
    EXPECT_EQ(network.outcome(), RewardedVideoNetwork::Outcome::ShowFailed);
    network.Init("key", "user");
    EXPECT_TRUE(EventsOver(1.9f).empty());
    // The script's load time is 2 seconds. The silent 1.9 seconds above and these 0.2 end at 2.1,
    // just past it.
    EXPECT_EQ(EventsOver(0.2f), std::vector<std::string>{"available true"});
    EXPECT_TRUE(network.IsOfferwallAvailable());
    network.ShowRewardedVideo();
    EXPECT_EQ(EventsOver(0.1f), std::vector<std::string>{"failed 526"});

    // Each unusable value is reported and changes nothing. The outcome stays ShowFailed, which the
    // first script set, and 1.5 is refused for failCode although it is a number.
    network.ApplyScript(nlohmann::json::parse(R"({"outcome": "sometimes", "fill": "yes", "failCode": 1.5})"));
    EXPECT_EQ(network.outcome(), RewardedVideoNetwork::Outcome::ShowFailed);
    EXPECT_TRUE(log.Contains("RewardedVideoNetwork: unknown outcome \"sometimes\"; kept the default"));
    EXPECT_TRUE(log.Contains("RewardedVideoNetwork: \"fill\" has the wrong kind of value; kept the default"));
    EXPECT_TRUE(log.Contains("RewardedVideoNetwork: \"failCode\" has the wrong kind of value; kept the default"));
}

TEST_F(NetworkStandIn, EveryCallIsRecordedWithTheUserIdMasked)
{
    network.Init("local-rewarded-android", "secret-user-42");
    network.SetUserId("secret-user-42");
    network.SetClientSideCallbacks(true);
    network.SetAdaptersDebug(true);
    network.ValidateIntegration();
    network.ShouldTrackNetworkState(true);
    network.OnApplicationPause(true);
    network.IsRewardedVideoAvailable();
    network.IsOfferwallAvailable();
    // The expected text is built with Mask itself, so this test checks that the user id is masked
    // but does not depend on the form of the mask.
    const std::string masked = platform::sdk::SdkCallLog::Mask("secret-user-42");
    // Lines appear in call order with their arguments, and the two queries also record their
    // answer. Both are false because no frame has run to finish the load and no offerwall was
    // scripted.
    EXPECT_EQ(network.Log().Calls(),
              (std::vector<std::string>{"Init appKey=local-rewarded-android userId=" + masked, "SetUserId " + masked,
                                        "SetClientSideCallbacks true", "SetAdaptersDebug true", "ValidateIntegration",
                                        "ShouldTrackNetworkState true", "OnApplicationPause true",
                                        "IsRewardedVideoAvailable false", "IsOfferwallAvailable false"}));
    EXPECT_EQ(network.Log().ClientName(), "RewardedVideoNetwork");
}

} // namespace
