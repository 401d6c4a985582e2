// The booted game's settings: the audio switches and their persistence, the game-service sign-in with
// each answer the server gives to the account link, and the help desk.

#include "kernel/audio/IMusicService.h"
#include "kernel/audio/ISoundService.h"
#include "localserver/Database.h"
#include "localserver/LocalServer.h"
#include "localserver/UserStore.h"
#include "platform/engine/LogCapture.h"
#include "platform/localization/Localization.h"
#include "platform/sdk/AndroidGameService.h"
#include "platform/sdk/SupportDeskClient.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiDump.h"
#include "server/UserModel.h"
#include "server/login/IAuthenticationSystem.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/FireUISystem.h"
#include "ui/settings/SettingsMenuController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <memory>
#include <string>
#include <vector>

namespace {

using scntest::Block;

// Returns the whole dump line of one widget, or an empty string when the block has no such widget,
// so a check for text in it fails with a message. The space before the name and the " [" after it
// make the name match whole, not as part of a longer one.
std::string SettingsLine(const std::string& block, const std::string& name)
{
    const size_t at = block.find(" " + name + " [");
    if (at == std::string::npos) return {};
    // On the block's first line rfind finds no newline and returns npos; adding 1 wraps that to 0,
    // the start of the block. A last line without a newline works too, as substr clamps the
    // oversized length.
    const size_t begin = block.rfind('\n', at) + 1;
    return block.substr(begin, block.find('\n', at) - begin);
}

// Scripts the process-wide game service around each boot and counts the link requests that reach
// the local server. Tests sign out and in again through the menu, then compare those counts, the
// popup and the database.
class SettingsScenario : public scntest::InterfaceScenario {
protected:
    SettingsScenario() : InterfaceScenario("scn_settings") {}

    void SetUp() override
    {
        // The default script: signed in at once, so the boot links this account.
        platform::sdk::AndroidGameService::Shared()->Reset();
        platform::sdk::AndroidGameService::Shared()->SetAccountId("g-local-000000000001");
        InterfaceScenario::SetUp();
        // Installed after the boot because the server must exist by then; link calls answered
        // during the boot are therefore not counted.
        Observe();
    }
    void TearDown() override
    {
        // The observer captures this fixture, so it is removed before the base class tears down.
        // The pointers are tested because TearDown also runs when SetUp has failed part way.
        if (game && game->server && game->server->server) game->server->server->SetRequestObserver({});
        InterfaceScenario::TearDown();
        // The shared service outlives the fixture; without this an account or outcome set by one
        // test would carry over to the next.
        platform::sdk::AndroidGameService::Shared()->Reset();
    }
    // Starts both counts at zero and hooks the server's requests. Only the two link routes are
    // counted; other traffic passes unnoticed.
    void Observe()
    {
        checks = 0;
        updates = 0;
        Server().SetRequestObserver([this](const localserver::ObservedRequest& request) {
            if (request.route == "User/CheckLink") ++checks;
            if (request.route == "User/UpdateLink") ++updates;
        });
    }
    localserver::LocalServer& Server() { return *game->server->server; }

    // Frames with a little real time, since the link calls go over loopback HTTP.
    void Run(float seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none: 1.2 s gives 72 frames and at least 72 ms of real time.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            game->app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The same until `done` holds, for at most `seconds` of game time: a busy machine can take longer
    // than any fixed wait to answer a link call.
    template <class Done>
    void RunUntil(Done done, float seconds)
    {
        // The condition is tested before each frame, so one that already holds costs nothing.
        // Running out of time is not reported: after 30 s, or 1800 frames, the loop just ends, and
        // the caller has to check the condition again.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f) && !done(); ++i) {
            game->app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::string Screen() { return Block(platform::ui::DumpVisibleTree(), "SettingsMenu"); }
    // An empty string means that no popup is showing, which the tests use to prove that one closed
    // or never came.
    std::string Popup() { return Block(platform::ui::DumpVisibleTree(), "BinaryChoicePopup"); }
    void OpenSettings()
    {
        Run(1.2f);
        driver->Tap("SettingsButton");
        Run(0.6f);
        // A failed ASSERT in a helper returns from the helper only; the calling test carries on
        // with its next line.
        ASSERT_NE(Screen().find("menu(visible focus"), std::string::npos) << platform::ui::DumpVisibleTree();
    }
    // Flips a switch from whatever state it is in, so callers must know that state. For
    // GameServiceToggle, one turn signs out and the next signs in, which starts the link check.
    void Turn(const char* toggle)
    {
        driver->Tap(std::string("SettingsMenu/") + toggle);
        Run(0.5f);
    }
    // Expected messages come from the same localization table as the game's, so the tests hold no
    // wording of their own.
    static std::string Text(const char* key) { return platform::localization::Localization::Shared()->Get(key, "UI"); }
    // Resolved from the current container at each call, so after a restart the answer is right
    // only once c has been replaced.
    std::string UserId() const { return c->Resolve<server::UserModel>()->id_user; }
    std::string Network() const { return c->Resolve<server::IAuthenticationSystem>()->SocialNetworkName(); }

    // Atomic because the server may call the observer from a thread other than the one running the
    // test.
    std::atomic<int> checks{0};
    std::atomic<int> updates{0};
};

TEST_F(SettingsScenario, MusicOffMutesOnlyMusicAndSurvivesARestart)
{
    OpenSettings();
    std::string screen = Screen();
    EXPECT_NE(SettingsLine(screen, "MusicToggle").find("toggle(on)"), std::string::npos) << screen;
    EXPECT_NE(SettingsLine(screen, "SoundToggle").find("toggle(on)"), std::string::npos) << screen;
    EXPECT_NE(SettingsLine(screen, "UserIdLabel").find("text=<hidden>"), std::string::npos) << screen;
    EXPECT_EQ(screen.find(UserId()), std::string::npos) << "the login never reaches the dump";
    EXPECT_NE(SettingsLine(screen, "VersionLabel").find("text=\"" + game->app->Facts().version + "\""), std::string::npos)
        << screen;

    // Capture starts before the switch is turned, so the loop below searches what the change
    // itself logs for the user's id.
    platform::engine::LogCapture log;
    Turn("MusicToggle");
    // The services are asked as well as the screen: a switch that only redrew itself would pass
    // the dump checks alone.
    EXPECT_TRUE(c->Resolve<kernel::IMusicService>()->IsMuted());
    EXPECT_FALSE(c->Resolve<kernel::ISoundService>()->IsMuted());
    screen = Screen();
    EXPECT_NE(SettingsLine(screen, "MusicToggle").find("toggle(off)"), std::string::npos) << screen;
    EXPECT_NE(SettingsLine(screen, "SoundToggle").find("toggle(on)"), std::string::npos) << screen;
    for (const std::string& line : log.Texts()) EXPECT_EQ(line.find(UserId()), std::string::npos) << line;

    Quit();
    Boot("Main");
    // Read before the settings are opened, so the mute must come from the boot and not from the
    // menu applying it.
    EXPECT_TRUE(c->Resolve<kernel::IMusicService>()->IsMuted());
    EXPECT_FALSE(c->Resolve<kernel::ISoundService>()->IsMuted());
    OpenSettings();
    EXPECT_NE(SettingsLine(Screen(), "MusicToggle").find("toggle(off)"), std::string::npos) << Screen();
}

TEST_F(SettingsScenario, TheSameAccountOrOneOfAnotherUserReadsAsLinkedAndNothingRestarts)
{
    auto* service = platform::sdk::AndroidGameService::Shared().get();
    // A second registered player holds this account.
    const std::string other = localserver::UserStore::CreateUser(Server().Db(), "test", "other-device", 0);
    // Written straight to the database, so it sends no request and leaves the update count at
    // zero.
    ASSERT_TRUE(localserver::UserStore::Link(Server().Db(), other, {Network(), "g-other", "", "", ""}));
    OpenSettings();
    // The loop relies on starting signed in, since its first turn has to sign out. Each round ends
    // signed in again, ready for the next.
    ASSERT_NE(SettingsLine(Screen(), "GameServiceToggle").find("toggle(on)"), std::string::npos) << Screen();

    for (const char* account : {"g-local-000000000001", "g-other"}) {
        SCOPED_TRACE(account);
        Turn("GameServiceToggle");
        EXPECT_FALSE(service->IsAuthenticated());
        // Set while signed out, so the next sign-in is the one that presents this account.
        service->SetAccountId(account);
        const int before = checks;
        Turn("GameServiceToggle");
        Run(1.0f);
        // Exactly one check per sign-in, measured as a difference because the count runs on over
        // both rounds. Updates can be compared with zero, as neither round may send one.
        EXPECT_EQ(checks, before + 1);
        EXPECT_EQ(updates, 0);
        const std::string popup = Popup();
        EXPECT_NE(popup.find("text=\"" + Text("UI_SETTINGS_ALREADY_LINKED_MESSAGE") + "\""), std::string::npos) << popup;
        EXPECT_NE(popup.find(" CancelButton ["), std::string::npos) << popup;
        driver->Tap("BinaryChoicePopup/CancelButton");
        Run(1.0f);
        EXPECT_TRUE(Popup().empty());
        EXPECT_TRUE(game->IsPlaying()) << "no restart";
    }
    EXPECT_EQ(localserver::UserStore::LinkedUser(Server().Db(), Network(), "g-other"), other) << "the link never moves";
}

TEST_F(SettingsScenario, ANewAccountIsLinkedAndEitherAnswerRestartsTheGame)
{
    auto* service = platform::sdk::AndroidGameService::Shared().get();
    const std::string user = UserId();
    struct Case {
        const char* answer;
        const char* account;
    };
    // Each round needs its own account: the first leaves g-new-a linked, so using it again would
    // bring the already-linked popup instead of an update.
    for (const Case& step : {Case{"BinaryChoicePopup/CancelButton", "g-new-a"}, Case{"BinaryChoicePopup/ConfirmButton", "g-new-b"}}) {
        SCOPED_TRACE(step.answer);
        const std::string account = step.account;
        const char* answer = step.answer;
        OpenSettings();
        const int updatesBefore = updates;
        Turn("GameServiceToggle");
        service->SetAccountId(account);
        Turn("GameServiceToggle");
        const std::string linked = "text=\"" + Text("UI_SETTINGS_SUCCESS_LINKED_MESSAGE") + "\"";
        RunUntil([&] { return Popup().find(linked) != std::string::npos; }, 30.0f);
        // The extra second gives a repeated update time to arrive, so the count below would show
        // it.
        Run(1.0f);
        EXPECT_EQ(updates, updatesBefore + 1);
        const std::string popup = Popup();
        ASSERT_NE(popup.find(linked), std::string::npos) << popup;
        EXPECT_EQ(localserver::UserStore::LinkedUser(Server().Db(), Network(), account), user);

        auto before = c;
        driver->Tap(answer);
        bool restarted = false;
        for (int i = 0; i < 60 * 30 && !restarted; ++i) {
            game->app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            auto now = game->GameContainer();
            // A restart counts once there is a container, it differs from the one held before the
            // tap, and the game is playing. The null test covers frames in which no container
            // exists.
            restarted = now && now != before && game->IsPlaying();
        }
        ASSERT_TRUE(restarted) << "the game restarts";
        // The fixture's pointers still refer to the container from before the restart; the checks
        // below and the next round need the new ones.
        c = game->GameContainer();
        ui = c->Resolve<ui::FireUISystem>();
        // Allows up to 10 s of game time for the main screen, where the next round looks for the
        // settings button.
        for (int i = 0; i < 600 && FlowState() != "Main"; ++i) game->app->Step(1.0f / 60.0f);
        EXPECT_EQ(c->Resolve<server::UserModel>()->id_user, user) << "the same player after the restart";
        EXPECT_EQ(localserver::UserStore::LinkedUser(Server().Db(), Network(), account), user);
    }
}

TEST_F(SettingsScenario, FailedLinksAndSignInsShowWhatTheyShould)
{
    auto* service = platform::sdk::AndroidGameService::Shared().get();
    OpenSettings();

    // The update fails: the failure popup, and the game goes on unlinked.
    Turn("GameServiceToggle");
    service->SetAccountId("g-failing");
    // Only the update is made to fail, so the check still passes and the flow gets as far as the
    // update.
    Server().InjectFault("User/UpdateLink", localserver::Fault::WithResult(2, 11));
    Turn("GameServiceToggle");
    Run(1.5f);
    std::string popup = Popup();
    EXPECT_NE(popup.find("text=\"" + Text("UI_SETTINGS_FAIL_LINKED_MESSAGE") + "\""), std::string::npos) << popup;
    driver->Tap("BinaryChoicePopup/CancelButton");
    Run(1.0f);
    EXPECT_FALSE(localserver::UserStore::LinkedUser(Server().Db(), Network(), "g-failing").has_value());

    // Another check failure: nothing shows.
    Turn("GameServiceToggle");
    Server().InjectFault("User/CheckLink", localserver::Fault::WithResult(2, 11));
    // A failed check must stop the sequence, so the update count may not move from here.
    const int updatesBefore = updates;
    Turn("GameServiceToggle");
    Run(1.5f);
    EXPECT_TRUE(Popup().empty()) << Popup();
    EXPECT_EQ(updates, updatesBefore);

    // A failed sign-in: the switch reads off and no call goes out.
    Turn("GameServiceToggle");
    // Changed while signed out, so it governs the sign-in that the next turn starts.
    service->SetOutcome(platform::sdk::AndroidGameService::Outcome::Failure);
    const int checksBefore = checks;
    Turn("GameServiceToggle");
    Run(1.0f);
    EXPECT_NE(SettingsLine(Screen(), "GameServiceToggle").find("toggle(off)"), std::string::npos) << Screen();
    EXPECT_EQ(checks, checksBefore);
    EXPECT_TRUE(Popup().empty());
    EXPECT_TRUE(game->IsPlaying());
}

TEST_F(SettingsScenario, SupportOpensTheHelpDesksQuestions)
{
    auto desk = platform::sdk::SupportDeskClient::Shared();
    // The desk's log is shared and may hold earlier calls; clearing it leaves only those made from
    // here on.
    desk->Log().Clear();
    OpenSettings();
    driver->Tap("SupportButton");
    Run(0.3f);
    int faqs = 0;
    std::string calls;
    for (const std::string& call : desk->Log().Calls()) {
        calls += call + "\n";
        // Counted, not just looked for, so a tap that opens the questions twice fails too. The
        // full list of calls goes into the failure message.
        if (call.find("ShowFAQs") != std::string::npos) ++faqs;
    }
    EXPECT_EQ(faqs, 1) << calls;
}

} // namespace
