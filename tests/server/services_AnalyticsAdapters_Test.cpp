/*
 * Checks how each analytics provider turns the shared event types into calls on its SDK client, by
 * sending events and comparing the client's recorded calls with expected strings. Two tables carry
 * most of the mapping, one for GameAnalytics and Firebase and one for Facebook and AppsFlyer.
 * Their rows hold factories, so each run builds its own event. Single tests cover what a table
 * cannot show: limits, refusals, the off switch, set-up order and state kept between events. The
 * editor provider has no client, so its lines are looked for in the engine log.
 */
#include "platform/engine/Log.h"
#include "platform/sdk/AppAnalyticsClient.h"
#include "platform/sdk/AttributionClient.h"
#include "platform/sdk/GameAnalyticsClient.h"
#include "platform/sdk/SocialAppEventsClient.h"
#include "server/analytics/AchievementUnlockedEvent.h"
#include "server/analytics/AnalyticsSettings.h"
#include "server/analytics/AppsFlyerAnalyticsProvider.h"
#include "server/analytics/AppsFlyerCallbackListener.h"
#include "server/analytics/AppsFlyerSettings.h"
#include "server/analytics/CompleteRegistrationEvent.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/EditorAnalyticsProvider.h"
#include "server/analytics/ErrorEvent.h"
#include "server/analytics/FacebookAnalyticsProvider.h"
#include "server/analytics/FirebaseAnalyticsProvider.h"
#include "server/analytics/GameAnalyticsProvider.h"
#include "server/analytics/LevelAchievedEvent.h"
#include "server/analytics/LoginEvent.h"
#include "server/analytics/OpenedFromPushNotificationEvent.h"
#include "server/analytics/RateEvent.h"
#include "server/analytics/ResourceEvent.h"
#include "server/analytics/SocialInviteEvent.h"
#include "server/analytics/SocialShareEvent.h"
#include "server/analytics/TutorialCompletionEvent.h"
#include "server/analytics/VideoAdEvent.h"
#include "platform/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace server::analytics;
using platform::sdk::AppAnalyticsClient;
using platform::sdk::AttributionClient;
using platform::sdk::GameAnalyticsClient;
using platform::sdk::SocialAppEventsClient;
using Action = VideoAdEvent::VIDEO_AD_EVENT_ACTION;
using Make = std::function<std::unique_ptr<IEvent>()>;

// The two settings differ only in the first flag, which switches sending off when true.
std::shared_ptr<AnalyticsSettings> On() { return std::make_shared<AnalyticsSettings>(false, false); }
std::shared_ptr<AnalyticsSettings> Off() { return std::make_shared<AnalyticsSettings>(true, false); }

// An empty list or map becomes nullopt, so the event sees it as absent, not as present and empty.
// The lambda copies its arguments, so the factory can be kept in a table and called long after
// this function returned.
Make Design(std::string name, std::vector<std::string> categories = {}, std::optional<float> value = std::nullopt,
            DesignEvent::ParameterMap parameters = {})
{
    return [=] {
        return std::make_unique<DesignEvent>(name, parameters.empty() ? std::nullopt : std::optional(parameters),
                                             categories.empty() ? std::nullopt : std::optional(categories), value);
    };
}
// The fixed "Z" and "P" make it visible which of the two an action keeps: the GameAnalytics id for
// Saw has both, the one for Cancelled only Z.
Make Video(Action action) { return [=] { return std::make_unique<VideoAdEvent>(action, "Z", "P"); }; }
Make Resource(ResourceEvent::EType type, std::string currency)
{
    return [=] { return std::make_unique<ResourceEvent>(type, "shop", "pack", 7, currency); };
}

// The label becomes part of the test name, so it must be unique in its table and made of letters
// and digits.
struct Case {
    std::string label;
    Make make;
    // The client's log after the send; empty: nothing sent.
    std::vector<std::string> game;
    std::vector<std::string> app;
};
// GoogleTest finds this by argument lookup and prints the label for a failing row; without it the
// report would show the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class GameAndAppAnalyticsNames : public ::testing::TestWithParam<Case> {};

// Only the GameAnalytics answer is checked here. It is true in every row, even for the tutorial
// event, for which that provider sends nothing.
TEST_P(GameAndAppAnalyticsNames, EventIdsAndNames)
{
    platform::engine::Log::SetConsoleEnabled(false);
    auto gameClient = std::make_shared<GameAnalyticsClient>();
    auto appClient = std::make_shared<AppAnalyticsClient>();
    GameAnalyticsProvider game(On(), gameClient);
    FirebaseAnalyticsProvider app(appClient);
    // Without this the provider turns every event down, as the refusal test further below shows.
    app.SetIsInitialized(true);
    auto record = GetParam().make();
    EXPECT_TRUE(game.SendEvent(*record));
    app.SendEvent(*record);
    EXPECT_EQ(gameClient->Log().Calls(), GetParam().game);
    EXPECT_EQ(appClient->Log().Calls(), GetParam().app);
}

// GameAnalytics ids join the categories and then the name with colons, so A, B and C give "A:B:C",
// while Firebase gets the plain name C with its parameters. Video names differ as well:
// "Statistics" on one side is "Stat" on the other, and Printed becomes AD_IMPRESSION. The currency
// "gems_2" is sent as "gems". A severity outside the enumeration, here 9, goes out as Error.
// Resource and error events leave the Firebase log empty.
INSTANTIATE_TEST_SUITE_P(
    Table, GameAndAppAnalyticsNames,
    ::testing::Values(
        Case{"CategoriesThenName", Design("C", {"A", "B"}, std::nullopt, {{"k", "v"}}), {"DesignEvent A:B:C"},
             {"LogEvent C k=v"}},
        Case{"NameAloneWithValue", Design("C", {}, 2.5f), {"DesignEvent C value=2.5"}, {"LogEvent C"}},
        Case{"VideoSaw", Video(Action::Saw), {"DesignEvent Saw:P:Z:VIDEO"}, {"LogEvent V_Saw_P_Z_VIDEO"}},
        Case{"VideoPrinted", Video(Action::Printed), {"DesignEvent Printed:Z:VIDEO"}, {"LogEvent AD_IMPRESSION"}},
        Case{"VideoCancelled", Video(Action::Cancelled), {"DesignEvent Cancelled:Z:VIDEO"},
             {"LogEvent V_Cancelled_Z_VIDEO"}},
        Case{"VideoMax", Video(Action::MaxVideos), {"DesignEvent MaxVideos:Statistics:VIDEO"},
             {"LogEvent V_MaxVideos_Stat_VIDEO"}},
        Case{"VideoNone", Video(Action::NoVideos), {"DesignEvent NoVideos:Statistics:VIDEO"},
             {"LogEvent V_NoVideos_Stat_VIDEO"}},
        Case{"ResourceRepairedCurrency", Resource(ResourceEvent::EType::Addition, "gems_2"),
             {"ResourceEvent Source gems 7 shop pack"}, {}},
        Case{"ResourceSink", Resource(ResourceEvent::EType::Substraction, "coins"),
             {"ResourceEvent Sink coins 7 shop pack"}, {}},
        Case{"Tutorial", [] { return std::make_unique<TutorialCompletionEvent>("t1"); }, {},
             {"LogEvent TUTORIAL_COMPLETE"}},
        Case{"SeverityOutsideTheEnumeration",
             [] { return std::make_unique<ErrorEvent>("E", static_cast<ErrorEvent::ESeverity>(9), "m"); },
             {"ErrorEvent Error m"}, {}},
        Case{"SeverityCritical", [] { return std::make_unique<ErrorEvent>("E", ErrorEvent::ESeverity::Critical, "m"); },
             {"ErrorEvent Critical m"}, {}}),
    [](const auto& info) { return info.param.label; });

// The limit and the cut differ by one: 8192 characters pass whole, while 8193 are cut to 8191, not
// to 8192. The cut is made in the event object itself, so the sender finds the shorter message
// there after the send.
TEST(GameAnalyticsAdapter, ErrorMessagesAreCutTo8191InTheRecordOnlyWhenLongerThan8192)
{
    auto client = std::make_shared<GameAnalyticsClient>();
    GameAnalyticsProvider game(On(), client);
    ErrorEvent whole("E", ErrorEvent::ESeverity::Info, std::string(8192, 'x'));
    ErrorEvent longer("E", ErrorEvent::ESeverity::Info, std::string(8193, 'y'));
    EXPECT_TRUE(game.SendEvent(whole));
    EXPECT_TRUE(game.SendEvent(longer));
    EXPECT_EQ(whole.Message.size(), 8192u);
    EXPECT_EQ(longer.Message, std::string(8191, 'y'));
    EXPECT_EQ(client->Log().Calls().at(1), "ErrorEvent Info " + std::string(8191, 'y'));
}

// A name with at least one letter is left as it is, digits and signs included, so "4-5x" stays.
// "123" and "_9_" have no letter and become empty strings. The entries are not removed, so the
// list keeps its length and order.
TEST(GameAnalyticsAdapter, InitializeRepairsCurrencyNamesWithoutLetters)
{
    auto client = std::make_shared<GameAnalyticsClient>();
    client->ResourceCurrencies() = {"gems_2", "123", "4-5x", "_9_"};
    GameAnalyticsProvider game(On(), client);
    game.Initialize();
    EXPECT_TRUE(client->IsInitialized());
    EXPECT_EQ(client->ResourceCurrencies(), (std::vector<std::string>{"gems_2", "", "4-5x", ""}));
}

TEST(GameAnalyticsAdapter, AnOperationTypeOutsideTheEnumerationFailsWithAnInvalidCast)
{
    GameAnalyticsProvider game(On(), std::make_shared<GameAnalyticsClient>());
    // The cast makes a value that no enumerator has. Unlike an unknown error severity, which falls
    // back to Error, an unknown operation type throws.
    ResourceEvent odd(static_cast<ResourceEvent::EType>(5), "shop", "pack", 1, "gems");
    try {
        game.SendEvent(odd);
        // Reached only when nothing was thrown.
        FAIL() << "expected an invalid cast";
    } catch (const InvalidCastError& e) {
        // The message has to name the offending value.
        EXPECT_NE(std::string(e.what()).find('5'), std::string::npos);
    }
}

// The adapter keeps its parameter list between events: each event must still log its own, whatever
// came before it with more or fewer.
TEST(AppAnalyticsAdapter, DesignEventsOfAnyParameterCountInARowLogTheirOwn)
{
    auto client = std::make_shared<AppAnalyticsClient>();
    FirebaseAnalyticsProvider app(client);
    app.SetIsInitialized(true);
    // The parameter counts run 2, 0, 1, 2, so the kept list shrinks to nothing and grows again.
    // The first value is too long for the usual small-string storage, so its text lies in a
    // separate allocation, and a leftover reference to it would spoil a later line.
    app.SendEvent(*Design("A", {}, std::nullopt, {{"k", "a long value that has its own room"}, {"j", "2"}})());
    app.SendEvent(*Design("B")());
    app.SendEvent(*Design("C", {}, std::nullopt, {{"m", "3"}})());
    app.SendEvent(*Design("D", {}, std::nullopt, {{"n", "4"}, {"o", "5"}})());
    // Parameters are logged in the order they were given: k comes before j.
    const std::vector<std::string> expected = {"LogEvent A k=a long value that has its own room j=2", "LogEvent B",
                                               "LogEvent C m=3", "LogEvent D n=4 o=5"};
    EXPECT_EQ(client->Log().Calls(), expected);
}

// Two kinds of refusal are told apart. Before initialisation the provider itself answers false and
// the client sees nothing. Once ready, an event the client refuses is caught and logged as an
// error; a design event still answers true, the video and tutorial events false.
TEST(AppAnalyticsAdapter, RefusalsAreCaughtDesignAnswersTrueOthersFalse)
{
    platform::engine::LogCapture capture;
    auto client = std::make_shared<AppAnalyticsClient>();
    FirebaseAnalyticsProvider app(client);
    EXPECT_FALSE(app.SendEvent(DesignEvent("D")));  // not ready yet
    EXPECT_TRUE(client->Log().Calls().empty());
    app.SetIsInitialized(true);
    client->SetRefuseEvents(true);
    EXPECT_TRUE(app.SendEvent(DesignEvent("D")));
    EXPECT_FALSE(app.SendEvent(VideoAdEvent(Action::Saw, "Z", "P")));
    EXPECT_FALSE(app.SendEvent(TutorialCompletionEvent("t")));
    // The cast selects the form of SendEvent that takes a pointer. A null record answers true even
    // while the client refuses events.
    EXPECT_TRUE(app.SendEvent(static_cast<const IEvent*>(nullptr)));
    EXPECT_TRUE(capture.Contains(platform::engine::LogLevel::Error, "refused"));
}

// Answers are kept apart from the logs because an empty log can go with either: the design row
// sends nothing and answers false, the ignored video row sends nothing and answers true.
struct OutsideCase {
    std::string label;
    Make make;
    std::vector<std::string> social;
    bool socialAnswer;
    std::vector<std::string> attribution;
    bool attributionAnswer;
};
void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.label; }

class SocialAndAttributionVocabulary : public ::testing::TestWithParam<OutsideCase> {};

TEST_P(SocialAndAttributionVocabulary, EventsValuesAndAnswers)
{
    const auto& c = GetParam();
    auto social = std::make_shared<SocialAppEventsClient>();
    auto attribution = std::make_shared<AttributionClient>();
    FacebookAnalyticsProvider facebook(On(), social);
    // Neither provider is initialised in this test, and the first two arguments here may be null,
    // because sending events needs none of that.
    AppsFlyerAnalyticsProvider appsFlyer(nullptr, nullptr, On(), attribution);
    auto record = c.make();
    EXPECT_EQ(facebook.SendEvent(*record), c.socialAnswer);
    EXPECT_EQ(appsFlyer.SendEvent(*record), c.attributionAnswer);
    EXPECT_EQ(social->Log().Calls(), c.social);
    EXPECT_EQ(attribution->Log().Calls(), c.attribution);
}

// Design, resource and level events are unknown to both providers and answer false. Tutorial and
// achievement go to Facebook only, and AppsFlyer answers false. Share, invite, login and push
// opening go to AppsFlyer only, yet Facebook answers true. RateEvent takes the maximum first:
// Facebook gets 4.5 as the value of the event and the maximum as the number 5.0, while AppsFlyer
// gets both as strings, "5" and "4.5".
INSTANTIATE_TEST_SUITE_P(
    Table, SocialAndAttributionVocabulary,
    ::testing::Values(
        OutsideCase{"Design", Design("D"), {}, false, {}, false},
        OutsideCase{"Resource", Resource(ResourceEvent::EType::Addition, "gems"), {}, false, {}, false},
        OutsideCase{"Level", [] { return std::make_unique<LevelAchievedEvent>(2, 10); }, {}, false, {}, false},
        OutsideCase{"Registration", [] { return std::make_unique<CompleteRegistrationEvent>(); },
                    {"LogAppEvent fb_mobile_complete_registration"}, true,
                    {"SendEvent af_complete_registration {}"}, true},
        OutsideCase{"Tutorial", [] { return std::make_unique<TutorialCompletionEvent>("t1"); },
                    {R"(LogAppEvent fb_mobile_tutorial_completion {"fb_success":1,"fb_content_id":"t1"})"}, true, {},
                    false},
        OutsideCase{"Rate", [] { return std::make_unique<RateEvent>(5.0f, 4.5f); },
                    {R"(LogAppEvent fb_mobile_rate value=4.5 {"fb_content_type":"APP_RATE","fb_content_id":"APP_RATE","fb_max_rating_value":5.0})"},
                    true,
                    {R"(SendEvent af_rate {"af_content_id":"APP_RATE","af_content_type":"APP_RATE","af_max_rating_value":"5","af_rating_value":"4.5"})"},
                    true},
        OutsideCase{"Achievement", [] { return std::make_unique<AchievementUnlockedEvent>("gold"); },
                    {R"(LogAppEvent fb_mobile_achievement_unlocked {"fb_description":"gold"})"}, true, {}, false},
        OutsideCase{"Share", [] { return std::make_unique<SocialShareEvent>("s"); }, {}, true,
                    {R"(SendEvent af_share {"af_description":"s"})"}, true},
        OutsideCase{"Invite", [] { return std::make_unique<SocialInviteEvent>("i"); }, {}, true,
                    {R"(SendEvent af_invite {"af_description":"i"})"}, true},
        OutsideCase{"Login", [] { return std::make_unique<LoginEvent>(); }, {}, true, {"SendEvent af_login {}"}, true},
        OutsideCase{"OpenedFromPush", [] { return std::make_unique<OpenedFromPushNotificationEvent>(); }, {}, true,
                    {"SendEvent af_opened_from_push_notification {}"}, true},
        OutsideCase{"VideoIgnored", Video(Action::Saw), {}, true, {}, true}),
    [](const auto& info) { return info.param.label; });

// The switch is decided before the event type: a design event, which Facebook and AppsFlyer answer
// with false when on, gets true here.
TEST(AnalyticsAdapterSwitch, OffOrMissingRecordSendsNothingAndAnswersTrue)
{
    auto gameClient = std::make_shared<GameAnalyticsClient>();
    auto social = std::make_shared<SocialAppEventsClient>();
    auto attribution = std::make_shared<AttributionClient>();
    GameAnalyticsProvider game(Off(), gameClient);
    FacebookAnalyticsProvider facebook(Off(), social);
    AppsFlyerAnalyticsProvider appsFlyer(nullptr, nullptr, Off(), attribution);
    // The loop goes through the common interface, so one set of checks holds for all three
    // providers.
    for (IAnalyticsProvider* adapter : std::vector<IAnalyticsProvider*>{&game, &facebook, &appsFlyer}) {
        EXPECT_TRUE(adapter->SendEvent(DesignEvent("D")));
        EXPECT_TRUE(adapter->SendEvent(CompleteRegistrationEvent()));
        EXPECT_TRUE(adapter->SendEvent(static_cast<const IEvent*>(nullptr)));
    }
    EXPECT_TRUE(gameClient->Log().Calls().empty());
    EXPECT_TRUE(social->Log().Calls().empty());
    EXPECT_TRUE(attribution->Log().Calls().empty());
}

TEST(SocialAdapter, InitialisesOnceThenOnlyActivates)
{
    auto social = std::make_shared<SocialAppEventsClient>();
    // Deferring leaves the client between Init and ready until CompleteInitialization, so the
    // state in between can be checked.
    social->SetDeferInitialization(true);
    FacebookAnalyticsProvider facebook(On(), social);
    // Leaves no trace: the log checked after the next call holds only "Init".
    facebook.Resume();  // not initialised: nothing
    facebook.Initialize();
    EXPECT_EQ(social->Log().Calls(), (std::vector<std::string>{"Init"}));
    social->CompleteInitialization();
    facebook.Initialize();
    facebook.Resume();
    // One activation each for the completed initialisation, the second Initialize and the Resume.
    // Init does not appear again.
    EXPECT_EQ(social->Log().Calls(), (std::vector<std::string>{"Init", "ActivateApp", "ActivateApp", "ActivateApp"}));
}

// The client's log shows each key or id as its first two characters, three stars and its length,
// so the 14-character user id reads "us***(14)". The currency code is shown in full.
TEST(AttributionAdapter, SetUpUsesTheConfiguredKeysWithoutShowingThem)
{
    // Has to exist before the provider is used, or lines logged during set-up would escape the
    // checks below.
    platform::engine::LogCapture capture;
    auto attribution = std::make_shared<AttributionClient>();
    auto keys = std::make_shared<AppsFlyerSettings>();
    keys->AppKey = "secretAppKey123";
    keys->AndroidId = "com.example.game";
    AppsFlyerAnalyticsProvider appsFlyer(keys, nullptr, On(), attribution);
    appsFlyer.Initialize();
    appsFlyer.SetUserId("user-42-abcdef");
    appsFlyer.SetCurrencyCode("EUR");
    const auto calls = attribution->Log().Calls();
    // Fatal on purpose: the next lines index into the list and would read past its end if calls
    // were missing.
    ASSERT_EQ(calls.size(), 4u);
    // Callbacks are reported as set although the provider's second argument was null.
    EXPECT_EQ(calls[0], "InitSDK key=se***(15) app=co***(16) callbacks=set");
    EXPECT_EQ(calls[1], "StartSDK");
    EXPECT_EQ(calls[2], "SetCustomerUserId us***(14)");
    EXPECT_EQ(calls[3], "SetCurrencyCode EUR");
    // The masked form is checked in the client's own record; here the engine log is searched for
    // the raw values.
    EXPECT_FALSE(capture.Contains("secretAppKey123"));
    EXPECT_FALSE(capture.Contains("user-42-abcdef"));
    // DeliverCallback answers true for the two names that are handled and false for an unknown
    // one.
    EXPECT_TRUE(attribution->DeliverCallback("onConversionDataSuccess", R"({"af_status":"Organic"})"));
    EXPECT_TRUE(attribution->DeliverCallback("onAppOpenAttributionFailure", "offline"));
    EXPECT_FALSE(attribution->DeliverCallback("onSomethingElse", ""));
    // The success callback is logged under another name, didReceiveConversionData, while the
    // failure callback keeps its own.
    EXPECT_TRUE(attribution->Log().Has("AFLog didReceiveConversionData: {\"af_status\":\"Organic\"}"));
    EXPECT_TRUE(attribution->Log().Has("AFLog onAppOpenAttributionFailure: offline"));
}

// Design categories and name are joined with slashes, followed by one line per parameter and then
// the value, with 3.0 written as 3. A subtraction shows as a negative amount, so 4 gems spent read
// "-4 gems".
TEST(EditorAnalyticsAdapter, LogLines)
{
    platform::engine::LogCapture capture;
    EditorAnalyticsProvider editor;
    EXPECT_TRUE(editor.SendEvent(DesignEvent("N", DesignEvent::ParameterMap{{"k", "v"}},
                                             std::vector<std::string>{"A", "B"}, 3.0f)));
    EXPECT_TRUE(editor.SendEvent(ResourceEvent(ResourceEvent::EType::Substraction, "shop", "pack", 4, "gems")));
    EXPECT_TRUE(editor.SendEvent(ErrorEvent("E", ErrorEvent::ESeverity::Info, "boom")));
    // Login events have no line in the editor and answer false.
    EXPECT_FALSE(editor.SendEvent(LoginEvent()));
    // A null record answers false here, where the other providers in the tests above answer true.
    EXPECT_FALSE(editor.SendEvent(static_cast<const IEvent*>(nullptr)));
    // Contains looks for a part of the text, so the expected strings need not cover the whole
    // line.
    EXPECT_TRUE(capture.Contains(platform::engine::LogLevel::Info, "#Analytics# [Design -> A/B/N]\nk:v\n3"));
    EXPECT_TRUE(capture.Contains(platform::engine::LogLevel::Info, "#Analytics# [Resource -> -4 gems in pack (shop)"));
    EXPECT_TRUE(capture.Contains(platform::engine::LogLevel::Info, "#Analytics# [Error -> E: boom"));
}

} // namespace
