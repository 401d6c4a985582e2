/*
 * Drives game menus through a small interface root and checks their fades, the header's canvas
 * order, close events, controller hooks and the money count. The fixture hangs a header with its
 * own canvas under the UI system, while NewGameMenu and ControllerOf supply menus and the
 * controllers bound to them. A show or hide is requested first and then carried through by Frames,
 * since the transition runs over later frames. Checks placed before a Frames call cover the
 * immediate effect, and checks after it cover the settled state.
 */
#include "meta/formats/Formats.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/ui/framework_Support.h"
#include "tests/ui/game_Support.h"
#include "ui/FireHeader.h"
#include "ui/FireUISystem.h"
#include "ui/settings/SettingsMenu.h"
#include "ui/settings/SettingsMenuController.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopMenuController.h"
#include "ui/framework/ButtonBase.h"
#include "ui/framework/FilteredInputModule.h"
#include "ui/framework/UISystem.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using gameuitest::RecordingFlow;

// Counts its show and hide hooks, which the stack runs after its own steps.
class CountingShopController final : public ui::ShopMenuController {
public:
    int postShows = 0;
    int postHides = 0;

protected:
    // Neither hook calls a base version, so counting is all they do in a test.
    void PostShow() override { ++postShows; }
    void PostHide() override { ++postHides; }
};

// The game's interface root with its top bar, and game menus on their own objects.
class FireMenuTest : public frameworktest::FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        face = std::make_unique<gameuitest::MiniInterface>();
        uiSystem = face->system;
        auto* bar = platform::engine::GameObject::Create("Header", uiSystem->transform());
        auto* canvas = bar->AddComponent<platform::ui::Canvas>();
        canvas->sortingOrder = ui::FireHeader::DEFAULT_ORDER_IN_LAYER;
        header = bar->AddComponent<ui::FireHeader>();
        header->_canvas = canvas;
        uiSystem->_header = header;
    }
    void TearDown() override
    {
        // The interface goes before the base fixture is torn down, the reverse of SetUp. uiSystem
        // shares ownership of the system, so releasing face alone does not end that object.
        face.reset();
        FrameworkFixture::TearDown();
    }

    // Pass showHeader as true for a menu that the bar should rise above; the flag is set before
    // the menu is first shown.
    template <class M>
    M* NewGameMenu(const std::string& name, bool showHeader)
    {
        M* menu = face->Menu<M>(name);
        menu->_showHeader = showHeader;
        return menu;
    }
    // Control fills the empty pointer passed to it, so C picks the controller class. That is how
    // CountingShopController can stand in for the plain shop controller.
    template <class C, class M>
    std::shared_ptr<C> ControllerOf(M* menu)
    {
        std::shared_ptr<C> controller;
        face->Control(controller, menu);
        return controller;
    }
    int HeaderOrder() const { return header->SortingOrder(); }

    std::unique_ptr<gameuitest::MiniInterface> face;
    std::shared_ptr<ui::FireUISystem> uiSystem;
    ui::FireHeader* header = nullptr;
    RecordingFlow& flow() { return face->flow; }
    ui::UISystem* stackOf() { return uiSystem.get(); }
};

TEST_F(FireMenuTest, APlainMenuFadesInFromNothingOverAFifthOfASecondAndBackOut)
{
    auto* menu = NewGameMenu<ui::SettingsMenu>("SettingsMenu", true);
    auto controller = ControllerOf<ui::SettingsMenuController>(menu);
    auto* group = menu->GetComponent<platform::ui::CanvasGroup>();

    controller->ShowMenu();
    Frames(1, 0.1f); // the sequence starts on the first frame
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "a plain fade starts from nothing";
    // The expected value matches a quadratic ease-out at half time: 1 - (1 - 0.5)^2 = 0.75.
    Frames(1, 0.1f);
    // Half way through the fade's time; the toolkit's fade eases out, so it is past half way in alpha.
    EXPECT_NEAR(group->alpha, 0.75f, 0.01f);
    EXPECT_TRUE(menu->IsTransitioning());
    // The first frame counts as time zero, so four frames of 0.1 s reach 0.3 s, past the 0.2 s
    // fade, and alpha rests at 1.
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(controller->IsVisible());

    controller->HideMenu();
    // One frame starts the fade and one brings it half way, so alpha has already lost 0.75 and
    // stands at 0.25.
    Frames(2, 0.1f);
    EXPECT_NEAR(group->alpha, 0.25f, 0.01f);
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(controller->IsVisible());
    EXPECT_FALSE(menu->gameObject()->activeSelf());
}

TEST_F(FireMenuTest, AnInterruptedFadeIsEndedSoTheNewOneRunsAlone)
{
    auto* menu = NewGameMenu<ui::SettingsMenu>("SettingsMenu", false);
    menu->Initialize();
    auto* group = menu->GetComponent<platform::ui::CanvasGroup>();
    menu->Show();
    Frames(2, 0.1f);
    ASSERT_NEAR(group->alpha, 0.75f, 0.01f);
    // This cuts the fade off at about 0.75, leaving a half-finished alpha that the next Show must
    // not pick up.
    menu->HideInstantly();

    menu->Show();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the old fade's end does not leak into the new start";
    // A surviving first fade would have passed its end by now and pulled alpha towards 1 instead
    // of 0.75.
    Frames(2, 0.1f);
    EXPECT_NEAR(group->alpha, 0.75f, 0.01f) << "only the new fade drives the group";
}

TEST_F(FireMenuTest, TheBarSitsAboveEachMenuThatWantsItAndReturnsTo99AfterAHide)
{
    auto* below = NewGameMenu<ui::SettingsMenu>("SettingsMenu", true);
    auto* above = NewGameMenu<ui::ShopMenu>("ShopMenu", true);
    auto lower = ControllerOf<ui::SettingsMenuController>(below);
    auto upper = ControllerOf<ui::ShopMenuController>(above);

    lower->ShowMenu();
    Frames(6);
    EXPECT_EQ(below->SortingOrder(), 100);
    EXPECT_EQ(HeaderOrder(), 101);
    // The second menu takes order 101, the bar's previous place, so the bar has to move up to 102.
    upper->ShowMenu();
    Frames(6);
    EXPECT_EQ(above->SortingOrder(), 101);
    EXPECT_EQ(HeaderOrder(), 102);

    int orderWhenHidden = 0;
    // The bar's drop to 99 is brief, as the menu below raises it to 101 again, so it has to be
    // read from inside the hide. Starting from 0 means that a handler that never ran would fail
    // the check.
    above->onHide.Add([&](ui::Menu&) { orderWhenHidden = HeaderOrder(); });
    upper->HideMenu();
    Frames(6);
    EXPECT_EQ(orderWhenHidden, 99) << "the hide puts the bar back even over a menu that wants it";
    EXPECT_EQ(HeaderOrder(), 101) << "the menu below raises it again when it regains focus";
    EXPECT_TRUE(below->HasFocus());
}

TEST_F(FireMenuTest, TheCloseButtonOnlySendsItsEventToTheFlow)
{
    auto* menu = NewGameMenu<ui::ShopMenu>("ShopMenu", true);
    auto* close = Make<ui::ButtonBase>("CloseButton", menu->transform());
    menu->closeButton = close;
    auto controller = ControllerOf<ui::ShopMenuController>(menu);
    controller->ShowMenu();
    Frames(6);

    close->onClick.Invoke();
    // The replacement event stays in force until it is reset, and the three clicks must arrive in
    // this order.
    menu->SetCloseFSMEvent("BACK_TO_WELCOME_MENU");
    close->onClick.Invoke();
    menu->ResetCloseFSMEvent();
    close->onClick.Invoke();
    Frames(6);

    EXPECT_EQ(flow().events,
              (std::vector<std::string>{"CLOSE_BUTTON_CLICKED", "BACK_TO_WELCOME_MENU", "CLOSE_BUTTON_CLICKED"}));
    EXPECT_TRUE(controller->IsVisible()) << "the flow decides what closes";
    EXPECT_EQ(stackOf()->TopMostMenu(), menu);
}

TEST_F(FireMenuTest, TheControllersHooksRunAfterTheStackAlsoWhenItRefused)
{
    auto* menu = NewGameMenu<ui::ShopMenu>("ShopMenu", true);
    auto controller = ControllerOf<CountingShopController>(menu);

    controller->ShowMenu();
    EXPECT_TRUE(controller->IsSubscribedToEvents()) << "subscribed at the call";
    EXPECT_EQ(controller->postShows, 0) << "nothing runs inside the call";
    Frames(6);
    EXPECT_EQ(controller->postShows, 1);
    // The menu is already stacked, so this request is refused: the count goes from 1 to 2 while
    // the stack keeps one entry.
    controller->ShowMenu();
    Frames(2);
    EXPECT_EQ(controller->postShows, 2) << "a refused show still ends in PostShow";
    EXPECT_EQ(stackOf()->MenusStack().size(), 1u);

    controller->HideMenu();
    EXPECT_FALSE(controller->IsSubscribedToEvents());
    Frames(6);
    // Nothing is left to hide, yet PostHide still runs a second time.
    controller->HideMenu();
    Frames(2);
    EXPECT_EQ(controller->postHides, 2);
}

TEST_F(FireMenuTest, TheMoneyPerSecondCountRestartsFromTheValueItShows)
{
    auto* label = gameuitest::MiniInterface::Label("MoneyPerSecond", header->transform());
    header->_moneyPerSecondLabel = label;
    auto frame = [&] {
        Frames(1, 0.1f);
        header->Tick(0.1f);
    };
    header->ShowMoneyPerSecond(100.0);
    EXPECT_EQ(label->text, meta::Formats::ToNumberDeltaFormat(100.0)) << "the final figure at once";
    // Five ticks of 0.1 s cover half of the one-second count from 0 to 100, giving 50.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_NEAR(header->CurrentMoneyPerSecond(), 50.0, 0.01);
    EXPECT_EQ(label->text, meta::Formats::ToNumberDeltaFormat(header->CurrentMoneyPerSecond()));

    header->ShowMoneyPerSecond(200.0);
    // One tick covers a tenth of the way from 50 to 200: 50 + 150 * 0.1 = 65. A restart from the
    // old target of 100 would give 110.
    frame();
    EXPECT_NEAR(header->CurrentMoneyPerSecond(), 65.0, 0.01) << "from the 50 shown, over a new second";
    // The ticks now add up to 1.3 s, so the count must stop exactly on its target instead of
    // running past it.
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_DOUBLE_EQ(header->CurrentMoneyPerSecond(), 200.0);
    EXPECT_EQ(label->text, meta::Formats::ToNumberDeltaFormat(200.0));
}

} // namespace
