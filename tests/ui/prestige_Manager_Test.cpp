/*
 * Tests the manager info widget without a scene: the fixture binds fakes for managers, money and
 * offline time into a container, and Make builds the widget's object tree by hand, injects it,
 * then initialises and refreshes it. Line folds what the widget shows into one string, so a whole
 * state is compared at once. The test and the container share the fakes by pointer, so a test
 * changes a fake first and then either makes a widget or refreshes the one it has.
 */
#include "tests/game/eco_Fixture.h"
#include "tests/ui/framework_Support.h"
#include "tests/ui/game_Support.h"
#include "tests/ui/prestige_Support.h"

#include "platform/di/Container.h"
#include "ui/prestige/ManagerInfoWidget.h"

#include <gtest/gtest.h>

namespace {

using platform::engine::GameObject;
using platform::engine::Handle;

// GoogleTest builds a new fixture for each test, so hires and the offline limit set in one test do
// not reach the next.
class ManagerWidget : public frameworktest::FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        face = std::make_unique<gameuitest::MiniInterface>();
        managers->Add("MANAGER_PROFITS_01", "Profits", 0.5f);
        managers->Add("MANAGER_OFFLINE_01", "Offline", 2.0f);
        managers->Add("MANAGER_ODD_01", "Odd", 1.0f);
        currencies->money = std::make_shared<eco_test::WalletMoney>(std::make_shared<gen_test::FakeCurrency>());
        container->Bind<ui::FireUISystem>().FromInstance(face->system);
        // Both manager interfaces resolve to the same fake, so the hired list and the added models
        // stay in step whichever one is asked.
        container->Bind<game::managers::IManagerService>().FromInstance(
            std::static_pointer_cast<game::managers::IManagerService>(managers));
        container->Bind<game::managers::IManagerStaticModelsService>().FromInstance(
            std::static_pointer_cast<game::managers::IManagerStaticModelsService>(managers));
        container->Bind<game::currencies::ICurrenciesService>().FromInstance(
            std::static_pointer_cast<game::currencies::ICurrenciesService>(currencies));
        container->Bind<game::IAwayTimeService>().FromInstance(std::static_pointer_cast<game::IAwayTimeService>(away));
    }
    void TearDown() override
    {
        // The interface is released before the base fixture tears down, the reverse of the order
        // in SetUp.
        face.reset();
        FrameworkFixture::TearDown();
    }

    // The widget as the scenes lay it out.
    ui::ManagerInfoWidget* Make(const std::string& managerId)
    {
        auto* root = GameObject::Create("ManagerWidget");
        auto* widget = root->AddComponent<ui::ManagerInfoWidget>();
        widget->_managerId = managerId;
        auto* multiplierObject = GameObject::Create("Multiplier", root->transform());
        auto* multiplier = multiplierObject->AddComponent<ui::ManagerMultiplierWidget>();
        multiplier->_currentMultiplier = Handle<platform::ui::Text>::From(
            GameObject::Create("Current", multiplierObject->transform())->AddComponent<platform::ui::Text>());
        multiplier->_arrowIcon = Handle<GameObject>::From(GameObject::Create("Arrow", multiplierObject->transform()));
        multiplier->_nextMutliplier = Handle<platform::ui::Text>::From(
            GameObject::Create("Next", multiplierObject->transform())->AddComponent<platform::ui::Text>());
        widget->_managerMultiplierWidget = Handle<ui::ManagerMultiplierWidget>::From(multiplier);
        widget->_shopButton = Handle<ui::ButtonBase>::From(gameuitest::MiniInterface::Button("ShopButton", root->transform()));
        widget->_unlockedIcon = Handle<GameObject>::From(GameObject::Create("UnlockedIcon", root->transform()));
        // Injection waits until the children are attached and the handles set, and it needs the
        // bindings from SetUp. Initialize and Refresh follow, so a test receives a widget that has
        // already been refreshed once.
        container->InjectGameObject(*root);
        widget->Initialize();
        widget->Refresh();
        return widget;
    }
    static bool Active(GameObject* object) { return object && object->activeSelf(); }
    // Reads as current, arrow, next, then the optional words. A hidden current label becomes "-"
    // and a hidden arrow " | ", while the next label's text is taken whether it is active or not:
    // a hired profits manager gives "- | x1 owned".
    static std::string Line(ui::ManagerInfoWidget* widget)
    {
        auto* m = widget->_managerMultiplierWidget.get();
        std::string line = Active(m->_currentMultiplier->gameObject()) ? m->_currentMultiplier->text : "-";
        line += Active(m->_arrowIcon.get()) ? " > " : " | ";
        line += m->_nextMutliplier->text;
        line += Active(widget->_shopButton->gameObject()) ? " shop" : "";
        line += Active(widget->_unlockedIcon.get()) ? " owned" : "";
        return line;
    }

    std::unique_ptr<gameuitest::MiniInterface> face;
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<prestigetest::FakeManagers> managers = std::make_shared<prestigetest::FakeManagers>();
    std::shared_ptr<eco_test::Currencies> currencies = std::make_shared<eco_test::Currencies>();
    std::shared_ptr<prestigetest::FakeAwayTime> away = std::make_shared<prestigetest::FakeAwayTime>();
};

TEST_F(ManagerWidget, ShowsWhatEachTypeGivesNowAndOnceHired)
{
    struct Case {
        const char* id;
        bool hired;
        const char* line;
    };
    // The money multiplier stands at 1 here: value 0.5 makes the next one x1.5.
    const Case cases[] = {
        {"MANAGER_PROFITS_01", false, "x1 > x1.5 shop"},
        {"MANAGER_PROFITS_01", true, "- | x1 owned"},
        {"MANAGER_OFFLINE_01", false, "2h > 4h shop"},
        {"MANAGER_OFFLINE_01", true, "- | 2h owned"},
        // A type the widget does not know leaves the labels as the scene has them.
        {"MANAGER_ODD_01", false, " >  shop"},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so the previous hire is cleared first. The list must be
        // right before Make, which already refreshes the widget.
        managers->hired.clear();
        if (c.hired) managers->hired.push_back(c.id);
        auto* widget = Make(c.id);
        EXPECT_EQ(Line(widget), c.line) << c.id << (c.hired ? " hired" : "");
        EXPECT_EQ(widget->IsOwned(), c.hired);
    }
}

TEST_F(ManagerWidget, TheOfflineLimitReadsInAtMostTwoUnitsUpToHours)
{
    // The limit is in seconds: 375 is 6m 15s. The manager's value of 2 adds two hours, which makes
    // 7575 s or 2h 6m 15s, and the third unit is dropped.
    away->limit = 375;
    auto* widget = Make("MANAGER_OFFLINE_01");
    EXPECT_EQ(Line(widget), "6m 15s > 2h 6m shop");
    // Thirty days stay in hours, 720h, because nothing larger than the hour is used; two more
    // hours give 722h.
    away->limit = 30 * 24 * 3600;
    widget->Refresh();
    EXPECT_EQ(Line(widget), "720h > 722h shop");
}

TEST_F(ManagerWidget, AnUnknownManagerIsOneErrorAndTheShopStaysOnOffer)
{
    auto* widget = Make("MANAGER_NONE");
    // Make runs both Initialize and Refresh, so a count of one also shows that the two do not each
    // report the missing manager.
    EXPECT_EQ(log->Count(platform::engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains(platform::engine::LogLevel::Error, "#UI# Manager MANAGER_NONE not found for ManagerWidget"))
        << log->Texts(platform::engine::LogLevel::Error).front();
    EXPECT_TRUE(Active(widget->_shopButton->gameObject()));
    EXPECT_FALSE(Active(widget->_unlockedIcon.get()));
    widget->Refresh();
    EXPECT_EQ(log->Count(platform::engine::LogLevel::Error), 1u) << "a refresh says nothing more";
}

TEST_F(ManagerWidget, TheShopButtonOpensTheShopThroughTheFlow)
{
    auto* widget = Make("MANAGER_PROFITS_01");
    widget->_shopButton->onClick.Invoke();
    EXPECT_EQ(face->flow.events, std::vector<std::string>{"SHOP_BUTTON_CLICKED"});
    // The first click left one event. The second comes after unsubscribing and must leave the
    // count at one.
    widget->UnSubscribeToEvents();
    widget->_shopButton->onClick.Invoke();
    EXPECT_EQ(face->flow.events.size(), 1u);
}

} // namespace
