// The quests of the real game against the built-in server: the first quest of the first group measures the
// fire put out, completes on the refresh that reaches its target and tells the main screen once, is claimed
// through the server and leaves its group; a gems quest's reward reaches the player; a repeat claim fails
// without a request; emptying the first group makes the second active. Packs bought with gems open one after
// the other and level the cards at both ends alike.
#include "scn_Boot.h"

#include "game/GameReport.h"
#include "kernel/KernelSettings.h"
#include "localserver/FrameworkStore.h"
#include "localserver/LocalServer.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/IMoneyPerSecondService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "localserver/UserStore.h"
#include "meta/IGoalsSystem.h"
#include "meta/ITimedBonusService.h"
#include "meta/IVipService.h"
#include "meta/tutorials/ITutorialsService.h"
#include "meta/video/IVideoService.h"
#include "meta/vip/FireVip.h"
#include "meta/vip/VipService.h"
#include "game/stations/FireStationController.h"
#include "game/stations/IFireStationsSystem.h"
#include "game/globals/IGlobalsService.h"
#include "game/resources/WaterContainer.h"
#include "game/generators/IGeneratorController.h"
#include "scene/units/IUnitSystem.h"
#include "scene/units/UnitController.h"
#include "scene/vehicles/IVehicleView.h"
#include "ui/vip/SmallVipWidgetsController.h"
#include "meta/cards/CardLevelling.h"
#include "meta/cards/ICardsService.h"
#include "ui/popups/ErrorPopupController.h"
#include "meta/IReviewService.h"
#include "meta/notifications/FlameWardsNotificationGenerator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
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

#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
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
        // The server's pack draws come from `draws` in order (each taken modulo the count it is asked for),
        // 0 once they run out; the probability rolls always pass.
        game = std::make_unique<scntest::BootedGame>(folder, [this](std::int32_t n) {
            std::lock_guard lock(drawsMutex);
            if (n == 10000 || draws.empty() || n <= 1) return 0;
            const int drawn = draws.front() % n;
            draws.pop_front();
            return drawn;
        });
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
        if (game && game->server && game->server->server) game->server->server->SetRequestObserver({});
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

    int SpinRequests()
    {
        std::lock_guard lock(drawsMutex);
        return spinRequests;
    }
    void ObserveSpins()
    {
        game->server->server->SetRequestObserver([this](const localserver::ObservedRequest& r) {
            std::lock_guard lock(drawsMutex);
            if (r.route.find("Spin/Launch") != std::string::npos) ++spinRequests;
        });
    }

    std::mutex drawsMutex;
    std::deque<int> draws;
    int spinRequests = 0;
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

// Two basic packs asked for back to back: the second goes to the server only once the first has its result,
// the gems pay both, each result's fragments are its prizes', and the cards' records at the server and in the
// game end where the levelling rule puts them. The money printer's bonus reaches the income at the refresh.
TEST_F(MetaQuests, TwoPacksOpenOneAfterTheOtherAndTheCardsAgreeWithTheServer)
{
    auto cards = c->Resolve<meta::ICardsService>();
    auto money = c->Resolve<game::currencies::ICurrenciesService>()->Money();
    auto income = c->Resolve<game::currencies::IMoneyPerSecondService>();
    ASSERT_TRUE(cards && money && income);
    ASSERT_TRUE(cards->Find("MONEY_PRINTER"));
    // A basic pack holds two common cards of 4 fragments and one rare card of 2. The first pack's first
    // common is the money printer (the fourth of its tier), and no card comes twice.
    {
        std::lock_guard lock(drawsMutex);
        draws = {3, 0, 0, 1, 2, 1};
    }
    ObserveSpins();
    const int gems = Gems();
    ASSERT_GE(gems, 40);
    const std::string user = c->Resolve<server::UserModel>()->id_user;
    const double incomeBefore = income->MoneyPerSecond();
    const double generatedBefore = income->TotalMoneyPerSecondGenerated();
    const float bonusBefore = money->GetBonus();

    auto first = cards->OpenCardsPackAsync("BASIC_GACHA_SPIN");
    auto second = cards->OpenCardsPackAsync("BASIC_GACHA_SPIN");
    // The second request may reach the server only once the first opening has its result.
    bool early = false;
    ASSERT_TRUE(StepUntil([&] {
        if (SpinRequests() > 1 && !first.IsDone()) early = true;
        return second.IsDone();
    }));
    EXPECT_FALSE(early) << "the second opening waits for the first result";
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(SpinRequests(), 2);
    EXPECT_EQ(Gems(), gems - 40) << "the replies' player pays both packs";
    EXPECT_EQ(localserver::UserStore::ResourceAmount(game->server->server->Db(), user, "gems").value_or(-1), gems - 40);

    std::map<std::string, int32_t> won;
    for (const meta::CardPackOpeningResult* result : {&first.Result(), &second.Result()}) {
        ASSERT_TRUE(result->success) << result->errorCode;
        ASSERT_EQ(result->cards.size(), 3u);
        std::map<std::string, int32_t> prizes;
        const int32_t values[] = {4, 4, 2};
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(result->cards[i]);
            prizes[result->cards[i]->id()] += values[i];
            won[result->cards[i]->id()] += values[i];
        }
        EXPECT_EQ(result->cardFragments, prizes);
    }
    EXPECT_EQ(won.size(), 6u) << "six distinct cards";
    ASSERT_EQ(won.count("MONEY_PRINTER"), 1u);
    EXPECT_EQ(cards->Find("MONEY_PRINTER")->Model->level, 0) << "live models wait for the refresh";

    cards->RefreshCards();
    for (const auto& [id, fragments] : won) {
        auto card = cards->Find(id);
        ASSERT_TRUE(card);
        const meta::CardLevelling expected = meta::LevelCard(0, 0, fragments, card->Model->staticModel()->fragmentsToLevelUp,
                                                             card->Model->MaxLevel());
        EXPECT_EQ(card->Model->level, expected.level) << id;
        EXPECT_EQ(card->Model->fragments, expected.tokens) << id;
        const auto stored = localserver::FrameworkStore::Get(game->server->server->Db(), user, "cards", id);
        ASSERT_TRUE(stored) << id;
        const auto record = nlohmann::json::parse(*stored);
        EXPECT_EQ(record.value("level", -1), expected.level) << id;
        EXPECT_EQ(record.value("tokens", -1), expected.tokens) << id;
    }
    EXPECT_EQ(cards->Find("MONEY_PRINTER")->Model->level, 1);
    const float term = money->GetBonus() - bonusBefore;
    EXPECT_NEAR(term, 0.02f, 1e-6f);
    // The card raises what the squares produce; the city's base income is not multiplied.
    const double generated = income->TotalMoneyPerSecondGenerated();
    ASSERT_GT(generatedBefore, 0.0);
    EXPECT_NEAR(generated, generatedBefore * (1.0 + bonusBefore + term) / (1.0 + bonusBefore), 1e-4 * generatedBefore);
    EXPECT_NEAR(income->MoneyPerSecond() - incomeBefore, generated - generatedBefore, 1e-4 * generatedBefore);
    EXPECT_GT(income->MoneyPerSecond(), incomeBefore);

    // An unknown pack is refused at the client: no request, an error popup.
    auto popup = c->Resolve<ui::FireUISystem>()->errorPopupController;
    ASSERT_TRUE(popup);
    auto unknown = cards->OpenCardsPackAsync("NO_SUCH_SPIN");
    ASSERT_TRUE(StepUntil([&] { return unknown.IsDone() && popup->IsVisible(); }));
    ASSERT_TRUE(unknown.IsCompletedSuccessfully());
    EXPECT_FALSE(unknown.Result().success);
    EXPECT_EQ(unknown.Result().errorCode, 703);
    EXPECT_EQ(SpinRequests(), 2);
}

// The visitors of the running game with a video on offer and no tutorial: the money visitor comes at its
// 90th counted second and pays its gift after a watched video; the water visitor waits for a drained deposit
// and keeps it full for its seconds of play; the speed visitor doubles the units' speed while it lasts.
TEST_F(MetaQuests, VisitorsComeOnTheirCountedSecondsAndTheirGiftsActAndEnd)
{
    auto videos = c->Resolve<meta::video::Primary::IVideoService>();
    auto tutorials = c->TryResolve<meta::tutorials::Primary::ITutorialsService>();
    auto vips = std::dynamic_pointer_cast<meta::VipService>(c->Resolve<meta::IVipService>());
    auto bonuses = c->Resolve<meta::ITimedBonusService>();
    auto ui = c->Resolve<ui::FireUISystem>();
    ASSERT_TRUE(videos && vips && bonuses && ui);
    // The speed visitor speeds the units up: the first truck is bought, as the first tutorial has a player do.
    ASSERT_TRUE(c->Resolve<game::generators::IGeneratorsSystem>()->Find("D01_TRUCK_01")->LevelUp());
    auto find = [&](const std::string& id) -> meta::FireVipController* {
        for (const auto& vip : vips->VipControllers())
            if (vip->Model().StaticId == id) return dynamic_cast<meta::FireVipController*>(vip.get());
        return nullptr;
    };
    meta::FireVipController* moneyVip = find("MONEY_VIP");
    meta::FireVipController* waterVip = find("WATER_VIP");
    meta::FireVipController* speedVip = find("X2_VIP");
    ASSERT_TRUE(moneyVip && waterVip && speedVip);
    const float frame = 1.0f / 20.0f;
    for (int i = 0; i < 100 && !videos->HasVideo(); ++i) game->app->Step(frame);
    ASSERT_TRUE(videos->HasVideo());
    ASSERT_FALSE(tutorials && tutorials->IsAnyTutorialRunning());
    ASSERT_LT(moneyVip->Model().TimeElapsed, 89.0f) << "still to count when the video is on offer";

    // The badge comes on the frame of the 90th counted second, not on the 89th.
    float counted = 0.0f;
    for (int i = 0; i < 4000 && !moneyVip->Model().IsShown; ++i) {
        counted = moneyVip->Model().TimeElapsed;
        game->app->Step(frame);
    }
    ASSERT_TRUE(moneyVip->Model().IsShown);
    EXPECT_EQ(counted, 89.0f);
    ui::SmallVipWidget* badge = ui->_vipBar ? ui->_vipBar->WidgetFor(*moneyVip) : nullptr;
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->IsVisible());
    EXPECT_EQ(badge->Vip(), moneyVip);

    // The visitor's screen: the gift drawn, a rewarded video, the claim; the money comes with its flight.
    auto money = c->Resolve<game::currencies::ICurrenciesService>()->Money();
    moneyVip->RefreshValue();
    const double gift = moneyVip->Value;
    EXPECT_GE(gift, 10.0 * 60.0) << "at least ten a second over the shortest drawn duration";
    const double money0 = money->GetAmount();
    bool claimed = false;
    videos->WatchVideo("VIP", std::make_shared<meta::video::Primary::VideoEventsCallbacks>(
                                  [&] {
                                      claimed = true;
                                      moneyVip->Claim();
                                  },
                                  [] {}));
    // The gift lands as one credit once the coins have flown.
    double credit = 0.0;
    for (int i = 0; i < 2000 && credit < gift - 1e-6; ++i) {
        const double before = money->GetAmount();
        game->app->Step(frame);
        credit = money->GetAmount() - before;
    }
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(moneyVip->Model().IsShown);
    EXPECT_GE(credit, gift - 1e-6);
    // Nothing else but the second's income may land on that frame.
    EXPECT_LE(credit, gift + c->Resolve<game::currencies::IMoneyPerSecondService>()->MoneyPerSecond() + 1e-6);
    EXPECT_GE(money->GetAmount(), money0 + gift - 1e-6);

    // The speed visitor (150 s) comes first; the water one (180 s) waits for a nearly empty deposit.
    for (int i = 0; i < 4000 && !speedVip->Model().IsShown; ++i) game->app->Step(frame);
    ASSERT_TRUE(speedVip->Model().IsShown);
    auto globals = c->Resolve<game::IGlobalsService>();
    const float multiplier = static_cast<float>(globals->GetFloat("VIDEO_FOR_SPEED_MULTIPLIER"));
    ASSERT_GT(multiplier, 1.0f);
    auto units = c->Resolve<scene::IUnitSystem>()->FindAll(
        [](const scene::UnitController& u) { return u.Generator && u.Generator->Level() > 0 && u.view(); });
    ASSERT_FALSE(units.empty());
    const float baseSpeed = units.front()->Speed->CalculateMovementSpeed();
    speedVip->RefreshValue();
    const float speedSeconds = static_cast<float>(speedVip->Value);
    EXPECT_GE(speedSeconds, 45.0f);
    speedVip->Claim();
    ASSERT_TRUE(bonuses->IsTimedBonusActive(meta::eTimedBonus::SpeedX2));
    EXPECT_FLOAT_EQ(units.front()->view()->Speed(), baseSpeed * multiplier);
    for (int i = 0; i < static_cast<int>((speedSeconds + 2.0f) / frame) && bonuses->GetTimedBonus(meta::eTimedBonus::SpeedX2); ++i)
        game->app->Step(frame);
    EXPECT_FALSE(bonuses->GetTimedBonus(meta::eTimedBonus::SpeedX2));
    EXPECT_FLOAT_EQ(units.front()->view()->Speed(), baseSpeed) << "slow again once the bonus ends";

    auto stations = c->Resolve<game::stations::IFireStationsSystem>()->FireStations();
    ASSERT_FALSE(stations.empty());
    auto* deposit = stations.front()->Deposit();
    ASSERT_TRUE(deposit && deposit->Water());
    for (int i = 0; i < 200; ++i) game->app->Step(frame);
    EXPECT_GE(waterVip->Model().TimeElapsed, 180.0f);
    EXPECT_FALSE(waterVip->Model().IsShown) << "every deposit holds water";
    // A fire drawing the deposit dry as fast as it refills: it stays empty until the visitor turns up.
    auto& water = deposit->Water()->BaseModel();
    const float refill = water.DeltaPerSecond;
    for (int i = 0; i < 200 && !waterVip->Model().IsShown; ++i) {
        water.Substract(water.Amount);
        water.DeltaPerSecond = 0.0f;
        game->app->Step(frame);
    }
    water.DeltaPerSecond = refill;
    ASSERT_TRUE(waterVip->Model().IsShown);
    waterVip->RefreshValue();
    const float waterSeconds = static_cast<float>(waterVip->Value);
    EXPECT_GE(waterSeconds, 30.0f);
    waterVip->Claim();
    auto* full = bonuses->GetTimedBonus(meta::eTimedBonus::InfiniteDeposit);
    ASSERT_TRUE(full);
    for (int i = 0; i < 20; ++i) {
        deposit->Water()->BaseModel().Substract(deposit->Amount() * 0.5f);
        game->app->Step(frame);
        EXPECT_FLOAT_EQ(deposit->Amount(), deposit->ContainerCapacity());
    }
    // A pause stops its clock.
    const float left = full->RemainingSeconds;
    auto system = c->Resolve<game::GameSystem>();
    system->Pause();
    for (int i = 0; i < 40; ++i) game->app->Step(frame);
    EXPECT_FLOAT_EQ(bonuses->GetTimedBonus(meta::eTimedBonus::InfiniteDeposit)->RemainingSeconds, left);
    system->Resume();
    for (int i = 0; i < static_cast<int>((left + 2.0f) / frame) && bonuses->GetTimedBonus(meta::eTimedBonus::InfiniteDeposit); ++i)
        game->app->Step(frame);
    EXPECT_FALSE(bonuses->GetTimedBonus(meta::eTimedBonus::InfiniteDeposit));
    deposit->Water()->BaseModel().Substract(deposit->Amount());
    game->app->Step(frame);
    EXPECT_LT(deposit->Amount(), deposit->ContainerCapacity()) << "the deposit drains again once the bonus ends";
}

// The debug keys act in a development run only: Left Shift + 1 adds a billion money, Left Shift + I puts out
// enough fires for the first quest.
TEST(MetaDebug, TheDebugKeysActInADevelopmentRunOnly)
{
    for (const bool development : {true, false}) {
        SCOPED_TRACE(development ? "development run" : "release run");
        const auto folder = std::filesystem::temp_directory_path() / ("scn_metadebug_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        {
            scntest::BootedGame game(folder, {}, development);
            ASSERT_TRUE(game.StepUntilPlaying());
            auto c = game.GameContainer();
            auto money = c->Resolve<game::currencies::ICurrenciesService>()->Money();
            auto income = c->Resolve<game::currencies::IMoneyPerSecondService>();
            game::GameReport report(c);
            ASSERT_EQ(report.QuestSummary(), "quest QUEST_FIRES_01 0/20");
            auto press = [&](platform::engine::KeyCode key) {
                auto& input = game.app->GetInput();
                input.QueueKeyDown(platform::engine::KeyCode::LeftShift);
                input.QueueKeyDown(key);
                game.app->Step(1.0f / 60.0f);
                input.QueueKeyUp(key);
                input.QueueKeyUp(platform::engine::KeyCode::LeftShift);
                game.app->Step(1.0f / 60.0f);
            };
            const double before = money->GetAmount();
            press(platform::engine::KeyCode::Alpha1);
            const double added = money->GetAmount() - before;
            press(platform::engine::KeyCode::I);
            c->Resolve<meta::FireQuestSystem>()->RefreshAllGroups();
            // Besides the key, at most a second's income lands in those frames.
            if (development) {
                EXPECT_GE(added, 1.0e9);
                EXPECT_LE(added, 1.0e9 + income->MoneyPerSecond() + 1e-6);
                EXPECT_EQ(report.QuestSummary(), "quest QUEST_FIRES_01 20/20 done");
            } else {
                EXPECT_LE(added, income->MoneyPerSecond() + 1e-6);
                EXPECT_EQ(report.QuestSummary(), "quest QUEST_FIRES_01 0/20");
            }
            game.app->Quit();
        }
        std::filesystem::remove_all(folder);
    }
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
