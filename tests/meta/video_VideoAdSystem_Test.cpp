// The run's video system over the ad-network adapter and its stand-in: the daily cap, the provider
// order, one show at a time, and what each network outcome becomes.

#include "video_Fixture.h"

#include "meta/video/EError.h"
#include "meta/video/EProvider.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using meta::video::EProvider;
using meta::video::VideoAdSystem;
using platform::sdk::RewardedVideoNetwork;
using videotest::VideoWorld;

// An adapter that answers as told and records the order it was asked in.
class ScriptedProvider final : public meta::video::VideoAdProvider {
public:
    // Keeps the id only for inspection; nothing in this class reads it back.
    void SetUserId(const std::string& id) override { userId = id; }
    bool IsVideoAvailable() override { return available; }
    void SetIsVideoAvailable(bool value) override { available = value; }
    void Initialize() override { ++initializations; }
    void Dispose() override {}
    void PreloadVideo() override { ++preloads; }
    // Notes the request before giving its scripted reply, so refused requests appear in the
    // recorded order too. Accepting raises no outcome, so a show accepted here stays open and its
    // answer stays pending.
    bool ShowVideo() override
    {
        // The name is the one the holding GameObject was created with, which lets a test tell two
        // adapters of one network apart. The list is optional, hence the null check.
        if (asked) asked->push_back(name());
        ++shows;
        return accepts;
    }
    bool ShowOfferWall() override { return false; }
    bool IsOfferwallAvailable() override { return false; }
    // Sets the inherited field that says which network the adapter stands for, so this one class
    // can play NetworkA, NetworkB or LocalAdNetwork.
    void SetNetwork(EProvider network) { _adProvider = network; }

    // Borrowed, not owned: it points at a vector local to the test, which must live as long as
    // shows can still be requested.
    std::vector<std::string>* asked = nullptr;
    std::string userId;
    bool available = false;
    // What ShowVideo returns. It is independent of available, so an adapter can accept a show
    // while reporting no video.
    bool accepts = false;
    int shows = 0;
    int preloads = 0;
    int initializations = 0;
};

// Collects every call of a callback instead of the last one, so a test can check how many answers
// came as well as their values.
struct Answers {
    std::vector<bool> values;
    // The lambda holds a pointer to this object, so the Answers must neither move nor go out of
    // scope while the system may still call back.
    VideoAdSystem::BoolCallback Callback()
    {
        return [this](bool v) { values.push_back(v); };
    }
};

// gtest builds a new fixture object for each test, so the preferences, logs and adapters in the
// world start afresh every time.
class VideoAds : public ::testing::Test {
protected:
    VideoWorld w;

    // Gives each adapter a GameObject of its own and appends it, so the order of the calls is the
    // array order that the tests compare with. The tests add their adapters before Initialize.
    ScriptedProvider* AddScripted(const std::string& name, EProvider network, std::vector<std::string>* asked)
    {
        auto* holder = platform::engine::GameObject::Create(name);
        auto* provider = holder->AddComponent<ScriptedProvider>();
        provider->SetNetwork(network);
        provider->asked = asked;
        w.system->adProviders.emplace_back(provider);
        return provider;
    }
    // Initialises and lets the network report its first video.
    void Ready()
    {
        w.system->Initialize();
        // The network's first video comes about a second after initialising; the extra tenth
        // carries the step safely past that moment.
        w.StepSeconds(1.1f);
    }
};

// Reaching the cap is enough, exceeding it is not needed: with a cap of 3 and 3 videos watched,
// availability turns false although the network still holds a video.
TEST_F(VideoAds, TheDailyCapAnswersFalseAtOnceAndSendsMaxVideosWithTheContext)
{
    w.config->max_daily_video_ads = 3;
    w.AddAdapter();
    Ready();
    ASSERT_TRUE(w.system->IsVideoAvailable());
    // Written after Initialize on purpose: the answer changes without a second Initialize, so the
    // count is looked up at the time of the question.
    w.Prefs().SetInt(VideoAdSystem::kWatchedVideosKey, 3);
    EXPECT_FALSE(w.system->IsVideoAvailable());

    Answers answers;
    w.system->ShowVideo("X2", answers.Callback());
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    // The zone is that of the refused request, while the provider stays blank because the request
    // ended before any network took it.
    EXPECT_EQ(w.analytics->VideoAdLines().back(), "VideoAd MaxVideos zone=X2 provider=");
    EXPECT_TRUE(w.log.Contains("#Video# Trying to show video"));
    EXPECT_TRUE(w.log.Contains("#Video# Canceling visualization. Max videos reached as configured in the config file."));
    EXPECT_FALSE(w.Network().Log().Has("ShowRewardedVideo"));
}

// A refused request ends at its one answer: no adapter is asked and nothing is left showing.
TEST(VideoAdCases, ARefusedRequestAnswersOnceAndAsksNoAdapter)
{
    struct Case {
        const char* name;
        bool enabled;
        int watched;
        const char* logged;
    };
    // The cap row leaves the fixture's own max_daily_video_ads in place and relies on 5 watched
    // videos reaching it. Raising that default above 5 would break this row.
    for (const Case& c : {Case{"disabled", false, 0, "Video Ads are disabled in the config file."},
                          Case{"cap", true, 5, "Max videos reached as configured in the config file."}}) {
        VideoWorld world;
        std::vector<std::string> asked;
        auto* holder = platform::engine::GameObject::Create("Scripted");
        auto* provider = holder->AddComponent<ScriptedProvider>();
        provider->SetNetwork(EProvider::LocalAdNetwork);
        provider->asked = &asked;
        provider->available = true;
        // The adapter is both available and willing, so a false answer can come only from the
        // system's own checks and not from the adapter.
        provider->accepts = true;
        world.system->adProviders.emplace_back(provider);
        world.config->video_ads_enabled = c.enabled;
        // The count survives the Initialize below because no last reset date is stored; with an
        // old date it would go back to 0 and the cap row would no longer be refused.
        world.Prefs().SetInt(VideoAdSystem::kWatchedVideosKey, c.watched);
        world.system->Initialize();

        Answers answers;
        world.system->ShowVideo("Shop", answers.Callback());
        EXPECT_EQ(answers.values, std::vector<bool>{false}) << c.name;
        EXPECT_TRUE(asked.empty()) << c.name;
        EXPECT_FALSE(world.system->IsShowingVideo()) << c.name;
        EXPECT_TRUE(world.log.Contains(c.logged)) << c.name;
        // Leaves time for a late second answer to arrive before the count is checked again.
        world.StepSeconds(1.0f);
        EXPECT_EQ(answers.values.size(), 1u) << c.name;
    }
}

// The only adapter belongs to LocalAdNetwork, while the order names NetworkA and NetworkC. Both
// names parse, so the order is not empty and there is no fallback to array order: the willing
// adapter is left unasked.
TEST_F(VideoAds, AnOrderOfNetworksWithoutAdaptersAnswersFalseAndDoesNotStayShowing)
{
    std::vector<std::string> asked;
    auto* provider = AddScripted("Local", EProvider::LocalAdNetwork, &asked);
    provider->available = true;
    provider->accepts = true;
    w.config->video_ad_providers_order = {"NetworkA", "NetworkC"};
    w.system->Initialize();
    EXPECT_EQ(w.system->AdProvidersOrder(), (std::vector<EProvider>{EProvider::NetworkA, EProvider::NetworkC}));

    Answers answers;
    w.system->ShowVideo("X2", answers.Callback());
    // The repeat shows that the first failure released the showing state. Had it stayed set, this
    // request would be dropped without an answer and the log would say a video is already showing.
    w.system->ShowVideo("X2", answers.Callback());
    EXPECT_EQ(answers.values, (std::vector<bool>{false, false}));
    EXPECT_FALSE(w.log.Contains("Already showing a video"));
    EXPECT_TRUE(asked.empty());
}

// Names are matched with their exact case, so "localadnetwork" is no network. An order with no
// usable name means every adapter may be tried, unlike an order of known networks that have no
// adapter.
TEST_F(VideoAds, NamesOfNoNetworkLeaveTheOrderEmptyAndTheAdaptersAreTriedInArrayOrder)
{
    std::vector<std::string> asked;
    AddScripted("First", EProvider::NetworkB, &asked);
    auto* second = AddScripted("Second", EProvider::LocalAdNetwork, &asked);
    // Only the second adapter accepts, and it does so with available still false: the walk goes by
    // what ShowVideo returns. It stops there, so "Third" does not appear in the list.
    second->accepts = true;
    AddScripted("Third", EProvider::NetworkA, &asked);
    w.config->video_ad_providers_order = {"NoSuchNetwork", "localadnetwork", ""};
    w.system->Initialize();
    EXPECT_TRUE(w.system->AdProvidersOrder().empty());

    Answers answers;
    w.system->ShowVideo("X2", answers.Callback());
    EXPECT_EQ(asked, (std::vector<std::string>{"First", "Second"}));
    EXPECT_TRUE(w.system->IsShowingVideo());
    // Acceptance alone is no answer; the callback waits for an outcome, and the scripted adapter
    // sends none.
    EXPECT_TRUE(answers.values.empty());
}

// The configured order decides between networks, and array order decides between adapters of the
// same network. As all refuse, the whole walk is visible.
TEST_F(VideoAds, TheConfiguredOrderWalksEveryAdapterOfEachNetworkInTurn)
{
    std::vector<std::string> asked;
    AddScripted("LocalOne", EProvider::LocalAdNetwork, &asked);
    AddScripted("B", EProvider::NetworkB, &asked);
    AddScripted("LocalTwo", EProvider::LocalAdNetwork, &asked);
    AddScripted("A", EProvider::NetworkA, &asked);
    // "Unknown" is skipped without ending the walk. NetworkA is not listed, so adapter "A" is not
    // asked even after all the others have refused.
    w.config->video_ad_providers_order = {"NetworkB", "Unknown", "LocalAdNetwork"};
    w.system->Initialize();
    Answers answers;
    w.system->ShowVideo("X2", answers.Callback());
    EXPECT_EQ(asked, (std::vector<std::string>{"B", "LocalOne", "LocalTwo"}));
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_FALSE(w.system->IsShowingVideo());
}

// The count returns to 0 when the server's UTC day of the year or its year differs from the last reset.
TEST(VideoAdCases, TheDailyResetComparesTheDayOfTheYearAndTheYear)
{
    struct Case {
        const char* name;
        long long lastReset;
        long long now;
        bool resets;
    };
    const Case cases[] = {
        {"same day", 1768003200 /* 2026-01-10 00:00 */, 1768089599 /* 2026-01-10 23:59:59 */, false},
        {"next day", 1768003200, 1768089600 /* 2026-01-11 00:00 */, true},
        {"same day a year later", 1768003200, 1799539200 /* 2027-01-10 00:00 */, true},
    };
    for (const Case& c : cases) {
        VideoWorld world;
        // Preferences store an int; the timestamps used here fit in 32 bits.
        world.Prefs().SetInt(VideoAdSystem::kLastResetDateKey, static_cast<int>(c.lastReset));
        world.Prefs().SetInt(VideoAdSystem::kWatchedVideosKey, 4);
        // The clock has to be set before Initialize, since that is the call that compares the
        // dates and clears the count.
        world.clock->SetUnixSeconds(c.now);
        world.system->Initialize();
        EXPECT_EQ(world.system->WatchedVideos(), c.resets ? 0 : 4) << c.name;
        // The stored date moves to the present only with a reset. Without one it keeps its old
        // value, so the next comparison still starts from the last real reset.
        EXPECT_EQ(world.Prefs().GetInt(VideoAdSystem::kLastResetDateKey), static_cast<int>(c.resets ? c.now : c.lastReset))
            << c.name;
    }
}

// With no stored date there is nothing to compare, so the count of 2 is kept and the present is
// stored as the starting point. 1767225600 is 2026-01-01 00:00 UTC.
TEST_F(VideoAds, AFirstRunStoresTheResetDateAndKeepsItsCount)
{
    w.Prefs().SetInt(VideoAdSystem::kWatchedVideosKey, 2);
    w.system->Initialize();
    EXPECT_EQ(w.Prefs().GetInt(VideoAdSystem::kLastResetDateKey), 1767225600);
    EXPECT_EQ(w.system->WatchedVideos(), 2);
}

// Each scripted outcome of the network, from the show to the next video.
TEST(VideoAdCases, EachOutcomeOfTheNetworkBecomesOneAnswerAndItsEvents)
{
    struct Case {
        RewardedVideoNetwork::Outcome outcome;
        bool answer;
        std::vector<std::string> design;
        std::vector<std::string> bus;
    };
    // The categories shared by the design events of a show; a failed show carries a further
    // "Failed" category.
    const std::string cats = " [Video/LocalAdNetwork/Rewarded Video]";
    // Each row lists both streams in the order of arrival. The bus hears StartedVideo twice per
    // show, with a different argument each time, and the reward's place before or after the close
    // is what separates the first two rows.
    const Case cases[] = {
        {RewardedVideoNetwork::Outcome::Rewarded, true,
         {"Design Opened" + cats, "Design Started" + cats, "Design Rewarded" + cats, "Design Ended" + cats,
          "Design Closed" + cats},
         {"StartedVideo Rewarded Video", "StartedVideo Video", "RewardedVideo", "EndedVideo", "ClosedVideo Rewarded Video"}},
        {RewardedVideoNetwork::Outcome::RewardAfterClose, false,
         {"Design Opened" + cats, "Design Started" + cats, "Design Ended" + cats, "Design Closed" + cats,
          "Design Rewarded" + cats},
         {"StartedVideo Rewarded Video", "StartedVideo Video", "EndedVideo", "ClosedVideo Rewarded Video", "RewardedVideo"}},
        {RewardedVideoNetwork::Outcome::ClosedBeforeReward, false,
         {"Design Opened" + cats, "Design Started" + cats, "Design Closed" + cats},
         {"StartedVideo Rewarded Video", "StartedVideo Video", "ClosedVideo Rewarded Video"}},
    };
    for (const Case& c : cases) {
        const std::string name = RewardedVideoNetwork::ToString(c.outcome);
        VideoWorld world;
        world.AddAdapter();
        world.Network().SetOutcome(c.outcome);
        world.system->Initialize();
        world.StepSeconds(1.1f);
        ASSERT_TRUE(world.system->IsVideoAvailable()) << name;
        // Drops the events of the first video's arrival, so that the exact comparisons below see
        // only this show.
        world.analytics->lines.clear();

        Answers answers;
        world.system->ShowVideo("X2", answers.Callback());
        EXPECT_TRUE(world.system->IsShowingVideo()) << name;
        // The network's video lasts 30 seconds by default: at 29 it is still open, and the
        // following 1.1 seconds take it past the close.
        world.StepSeconds(29.0f);
        EXPECT_TRUE(answers.values.empty()) << name << ": nothing before the close";
        world.StepSeconds(1.1f);
        EXPECT_EQ(answers.values, std::vector<bool>{c.answer}) << name;
        EXPECT_FALSE(world.system->IsShowingVideo()) << name;
        // The daily count rises for a closed video whatever the answer was, so an unrewarded video
        // uses up part of the cap too.
        EXPECT_EQ(world.system->WatchedVideos(), 1) << name;
        EXPECT_EQ(world.analytics->VideoAdLines(), std::vector<std::string>{"VideoAd Saw zone=X2 provider=LocalAdNetwork"})
            << name;
        std::vector<std::string> design;
        // A match at position 0 is a prefix test. "Design Received" is left out because it tells
        // of a video's arrival rather than of this show; it is counted separately after the last
        // step.
        for (const auto& line : world.analytics->lines)
            if (line.rfind("Design ", 0) == 0 && line.rfind("Design Received", 0) != 0) design.push_back(line);
        EXPECT_EQ(design, c.design) << name;
        EXPECT_EQ(world.busEvents, c.bus) << name;
        EXPECT_TRUE(world.log.Contains(std::string("#Video# Video has finished. Rewarded: ") + (c.answer ? "True" : "False")))
            << name;
        // The next video comes a second after the close.
        world.StepSeconds(1.1f);
        EXPECT_EQ(world.analytics->CountOf("Design Received [Videos/LocalAdNetwork/Rewarded Video]"), 1) << name;
    }
}

// Known codes become names in the design event, while 777 has none and appears as its own digits.
// A failed show leaves the daily count at 0, so it does not use up the cap.
TEST(VideoAdCases, EachShowFailureIsNamedByItsCodeAndAnswersFalseWithoutAVideoAdEvent)
{
    struct Case {
        int code;
        const char* name;
    };
    for (const Case& c : {Case{509, "NoAdsToShow"}, Case{510, "ServerResponseFailed"}, Case{520, "NoInternetConnection"},
                          Case{524, "PlacementCapReached"}, Case{526, "DailyCapReached"}, Case{777, "777"}}) {
        VideoWorld world;
        world.AddAdapter();
        world.Network().SetOutcome(RewardedVideoNetwork::Outcome::ShowFailed);
        world.Network().SetFailCode(c.code);
        world.system->Initialize();
        world.StepSeconds(1.1f);
        world.analytics->lines.clear();

        Answers answers;
        world.system->ShowVideo("X2", answers.Callback());
        // The request was accepted, so the answer has to wait for the network's failure, which one
        // Step delivers. A refusal by the adapter itself would have answered inside ShowVideo.
        EXPECT_TRUE(answers.values.empty()) << c.code << ": the failure comes on a later frame";
        world.Step();
        EXPECT_EQ(answers.values, std::vector<bool>{false}) << c.code;
        EXPECT_FALSE(world.system->IsShowingVideo()) << c.code;
        // Comparing the whole list, not a filtered one, also proves that no VideoAd line was sent.
        EXPECT_EQ(world.analytics->lines,
                  std::vector<std::string>{std::string("Design ") + c.name + " [Video/LocalAdNetwork/Rewarded Video/Failed]"})
            << c.code;
        EXPECT_EQ(world.busEvents, std::vector<std::string>{"FailedVideo"}) << c.code;
        EXPECT_EQ(world.system->WatchedVideos(), 0) << c.code;
    }
}

// Both networks reply that they have nothing, yet the analytics get one NoVideos line and the
// caller one false.
TEST_F(VideoAds, TwoAdaptersWithoutVideosSendNoVideosOnce)
{
    w.AddAdapter();
    w.AddAdapter();
    w.Network(0).SetFill(false);
    w.Network(1).SetFill(false);
    w.system->Initialize();
    Answers answers;
    // Must come before the step: the replies arrive about a second after Initialize, and the
    // callback has to be waiting by then.
    w.system->PreloadVideo(answers.Callback());
    w.StepSeconds(1.1f);
    EXPECT_EQ(w.analytics->VideoAdLines(), std::vector<std::string>{"VideoAd NoVideos zone= provider="});
    // The first reply answers the preload; the second has no one left to tell.
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_FALSE(w.system->IsVideoAvailable());
}

// Two arrivals give two "Design Received" lines, one per adapter, but only the first one counts as
// news since the preload, so Available is sent once and the callback is used once.
TEST_F(VideoAds, TheFirstVideoSinceAPreloadSendsAvailableOnceAndAnswersThePreload)
{
    w.AddAdapter();
    w.AddAdapter();
    w.system->Initialize();
    Answers answers;
    w.system->PreloadVideo(answers.Callback());
    w.StepSeconds(1.1f);
    EXPECT_EQ(w.analytics->VideoAdLines(), std::vector<std::string>{"VideoAd Available zone= provider="});
    EXPECT_EQ(answers.values, std::vector<bool>{true});
    EXPECT_EQ(w.analytics->CountOf("Design Received [Videos/"), 2);
}

TEST_F(VideoAds, ARequestWhileAVideoShowsIsDroppedAndTheFirstAnswerStays)
{
    w.AddAdapter();
    Ready();
    Answers first;
    Answers second;
    w.system->ShowVideo("X2", first.Callback());
    // The dropped request gets no answer at all, not even false, so a caller cannot count on its
    // callback being run.
    w.system->ShowVideo("Shop", second.Callback());
    EXPECT_TRUE(w.log.Contains("#Video# Canceling visualization. Already showing a video."));
    // Kept in a variable so that begin and end below belong to the same list.
    const auto calls = w.Network().Log().Calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& l) { return l.rfind("ShowRewardedVideo", 0) == 0; }),
              1);
    w.StepSeconds(30.1f);
    EXPECT_EQ(first.values, std::vector<bool>{true});
    EXPECT_TRUE(second.values.empty());
    // The dropped request's context is the one the outcome is counted under.
    EXPECT_EQ(w.analytics->VideoAdLines().back(), "VideoAd Saw zone=Shop provider=LocalAdNetwork");
}

// The system puts no limit of its own on a silent show within the 60 seconds tried here, twice the
// normal length. The availability event frees it for the next request, but the pending callback
// still gets no answer.
TEST_F(VideoAds, ANetworkThatNeverAnswersHoldsTheShowUntilAnAvailabilityEventClearsIt)
{
    w.AddAdapter();
    w.Network().SetOutcome(RewardedVideoNetwork::Outcome::NoAnswer);
    Ready();
    Answers answers;
    w.system->ShowVideo("X2", answers.Callback());
    w.StepSeconds(60.0f);
    EXPECT_TRUE(w.system->IsShowingVideo());
    EXPECT_TRUE(answers.values.empty());
    w.Network().RaiseAvailabilityChanged(true);
    EXPECT_FALSE(w.system->IsShowingVideo());
    EXPECT_TRUE(answers.values.empty());
}

TEST_F(VideoAds, ANoVideoReplyDuringAShowAnswersTheShowAndALaterCloseAnswersAgain)
{
    w.AddAdapter();
    Ready();
    Answers answers;
    w.system->ShowVideo("X2", answers.Callback());
    w.Step();
    // A "no video" report is taken as the answer to whichever callback is waiting, here the one of
    // the show in progress.
    w.Network().RaiseAvailabilityChanged(false);
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    w.StepSeconds(30.1f);
    // The system passes on every outcome; the video module answers its listener once.
    EXPECT_EQ(answers.values, (std::vector<bool>{false, true}));
}

// A second Initialize must not subscribe to the network a second time, or each event raised below
// would be recorded twice.
TEST_F(VideoAds, InitializingTwiceDeliversEachNetworkEventOnce)
{
    w.AddAdapter();
    w.system->Initialize();
    w.system->Initialize();
    Answers answers;
    w.system->PreloadVideo(answers.Callback());
    w.analytics->lines.clear();
    // Raised by hand without stepping the clock, so exactly one event is in play and the full list
    // can be compared.
    w.Network().RaiseAvailabilityChanged(true);
    EXPECT_EQ(w.analytics->lines, (std::vector<std::string>{"Design Received [Videos/LocalAdNetwork/Rewarded Video]",
                                                            "VideoAd Available zone= provider="}));
    EXPECT_EQ(answers.values, std::vector<bool>{true});
    w.analytics->lines.clear();
    // No show is running, yet the failure is still recorded in the analytics and on the bus.
    w.Network().RaiseShowFailed(510);
    EXPECT_EQ(w.analytics->CountOf("Design ServerResponseFailed"), 1);
    EXPECT_EQ(w.busEvents, std::vector<std::string>{"FailedVideo"});
}

TEST_F(VideoAds, TheUserIdReachesTheNetworkButOnlyMaskedItsLog)
{
    w.AddAdapter();
    w.system->Initialize();
    // Built with the log's own masking function, so the test follows any change in the mask's
    // format.
    const std::string masked = platform::sdk::SdkCallLog::Mask(VideoWorld::kUserId);
    const auto calls = w.Network().Log().Calls();
    EXPECT_TRUE(w.Network().Log().Has("Init appKey=local-rewarded-android userId=" + masked));
    EXPECT_TRUE(w.Network().Log().Has("SetUserId " + masked));
    EXPECT_TRUE(w.Network().Log().Has("SetClientSideCallbacks true"));
    EXPECT_TRUE(w.Network().Log().Has("ShouldTrackNetworkState true"));
    // The check above proves the masked form is present; this one proves that the full id is
    // absent from each network call, and the next loop does the same for the game's log.
    for (const auto& line : calls) EXPECT_EQ(line.find(VideoWorld::kUserId), std::string::npos) << line;
    for (const auto& line : w.log.Texts()) EXPECT_EQ(line.find(VideoWorld::kUserId), std::string::npos) << line;
    EXPECT_EQ(w.system->adProviders[0]->AdProvider(), EProvider::LocalAdNetwork);
}

TEST_F(VideoAds, AFailureAnswersFalseAndPreloadsTheNextVideoWithoutAVideoAdEvent)
{
    w.AddAdapter();
    Ready();
    w.analytics->lines.clear();
    Answers answers;
    w.system->ShowVideo("X2", answers.Callback());
    // Called on the system directly, bypassing the adapter, so the system's own reaction is seen
    // without the adapter's design event.
    w.system->OnVideoFailed();
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_TRUE(w.analytics->VideoAdLines().empty());
    // This line is the visible trace of the preload that follows a failure.
    EXPECT_TRUE(w.log.Contains("#Video# LocalAdNetwork loads its videos by itself."));
}

TEST_F(VideoAds, ACancelledVideoSendsCancelledWithItsContext)
{
    w.AddAdapter();
    Ready();
    Answers answers;
    w.system->ShowVideo("Quests", answers.Callback());
    // Also called directly on the system. The zone comes from the request, the provider is blank,
    // and the daily count does not move.
    w.system->OnVideoCanceled();
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_EQ(w.analytics->VideoAdLines().back(), "VideoAd Cancelled zone=Quests provider=");
    EXPECT_EQ(w.system->WatchedVideos(), 0);
}

// No time passes after Initialize, so the network has no video yet. The refusal is immediate: the
// false answer and the failure events are there as soon as ShowVideo returns. VideoNotLoaded is
// the name of code -1.
TEST_F(VideoAds, WithoutAVideoTheAdapterRefusesAndReportsVideoNotLoaded)
{
    w.AddAdapter();
    w.system->Initialize();
    Answers answers;
    w.system->ShowVideo("X2", answers.Callback());
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_EQ(w.analytics->lines, std::vector<std::string>{"Design VideoNotLoaded [Video/LocalAdNetwork/Rewarded Video/Failed]"});
    EXPECT_EQ(w.busEvents, std::vector<std::string>{"FailedVideo"});
    EXPECT_FALSE(w.system->IsShowingVideo());
}

TEST_F(VideoAds, TheOfferwallOfTheFirstNetworkThatHasOneOpensAndCloses)
{
    w.AddAdapter();
    w.system->Initialize();
    int opened = 0;
    int closed = 0;
    EXPECT_FALSE(w.system->IsOfferwallAvailable());
    // A refused offerwall leaves its callbacks unused: the count of openings is still exactly 1
    // after the later successful one.
    EXPECT_FALSE(w.system->ShowOfferwall([&] { ++opened; }, [&] { ++closed; }));
    w.Network().SetOfferwall(true);
    EXPECT_TRUE(w.system->IsOfferwallAvailable());
    EXPECT_TRUE(w.system->ShowOfferwall([&] { ++opened; }, [&] { ++closed; }));
    // The opening is reported on a later frame, not inside ShowOfferwall.
    w.Step();
    EXPECT_EQ(opened, 1);
    w.StepSeconds(30.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(w.analytics->CountOf("Design OfferwallOpened [Offerwall]"), 1);
    EXPECT_EQ(w.analytics->CountOf("Design OfferwallClosed [Offerwall]"), 1);
    // The offerwall is looked for only among the configured networks.
    w.config->video_ad_providers_order.clear();
    // Run again so that the emptied order takes effect. Videos would now fall back to array order,
    // but the offerwall has no such fallback and is refused although the network still offers one.
    w.system->Initialize();
    EXPECT_FALSE(w.system->IsOfferwallAvailable());
    EXPECT_FALSE(w.system->ShowOfferwall(nullptr, nullptr));
}

// The missing record is reported once, although two initialisations and a show request all run
// without it. Requests are then refused just as if the config had switched video ads off.
TEST_F(VideoAds, NoConfigRecordLogsOneErrorAndCountsVideoAdsAsDisabled)
{
    w.staticModel->config.Clear();
    w.AddAdapter();
    w.system->Initialize();
    w.system->Initialize();
    Answers answers;
    w.system->ShowVideo("X2", answers.Callback());
    EXPECT_EQ(answers.values, std::vector<bool>{false});
    EXPECT_EQ(w.log.Count(platform::engine::LogLevel::Error), 1u);
    EXPECT_TRUE(w.log.Contains("Video Ads are disabled in the config file."));
}

// Only a development build turns on the adapters' debugging and runs the integration check.
TEST(VideoAdCases, TheDevelopmentBuildAloneAsksForTheNetworksDebugCalls)
{
    // Both builds are checked, so the calls must be present in one and absent in the other.
    for (bool development : {false, true}) {
        VideoWorld world(development);
        world.AddAdapter();
        world.system->Initialize();
        EXPECT_EQ(world.Network().Log().Has("SetAdaptersDebug true"), development) << development;
        EXPECT_EQ(world.Network().Log().Has("ValidateIntegration"), development) << development;
    }
}

TEST_F(VideoAds, PauseAndResumeArePassedOnToTheNetwork)
{
    w.AddAdapter();
    w.system->Initialize();
    w.app->SetPaused(true);
    w.app->SetPaused(false);
    EXPECT_TRUE(w.Network().Log().Has("OnApplicationPause true"));
    EXPECT_TRUE(w.Network().Log().Has("OnApplicationPause false"));
}

// Parsing accepts exact names only: one trailing space is enough for no result. Codes without a
// name are given back as digits, so 0 reads "0".
TEST(VideoEnums, NamesAndCodes)
{
    EXPECT_EQ(static_cast<int>(EProvider::None), -1);
    EXPECT_EQ(static_cast<int>(EProvider::LocalAdNetwork), 5);
    EXPECT_EQ(static_cast<int>(EProvider::MaxServiceId), 6);
    EXPECT_EQ(meta::video::ToString(EProvider::LocalAdNetwork), "LocalAdNetwork");
    EXPECT_EQ(meta::video::ParseEProvider("NetworkC"), EProvider::NetworkC);
    EXPECT_EQ(meta::video::ParseEProvider("LocalAdNetwork "), std::nullopt);
    EXPECT_EQ(meta::video::ErrorCodeName(-1), "VideoNotLoaded");
    EXPECT_EQ(meta::video::ErrorCodeName(526), "DailyCapReached");
    EXPECT_EQ(meta::video::ErrorCodeName(0), "0");
}

} // namespace
