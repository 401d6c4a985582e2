/*
 * Runs the main menu over small fakes for sound, prestige and currencies, and checks its buttons,
 * fire warning, timed bonuses, game-service sign-in, quest notices and station number. The fixture
 * wires the fields that the scene would normally fill, and tests change the fakes and then step
 * frames, because much of what the menu shows is decided in its Tick. Start() initialises, shows
 * and focuses the menu; some tests skip it to check what happens before initialisation or while
 * hidden. Quest tests bring their own small container, since the fixture passes no quest system.
 */
#include "tests/ui/game_Support.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/prestige/IPrestigeService.h"
#include "kernel/audio/ISoundService.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "meta/ITimedBonusService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/AndroidGameService.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "server/login/AndroidAuthenticationSystem.h"
#include "server/login/AuthenticationPreferences.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/mainmenu/FirestationButtonWidget.h"
#include "ui/mainmenu/TimedBonusWidget.h"
#include "meta/quests/FireQuestListeners.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestGroupController.h"
#include "meta/quests/QuestsInstaller.h"
#include "meta/statistics/StatisticsSystem.h"
#include "platform/di/Container.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "ui/quests/QuestCompletedWidget.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::GameObject;

// Answers with fixed values, apart from the level, the requirement and the progress, which tests
// set directly. CanPrestige() stays false, so the buttons that do appear cannot depend on it.
class Prestige final : public game::IPrestigeService {
public:
    int level = 0;
    double required = 100.0;
    double progress = 0.0;
    // Counts how often the menu asks for the requirement. It is mutable because the method that
    // raises it is const.
    mutable int thresholdLookups = 0;
    std::int32_t Level() const override { return level; }
    float CurrenciesMultiplier() const override { return 1.0f; }
    bool CanPrestige() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    double GetLevelUpCost(std::int32_t) const override { return 0.0; }
    // Gives the same requirement for any level, so a change of level shows up in the lookup count
    // and not in the value.
    double GetProgressMinimunValueRequired(std::int32_t) const override
    {
        ++thresholdLookups;
        return required;
    }
    double GetProgressValue() const override { return progress; }
    double GetRewardAtMiniumValue(std::int32_t) const override { return 0.0; }
    double GetRewardAtValue(double, std::int32_t) const override { return 0.0; }
    float GetCurrenciesMultiplier(double) const override { return 1.0f; }
    bool LevelUp() override { return false; }
    game::PrestigePersistentModel GeneratePersistenData() const override { return {}; }
    void LoadPersistentData(const game::PrestigePersistentModel&) override {}
};

// Offers tech and nothing else: money, parts, gems and lookups by name give null, so the code
// under test has to manage without them.
class TechOnly final : public game::currencies::ICurrenciesService {
public:
    // Tests may replace this controller with a new one, and Tech() then returns the replacement
    // from the next call on.
    std::shared_ptr<game::currencies::TechCurrencyController> tech =
        std::make_shared<game::currencies::TechCurrencyController>();
    std::shared_ptr<game::currencies::MoneyCurrencyController> Money() const override { return nullptr; }
    std::shared_ptr<game::currencies::PartsCurrencyController> Parts() const override { return nullptr; }
    std::shared_ptr<game::currencies::TechCurrencyController> Tech() const override { return tech; }
    std::shared_ptr<game::premium::GemsController> Gems() const override { return nullptr; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::currencies::ICurrencyController> GetCurrencyController(const std::string&) const override
    {
        return nullptr;
    }
    game::currencies::CurrenciesPersistentModel GeneratePersistentData() override { return {}; }
    void LoadPersistentData(const game::currencies::CurrenciesPersistentModel&) override {}
    void ResetCurrencies() override {}
};

class Sounds final : public kernel::ISoundService {
public:
    std::vector<std::string> played;
    bool IsMuted() const override { return false; }
    void SetIsMuted(bool) override {}
    float Volume() const override { return 1; }
    void SetVolume(float) override {}
    // Stores a copy as a string, since the view is not sure to stay valid after the call.
    void PlaySound(std::string_view name) override { played.emplace_back(name); }
};

// The main screen made in code: its nine buttons, the lab and prestige ones hidden as the scene has
// them, the fire warning, the timed bonuses and the game-service icon, over a recording flow.
class MainMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* object = GameObject::Create("MainMenu", face.system->transform());
        object->AddComponent<platform::ui::Canvas>();
        object->AddComponent<platform::ui::CanvasGroup>();
        menu = object->AddComponent<ui::FireMainMenu>();
        // The system and the sounds go in here, and the services particular to this menu at the
        // end of SetUp. Both come before Initialize(), which is left to the tests.
        menu->InjectDependencies(face.system, sounds);
        auto* t = object->transform();
        menu->_mainStationButton = Button("MainStationButton", t);
        menu->_shopButton = Button("ShopButton", t);
        menu->_labButton = Button("LabButton", t);
        menu->_workshopButton = Button("WorkshopButton", t);
        menu->_cardsButton = Button("CardsButton", t);
        menu->_prestigeButton = Button("PrestigeButton", t);
        menu->_questsButton = Button("QuestsButton", t);
        menu->_settingsButton = Button("SettingsButton", t);
        menu->_gameServiceButton = Button("GameServiceButton", t);
        menu->_mapButton = Button("MapButton", t);
        menu->_labButton->gameObject()->SetActive(false);
        menu->_prestigeButton->gameObject()->SetActive(false);
        icon = GameObject::Create("Icon", menu->_gameServiceButton->transform())->AddComponent<platform::ui::Image>();
        // A starting name that is neither the connected nor the disconnected material, so a test
        // can tell an icon never touched from one that was set.
        icon->materialName = "scene_material";
        menu->_gameServiceIcon = icon;
        menu->_gameServiceConnectedMaterial = "game_service_connected";
        menu->_gameServiceDisconnectedMaterial = "game_service_disconnected";
        auto* feedback = GameObject::Create("FireFeedback", t);
        fire = feedback->AddComponent<platform::ui::CanvasGroup>();
        fire->alpha = 0.0f;
        menu->_fireFeedback = fire;
        auto* bonuses = GameObject::Create("TimedBonuses", t)->AddComponent<ui::TimedBonusWidgetsController>();
        speed = Bonus("SpeedX2Widget", bonuses->transform());
        deposit = Bonus("InfiniteDepositWidget", bonuses->transform());
        // The container of timed bonuses needs both widgets before it can pick one by the kind of
        // bonus.
        bonuses->_speedX2Widget = speed;
        bonuses->_infiniteDepositWidget = deposit;
        menu->_timedBonusWidgetsController = bonuses;
        auth = std::make_shared<server::AndroidAuthenticationSystem>();
        // The sign-in code and the fixture share one game service, so a test can choose its
        // outcome or sign out behind the menu's back.
        auth->service = gameService;
        // The null is the quest system; the menu has to work without quests in the tests that do
        // not inject one.
        menu->InjectMainMenu(auth, nullptr, currencies, prestige);
    }
    // Also runs after tests that disposed the menu themselves, so a second Dispose() must do no
    // harm.
    void TearDown() override { menu->Dispose(); }

    static ui::ButtonBase* Button(const std::string& name, platform::engine::Transform* parent)
    {
        return gameuitest::MiniInterface::Button(name, parent);
    }
    static ui::TimedBonusWidget* Bonus(const std::string& name, platform::engine::Transform* parent)
    {
        auto* widget = GameObject::Create(name, parent)->AddComponent<ui::TimedBonusWidget>();
        widget->_timeLeft = gameuitest::MiniInterface::Label("TimeLeft", widget->transform());
        return widget;
    }
    // The order matters: the menu is initialised before it is shown, and shown before it gains
    // focus.
    void Start()
    {
        menu->Initialize();
        menu->ShowInstantly();
        menu->GainFocus();
    }
    // The application moves first and the menu's Tick follows by hand with the same time, so the
    // menu sees the frame's changes.
    void Step(float seconds)
    {
        app.Step(seconds);
        menu->Tick(seconds);
    }
    // Looks at the button's own switch, whatever the state of its parents.
    bool Shown(ui::ButtonBase* button) const { return button->gameObject()->activeSelf(); }

    // Declared first, so the application and the interface exist before the other members and are
    // destroyed after them.
    platform::engine::Application app;
    gameuitest::MiniInterface face;
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<Prestige> prestige = std::make_shared<Prestige>();
    std::shared_ptr<TechOnly> currencies = std::make_shared<TechOnly>();
    std::shared_ptr<platform::sdk::AndroidGameService> gameService =
        std::make_shared<platform::sdk::AndroidGameService>("MainMenuTestService");
    std::shared_ptr<server::AndroidAuthenticationSystem> auth;
    // Plain pointers to objects in the scene. SetUp() fills them and nothing here deletes them.
    ui::FireMainMenu* menu = nullptr;
    platform::ui::Image* icon = nullptr;
    platform::ui::CanvasGroup* fire = nullptr;
    ui::TimedBonusWidget* speed = nullptr;
    ui::TimedBonusWidget* deposit = nullptr;
};

TEST_F(MainMenu, EachFeatureButtonSendsItsOwnEventAndTheGameServiceButtonNone)
{
    // Progress is 0 here, so the earned tech alone brings up the two hidden buttons, and it takes
    // a tick to do so.
    currencies->tech->AddAmount(1.0, "TEST", "TEST", "");
    Start();
    Step(0.016f);
    ASSERT_TRUE(Shown(menu->_labButton.get())) << "earned tech shows the lab and prestige buttons";
    const std::vector<std::pair<ui::ButtonBase*, std::string>> table = {
        {menu->_mainStationButton.get(), "FIRE_STATION_BUTTON_CLICKED"},
        {menu->_shopButton.get(), "SHOP_BUTTON_CLICKED"},
        {menu->_labButton.get(), "LAB_BUTTON_CLICKED"},
        {menu->_workshopButton.get(), "WORKSHOP_BUTTON_CLICKED"},
        {menu->_cardsButton.get(), "CARDS_BUTTON_CLICKED"},
        {menu->_prestigeButton.get(), "PRESTIGE_BUTTON_CLICKED"},
        {menu->_questsButton.get(), "QUESTS_BUTTON_CLICKED"},
        {menu->_settingsButton.get(), "SETTINGS_BUTTON_CLICKED"},
        {menu->_mapButton.get(), "MAP_BUTTON_CLICKED"},
    };
    for (const auto& [button, event] : table) {
        // Cleared before each click, so the exact comparison also catches a button that sends two
        // events.
        face.flow.events.clear();
        button->onClick.Invoke();
        EXPECT_EQ(face.flow.events, std::vector<std::string>{event}) << button->gameObject()->name();
    }
    face.flow.events.clear();
    gameService->HoldAchievementsScreen(true);
    menu->_gameServiceButton->onClick.Invoke();
    EXPECT_TRUE(face.flow.events.empty());
}

// Either half of the requirement or any tech ever earned brings up both buttons. With 100 required
// the border is 50 and belongs to the shown side: 49 hides, 50 shows.
TEST_F(MainMenu, PrestigeAndLabFollowTheProgressOrTheEarnedTech)
{
    struct Case {
        double progress;
        double techLifetime;
        bool shown;
    };
    for (const Case& c : {Case{49.0, 0.0, false}, Case{50.0, 0.0, true}, Case{0.0, 1.0, true}}) {
        prestige->progress = c.progress;
        // A new controller starts with no tech earned, so one case cannot leak into the next.
        currencies->tech = std::make_shared<game::currencies::TechCurrencyController>();
        if (c.techLifetime > 0.0) currencies->tech->AddAmount(c.techLifetime, "TEST", "TEST", "");
        // An earlier case may have left the buttons on, and the check before initialisation needs
        // them off.
        menu->_labButton->gameObject()->SetActive(false);
        menu->_prestigeButton->gameObject()->SetActive(false);
        // In the second and third cases the rule already holds, so buttons that stay hidden show
        // that Tick stops early when the menu is not initialised.
        Step(0.016f);
        EXPECT_FALSE(Shown(menu->_prestigeButton.get())) << "a tick before initialisation does nothing";
        if (!menu->IsInitialized()) Start();
        Step(0.016f);
        EXPECT_EQ(Shown(menu->_prestigeButton.get()), c.shown) << c.progress << " " << c.techLifetime;
        EXPECT_EQ(Shown(menu->_labButton.get()), c.shown) << c.progress << " " << c.techLifetime;
        // Takes the menu back to its uninitialised state, which the first half of the next pass
        // relies on.
        menu->Dispose();
    }
}

TEST_F(MainMenu, TheLabIsLeftAloneWhilePrestigeIsAlreadyRight)
{
    // 80 is above half of the 100 required, so the prestige button belongs on screen.
    prestige->progress = 80.0;
    Start();
    Step(0.016f);
    ASSERT_TRUE(Shown(menu->_prestigeButton.get()));
    // Only the lab is switched off. The prestige button already matches the rule, so the tick has
    // nothing to change and does not touch the lab either.
    menu->_labButton->gameObject()->SetActive(false);
    Step(0.016f);
    EXPECT_FALSE(Shown(menu->_labButton.get()));
    const int lookups = prestige->thresholdLookups;
    for (int i = 0; i < 10; ++i) Step(0.016f);
    EXPECT_EQ(prestige->thresholdLookups, lookups) << "the requirement is asked once per prestige level";
    // The remembered requirement belongs to level 0, so the new level costs exactly one more
    // lookup.
    prestige->level = 1;
    Step(0.016f);
    EXPECT_EQ(prestige->thresholdLookups, lookups + 1);
}

// The check keeps the button it found until an object is deleted: a button swapped in, a button
// destroyed, and a new one after it must each be the one the next frame reads.
TEST_F(MainMenu, ThePrestigeRuleFollowsTheButtonItIsGiven)
{
    prestige->progress = 80.0;
    Start();
    Step(0.016f);
    ASSERT_TRUE(Shown(menu->_prestigeButton.get()));

    ui::ButtonBase* swapped = Button("SwappedPrestigeButton", menu->transform());
    // Hidden on purpose, along with the lab below: if the menu still read the old button, which is
    // on, it would find nothing to change and both would stay off.
    swapped->gameObject()->SetActive(false);
    menu->_prestigeButton = swapped;
    menu->_labButton->gameObject()->SetActive(false);
    Step(0.016f);
    EXPECT_TRUE(Shown(swapped)) << "a button swapped in without a deletion";
    EXPECT_TRUE(Shown(menu->_labButton.get())) << "the lab follows the button it goes with";

    platform::engine::Destroy(swapped->gameObject());
    // Progress is still 80 and the rule still wants a visible button, so an empty reference has to
    // be skipped and not followed.
    Step(0.016f);
    Step(0.016f);
    EXPECT_EQ(menu->_prestigeButton.get(), nullptr) << "the destroyed button reads empty, and the check skips it";

    ui::ButtonBase* fresh = Button("FreshPrestigeButton", menu->transform());
    fresh->gameObject()->SetActive(false);
    menu->_prestigeButton = fresh;
    // Set to 0 before the first frame with the new button, so its hidden state is seen to be kept
    // before the rule turns it on.
    prestige->progress = 0.0;
    Step(0.016f);
    EXPECT_FALSE(Shown(fresh)) << "no progress and no tech: stays hidden";
    prestige->progress = 80.0;
    Step(0.016f);
    EXPECT_TRUE(Shown(fresh)) << "the new button after a deletion";
}

TEST_F(MainMenu, TwoFiresPlayTheAlarmTwiceWithTwoFades)
{
    Start();
    auto& tweens = platform::tween::TweenManager::Current();
    // Other animations may be running already, so the checks compare with this number and not with
    // 0.
    const std::size_t before = tweens.ActiveCount();
    menu->ShowFireStartedFeedback();
    // Six frames make 0.1 s, which is early enough for the first fade to be still running when the
    // second starts.
    for (int i = 0; i < 6; ++i) Step(1.0f / 60.0f);
    EXPECT_GT(fire->alpha, 0.0f);
    menu->ShowFireStartedFeedback();
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"fire_started_alarm", "fire_started_alarm"}));
    EXPECT_EQ(tweens.ActiveCount(), before + 2) << "a second fade while the first runs";
    // 30 frames of 0.02 s are 0.6 s, enough for both fades to end, leaving the warning invisible
    // and no animation behind.
    for (int i = 0; i < 30; ++i) Step(0.02f);
    EXPECT_EQ(fire->alpha, 0.0f);
    EXPECT_EQ(tweens.ActiveCount(), before);
}

TEST_F(MainMenu, TimedBonusesShowOnTheirWidgetAndHideWhenTheyEnd)
{
    Start();
    EXPECT_FALSE(speed->IsVisible());
    EXPECT_FALSE(deposit->IsVisible());
    // 3725 s is 1 hour, 2 minutes and 5 seconds. The expected text comes from the shared
    // formatter, so the check is about the units chosen and not about exact wording.
    meta::TimedBonusController speedX2(meta::eTimedBonus::SpeedX2, {}, 3725.0f);
    menu->TimedBonusWidgets()->Show(speedX2);
    EXPECT_TRUE(speed->IsVisible());
    EXPECT_FALSE(deposit->IsVisible());
    EXPECT_EQ(speed->_timeLeft->text, kernel::ExtensionsUtil::ToShortReadableTime(3725.0f, -1, kernel::TIME_UNIT::SECOND,
                                                                                  kernel::TIME_UNIT::DAY));
    // A value cast from 7 matches neither widget, so the call must leave both as they are.
    meta::TimedBonusController other(static_cast<meta::eTimedBonus>(7), {}, 10.0f);
    menu->TimedBonusWidgets()->Show(other);
    EXPECT_FALSE(deposit->IsVisible()) << "an unknown kind shows nothing";

    // Nothing is left of this bonus, yet Show() does not look at the time; the next tick does and
    // hides the widget.
    meta::TimedBonusController ended(meta::eTimedBonus::InfiniteDeposit, {}, 0.0f);
    menu->TimedBonusWidgets()->Show(ended);
    EXPECT_TRUE(deposit->IsVisible()) << "a bonus already at 0 is shown once";
    Step(0.016f);
    EXPECT_FALSE(deposit->IsVisible());

    meta::TimedBonusController second(meta::eTimedBonus::SpeedX2, {}, 5.0f);
    menu->TimedBonusWidgets()->Show(second);
    // Compares addresses: the widget refers to the controller it was given and does not keep a
    // copy.
    EXPECT_EQ(speed->Bonus(), &second) << "a second bonus replaces the first";
}

TEST_F(MainMenu, AWidgetWhoseBonusTheServiceDroppedHidesWithoutReadingIt)
{
    // Owns a single bonus and returns it for any kind asked, so emptying the pointer is the same
    // as the service dropping its bonus.
    class OneBonus final : public meta::ITimedBonusService {
    public:
        std::unique_ptr<meta::TimedBonusController> bonus;
        void Initialize() override {}
        void Tick(float) override {}
        void Dispose() override {}
        void CreateTimedBonus(meta::eTimedBonus, float, const std::map<std::string, std::string>*) override {}
        void CancelTimedBonus(meta::eTimedBonus) override {}
        bool IsTimedBonusActive(meta::eTimedBonus) const override { return bonus != nullptr; }
        meta::TimedBonusController* GetTimedBonus(meta::eTimedBonus) override { return bonus.get(); }
    };
    auto service = std::make_shared<OneBonus>();
    menu->TimedBonusWidgets()->SetService(service);
    Start();
    service->bonus = std::make_unique<meta::TimedBonusController>(meta::eTimedBonus::SpeedX2,
                                                                   std::map<std::string, std::string>{}, 2.0f);
    menu->TimedBonusWidgets()->Show(*service->bonus);
    // Deletes the controller while the widget still shows it. The widget must ask the service
    // before it reads its own pointer, or the next tick would use freed memory. With 2 s left,
    // running out of time cannot be what hides it.
    service->bonus.reset();
    Step(0.016f);
    EXPECT_FALSE(speed->IsVisible());
}

TEST_F(MainMenu, TheGameServiceOpensAchievementsOrSignsInFirst)
{
    Start();
    // Keeps the achievements screen open until the test closes it, so the moment of closing can be
    // checked on its own.
    gameService->HoldAchievementsScreen(true);
    gameService->SetOutcome(platform::sdk::AndroidGameService::Outcome::Failure);
    menu->_gameServiceButton->onClick.Invoke();
    EXPECT_FALSE(gameService->IsAchievementsScreenOpen());
    EXPECT_EQ(icon->materialName, "scene_material") << "a failed sign-in changes nothing";

    gameService->SetOutcome(platform::sdk::AndroidGameService::Outcome::Success);
    // One click does both steps: it signs in, sets the icon, and then opens the achievements.
    menu->_gameServiceButton->onClick.Invoke();
    EXPECT_TRUE(auth->IsAuthenticated());
    EXPECT_EQ(icon->materialName, "game_service_connected");
    ASSERT_TRUE(gameService->IsAchievementsScreenOpen());
    // Set to false by hand after the sign-in, so a true value after closing can only have been
    // written by the closing.
    server::AuthenticationPreferences::Set(server::AuthenticationPreferences::HasBeenAuthenticated, false);
    gameService->CloseAchievementsScreen();
    EXPECT_TRUE(server::AuthenticationPreferences::Get(server::AuthenticationPreferences::HasBeenAuthenticated));

    // Signed out behind the screen's back: closing writes the state as it is then and shows it.
    menu->_gameServiceButton->onClick.Invoke();
    ASSERT_TRUE(gameService->IsAchievementsScreenOpen()) << "signed in: the achievements at once";
    // The stored flag and the icon still say signed in at this point; both are put right when the
    // screen closes.
    gameService->SignOut();
    gameService->CloseAchievementsScreen();
    EXPECT_FALSE(server::AuthenticationPreferences::Get(server::AuthenticationPreferences::HasBeenAuthenticated));
    EXPECT_EQ(icon->materialName, "game_service_disconnected");
}

TEST_F(MainMenu, TheRecommendedQuestIsHiddenAtRefreshAndAtEveryShow)
{
    auto* notice = GameObject::Create("QuestCompletedButton", menu->transform())->AddComponent<ui::QuestCompletedWidget>();
    auto* recommended = GameObject::Create("RecommendedQuest", menu->transform())->AddComponent<ui::RecommendedQuestWidget>();
    menu->_questCompletedWidget = notice;
    menu->_recommendedQuestWidget = recommended;
    // The menu is initialised but not shown, so the Refresh() below runs on a hidden screen.
    menu->Initialize();
    const int recomputed = menu->AlertRecomputations();
    menu->Refresh();
    EXPECT_EQ(menu->AlertRecomputations(), recomputed + 1) << "the badges refresh while hidden too";
    EXPECT_FALSE(recommended->IsVisible());
    // Made visible again by hand, so that its hiding after ShowInstantly() cannot be left over
    // from the refresh.
    recommended->Show();
    menu->ShowInstantly();
    EXPECT_FALSE(recommended->IsVisible()) << "hidden at every show";
}

// A quest system whose active group holds one quest the server marked completed.
struct CompletedQuest {
    std::shared_ptr<server::gamedata::GameStaticModel> statics = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::GameDynamicModel> dynamics = std::make_shared<server::gamedata::GameDynamicModel>();
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create(nullptr, "quests");
    std::shared_ptr<meta::FireQuestSystem> system = std::make_shared<meta::FireQuestSystem>();

    CompletedQuest()
    {
        auto definition = std::make_shared<server::gamedata::QuestStaticModel>();
        definition->id = "Q";
        // Completion is taken from the server's record, so marking the record completed below is
        // enough and no progress has to be played.
        definition->resolved_at_server = true;
        statics->SetQuest("Q", definition);
        // The record has its own id and points to the definition through template_id. The group
        // lists record ids, so it holds "rec_Q" and not "Q".
        auto record = std::make_shared<server::gamedata::QuestDynamicModel>();
        record->id = "rec_Q";
        record->template_id = "Q";
        record->set_is_completed(true);
        dynamics->SetQuest("rec_Q", record);
        auto group = std::make_shared<server::gamedata::QuestGroupDynamicModel>();
        group->id = "G";
        group->quests = {"rec_Q"};
        dynamics->SetQuestsGroup("G", group);
        auto& c = *container;
        // The models are bound under their interfaces, and the test data was put into them
        // beforehand.
        c.Bind<server::gamedata::IGameStaticModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameStaticModel>(statics));
        c.Bind<server::gamedata::IGameDynamicModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameDynamicModel>(dynamics));
        c.Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(
            std::static_pointer_cast<meta::statistics::Primary::IStatisticsSystem>(
                std::make_shared<meta::statistics::Primary::StatisticsSystem>()));
        meta::QuestsInstaller module(false);
        c.Install(module);
        c.Bind<meta::IQuestPersistentService>().To<meta::FireQuestPersistentService>().AsSingle();
        // Comes after the last binding and before the first Resolve().
        c.Build();
        system->ActiveQuestGroup = c.Resolve<meta::QuestGroupController>();
        // Looks up group "G" in the dynamic model, so the group and its quest must already be
        // there.
        system->ActiveQuestGroup->Initialize("G");
    }
    ~CompletedQuest() { container->Dispose(); }
};

TEST_F(MainMenu, ACompletedQuestIsAnnouncedOnlyWhileTheScreenShows)
{
    CompletedQuest quests;
    ASSERT_TRUE(quests.system->IsAnyQuestCompleted());
    // Repeats the fixture's injection with a quest system in place of the null, before the menu is
    // initialised.
    menu->InjectMainMenu(auth, quests.system, currencies, prestige);
    auto* object = GameObject::Create("QuestCompletedButton", menu->transform());
    object->AddComponent<platform::ui::CanvasGroup>();
    auto* notice = object->AddComponent<ui::QuestCompletedWidget>();
    notice->_canvasGroup = object->GetComponent<platform::ui::CanvasGroup>();
    menu->_questCompletedWidget = notice;
    menu->Initialize();
    menu->HideInstantly();
    notice->gameObject()->SetActive(false);
    ASSERT_TRUE(notice->Announced().empty());
    // The refresh has to raise this by one even while hidden; that proves it ran, so the empty
    // list of announcements means the notice was held back.
    const int recomputed = menu->AlertRecomputations();
    menu->Refresh();
    EXPECT_EQ(menu->AlertRecomputations(), recomputed + 1) << "the badges refresh while hidden";
    EXPECT_TRUE(notice->Announced().empty()) << "no notice while hidden";
    menu->ShowInstantly();
    menu->Refresh();
    // The notice goes by the record's id, "rec_Q", not by the definition's.
    EXPECT_EQ(notice->Announced(), std::vector<std::string>{"rec_Q"});
    // The quest data dies at the end of this test, before TearDown(). The menu is disposed and
    // given a null quest system while that data still exists.
    menu->Dispose();
    menu->InjectMainMenu(auth, nullptr, currencies, prestige);
}

TEST_F(MainMenu, TheStationNumberChangesWithAPunchThatNeverStacks)
{
    auto* widget = menu->_mainStationButton->gameObject()->AddComponent<ui::FirestationButtonWidget>();
    auto* stationIcon = GameObject::Create("Icon", widget->transform())->AddComponent<platform::ui::RectTransform>();
    widget->_icon = stationIcon;
    widget->_text = gameuitest::MiniInterface::Label("Label", widget->transform());
    // Has to be set before Initialize(), which takes the starting station number from the label.
    widget->_text->text = "1";
    widget->Initialize();
    EXPECT_EQ(widget->LastStation(), 1) << "the scene's label already reads the first district";
    widget->Refresh();
    EXPECT_EQ(widget->_text->text, "1") << "without stations nothing changes";

    auto& tweens = platform::tween::TweenManager::Current();
    auto* transform = stationIcon->transform();
    widget->ChangeToStation(2);
    EXPECT_EQ(widget->_text->text, "2");
    // The animation is registered under the icon's transform, and the same address finds it again
    // here.
    EXPECT_TRUE(tweens.IsTweening(static_cast<const void*>(transform)));
    // Three frames are 0.05 s, in the middle of the 0.2 s punch. The limit of 1.1 has a small
    // tolerance for float rounding.
    for (int i = 0; i < 3; ++i) Step(1.0f / 60.0f);
    EXPECT_NE(transform->localScale().x, 1.0f) << "punched";
    EXPECT_LE(transform->localScale().x, 1.1f + 1e-4f);
    // The running punch is brought to its end first, which puts the scale back to exactly 1. If
    // the new one started from the enlarged scale, repeated changes could leave the icon too big.
    widget->ChangeToStation(3);
    EXPECT_EQ(transform->localScale().x, 1.0f) << "the running punch is completed before the next";
    EXPECT_EQ(widget->LastStation(), 3);
    // 13 frames are about 0.217 s, just past the 0.2 s length; 12 would land right on the end and
    // hang on rounding.
    for (int i = 0; i < 13; ++i) Step(1.0f / 60.0f);
    EXPECT_FALSE(tweens.IsTweening(static_cast<const void*>(transform))) << "0.2 s";
    EXPECT_FLOAT_EQ(transform->localScale().x, 1.0f);
}

} // namespace
