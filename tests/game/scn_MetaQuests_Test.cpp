// The quests of the real game against the built-in server: the first quest of the first group measures the
// fire put out, completes on the refresh that reaches its target and tells the main screen once, is claimed
// through the server and leaves its group; a gems quest's reward reaches the player; a repeat claim fails
// without a request; emptying the first group makes the second active.
#include "scn_Boot.h"

#include "game/GameReport.h"
#include "kernel/KernelSettings.h"
#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "meta/IGoalsSystem.h"
#include "meta/IReviewService.h"
#include "meta/notifications/FlameWardsNotificationGenerator.h"
#include "platform/engine/GameObject.h"
#include "server/notifications/LocalPushNotificationApi.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/StorePageOpener.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestController.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Contexts.h"
#include "platform/engine/LogCapture.h"
#include "server/UserModel.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/FireUISystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

class MetaQuests : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("scn_metaquests_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        game = std::make_unique<scntest::BootedGame>(folder);
        platform::engine::Scene boot = game->app->Scenes().GetSceneByName("Boot");
        auto bootContainer = boot.IsValid() ? platform::di::Contexts::Current().SceneContainer(boot) : nullptr;
        ASSERT_TRUE(bootContainer);
        bootContainer->Resolve<kernel::KernelSettings>()->maxInactivityDuration = std::numeric_limits<float>::infinity();
        ASSERT_TRUE(game->StepUntilPlaying()) << "the game scene never started playing";
        c = game->GameContainer();
        ASSERT_TRUE(c);
        quests = c->Resolve<meta::FireQuestSystem>();
    }
    void TearDown() override
    {
        quests.reset();
        c.reset();
        game.reset();
        std::filesystem::remove_all(folder);
    }
    // The claim's reply comes over loopback HTTP: frames until `done`, with a little real time for the server.
    bool StepUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 600 && !done(); ++i) {
            game->app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    int Gems() const
    {
        auto user = c->Resolve<server::UserModel>();
        auto gems = user ? user->Resource("gems") : nullptr;
        return gems ? gems->Value() : -1;
    }

    platform::engine::LogCapture log;
    std::filesystem::path folder;
    std::unique_ptr<scntest::BootedGame> game;
    std::shared_ptr<platform::di::Container> c;
    std::shared_ptr<meta::FireQuestSystem> quests;
};

TEST_F(MetaQuests, TheFiresQuestCompletesIsClaimedAndTheGroupsFollowInOrder)
{
    game::GameReport report(c);
    EXPECT_EQ(report.QuestSummary(), "quest QUEST_FIRES_01 0/20");
    ASSERT_TRUE(quests->ActiveQuestGroup);
    EXPECT_EQ(quests->ActiveQuestGroup->Id(), "QG_01");

    auto* main = c->Resolve<ui::FireUISystem>()->MainMenu();
    ASSERT_TRUE(main);
    // The notice is shown only over a visible main screen.
    for (int i = 0; i < 600 && !main->IsVisible(); ++i) game->app->Step(1.0f / 60.0f);
    ASSERT_TRUE(main->IsVisible());
    ui::QuestCompletedWidget* notice = main->_questCompletedWidget.get();
    ASSERT_TRUE(notice);
    const std::size_t checks = notice->Announced().size();
    auto statistics = c->Resolve<meta::statistics::Primary::IStatisticsSystem>();
    statistics->AddDouble("FIRES_EXTINGUISED", 19.5);
    quests->RefreshAllGroups();
    EXPECT_EQ(report.QuestSummary(), "quest QUEST_FIRES_01 19/20");
    statistics->AddDouble("FIRES_EXTINGUISED", 0.5);
    quests->RefreshAllGroups();
    EXPECT_EQ(report.QuestSummary(), "quest QUEST_FIRES_01 20/20 done");
    ASSERT_EQ(notice->Announced().size(), checks + 1);
    EXPECT_EQ(notice->Announced().back(), "QUEST_FIRES_01");
    EXPECT_TRUE(notice->IsRunning()) << "the notice pops up";
    quests->RefreshAllGroups();
    EXPECT_EQ(notice->Announced().size(), checks + 1) << "told once";

    auto first = quests->GetQuestGroup("QG_01");
    quests->ClaimQuest("QUEST_FIRES_01");
    ASSERT_TRUE(StepUntil([&] { return !first->Holds("QUEST_FIRES_01"); })) << "the claim's reply";
    EXPECT_TRUE(first->Holds("QUEST_SQUARES_01"));
    EXPECT_EQ(report.QuestSummary().rfind("quest QUEST_SQUARES_01 ", 0), 0u) << report.QuestSummary();

    const int gems = Gems();
    quests->ClaimQuest("QUEST_SQUARES_01");
    ASSERT_TRUE(StepUntil([&] { return !first->Holds("QUEST_SQUARES_01"); }));
    EXPECT_TRUE(StepUntil([&] { return Gems() == gems + 10; })) << Gems();

    const auto errors = log.Count(platform::engine::LogLevel::Error);
    quests->ClaimQuest("QUEST_SQUARES_01");
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), errors) << "a repeat claim fails quietly, with no request";

    quests->ClaimQuest("QUEST_TRUCKS_01");
    ASSERT_TRUE(StepUntil([&] { return quests->ActiveQuestGroup && quests->ActiveQuestGroup->Id() == "QG_02"; }));
    EXPECT_EQ(first->TotalQuests(), 0);
    EXPECT_EQ(report.QuestSummary(), "quest QUEST_FIRES_02 20/60");
}

// A goal of the running game is marked once on the device and stored once for the player at the server.
TEST_F(MetaQuests, AGoalReachedInTheGameIsStoredOnceAtTheServer)
{
    auto goals = c->Resolve<meta::IGoalsSystem>();
    const std::string user = c->Resolve<server::UserModel>()->id_user;
    ASSERT_FALSE(user.empty());
    ASSERT_TRUE(game->server && game->server->server);
    auto stored = [&] { return localserver::FrameworkStore::Get(game->server->server->Db(), user, "goals", "District_2/Unlocked"); };
    EXPECT_TRUE(goals->Reach("District_2/Unlocked"));
    EXPECT_FALSE(goals->Reach("District_2/Unlocked"));
    ASSERT_TRUE(StepUntil([&] { return stored().has_value(); })) << "the reach call";
    std::vector<std::string> keys;
    for (const auto& [key, record] : localserver::FrameworkStore::List(game->server->server->Db(), user, "goals")) keys.push_back(key);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "District_2/Unlocked"), 1) << ::testing::PrintToString(keys);
    EXPECT_TRUE(goals->HasReached("District_2/Unlocked"));
}

// The review prompt of the running game asks through the interface's two-choice popup; confirming it is kept
// in the preferences and opens the store page.
TEST_F(MetaQuests, TheReviewPromptAsksOnceAndAConfirmationIsKept)
{
    auto popup = c->Resolve<ui::FireUISystem>()->binaryChoicePopupController;
    ASSERT_TRUE(popup);
    platform::sdk::StorePageOpener::Shared()->Clear();
    auto review = c->Resolve<meta::IReviewService>();
    review->AskForReview();
    ASSERT_TRUE(StepUntil([&] { return popup->IsVisible(); })) << "the prompt is shown";
    popup->OnConfirmButtonClicked();
    ASSERT_TRUE(StepUntil([&] { return !popup->IsVisible(); }));
    EXPECT_EQ(game->app->Prefs().GetString("HasReviewedTheGame"), "True");
    EXPECT_EQ(platform::sdk::StorePageOpener::Shared()->Opened().size(), 1u);
    review->AskForReview();
    for (int i = 0; i < 30; ++i) game->app->Step(1.0f / 60.0f);
    EXPECT_FALSE(popup->IsVisible()) << "an accepted prompt is not asked again";
}

// The game scene's notification generator finds its services in the scene's container and is registered
// with the local-notification component.
TEST_F(MetaQuests, TheCityNotificationGeneratorWorksInTheGameScene)
{
    auto* generator = platform::engine::FindObjectOfType<meta::FlameWardsNotificationGenerator>();
    ASSERT_TRUE(generator);
    EXPECT_TRUE(generator->LocalPushSystem());
    const auto errors = log.Count(platform::engine::LogLevel::Error);
    const auto made = generator->GenerateNotifications();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.front().trackingType, "NOTI_CITY_CLOSED");
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), errors);
}

} // namespace
