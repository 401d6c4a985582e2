#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/ui/framework_Support.h"
#include "tests/ui/game_Support.h"
#include "ui/FireHeader.h"
#include "ui/FireUISystem.h"
#include "ui/SettingsMenu.h"
#include "ui/SettingsMenuController.h"
#include "ui/ShopMenu.h"
#include "ui/ShopMenuController.h"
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
    void PostShow() override { ++postShows; }
    void PostHide() override { ++postHides; }
};

// A menu stack with the game's interface root over it, and game menus on their own objects.
class FireMenuTest : public frameworktest::FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        auto* root = platform::engine::GameObject::Create("UI");
        stack = root->AddComponent<ui::UISystem>();
        auto* moduleObject = platform::engine::GameObject::Create("EventSystem");
        module = std::shared_ptr<ui::FilteredInputModule>(moduleObject->AddComponent<ui::FilteredInputModule>(),
                                                          [](ui::FilteredInputModule*) {});
        stack->InjectDependencies(module);
        uiSystem->stack = stack;
        uiSystem->uiFlow = &flow;
    }

    template <class M>
    M* NewGameMenu(const std::string& name, bool showHeader)
    {
        auto* object = platform::engine::GameObject::Create(name);
        object->AddComponent<platform::ui::Canvas>();
        object->AddComponent<platform::ui::CanvasGroup>();
        auto* menu = object->AddComponent<M>();
        menu->_showHeader = showHeader;
        menu->InjectDependencies(uiSystem, nullptr);
        object->SetActive(false);
        return menu;
    }
    template <class C, class M>
    std::shared_ptr<C> ControllerOf(M* menu)
    {
        auto controller = std::make_shared<C>();
        controller->menu = platform::engine::Handle<M>::From(menu);
        controller->uiSystem = uiSystem;
        controller->Initialize();
        return controller;
    }
    int HeaderOrder() const { return uiSystem->Header()->sortingOrder; }

    RecordingFlow flow;
    std::shared_ptr<ui::FireUISystem> uiSystem = std::make_shared<ui::FireUISystem>();
    ui::UISystem* stack = nullptr;
    std::shared_ptr<ui::FilteredInputModule> module;
};

TEST_F(FireMenuTest, APlainMenuFadesInFromNothingOverAFifthOfASecondAndBackOut)
{
    auto* menu = NewGameMenu<ui::SettingsMenu>("SettingsMenu", true);
    auto controller = ControllerOf<ui::SettingsMenuController>(menu);
    auto* group = menu->GetComponent<platform::ui::CanvasGroup>();

    controller->ShowMenu();
    Frames(1, 0.1f); // the sequence starts on the first frame
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "a plain fade starts from nothing";
    Frames(1, 0.1f);
    // Half way through the fade's time; the toolkit's fade eases out, so it is past half way in alpha.
    EXPECT_NEAR(group->alpha, 0.75f, 0.01f);
    EXPECT_TRUE(menu->IsTransitioning());
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(controller->IsVisible());

    controller->HideMenu();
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
    menu->HideInstantly();

    menu->Show();
    EXPECT_FLOAT_EQ(group->alpha, 0.0f) << "the old fade's end does not leak into the new start";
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
    upper->ShowMenu();
    Frames(6);
    EXPECT_EQ(above->SortingOrder(), 101);
    EXPECT_EQ(HeaderOrder(), 102);

    int orderWhenHidden = 0;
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
    menu->SetCloseFSMEvent("BACK_TO_WELCOME_MENU");
    close->onClick.Invoke();
    menu->ResetCloseFSMEvent();
    close->onClick.Invoke();
    Frames(6);

    EXPECT_EQ(flow.events,
              (std::vector<std::string>{"CLOSE_BUTTON_CLICKED", "BACK_TO_WELCOME_MENU", "CLOSE_BUTTON_CLICKED"}));
    EXPECT_TRUE(controller->IsVisible()) << "the flow decides what closes";
    EXPECT_EQ(stack->TopMostMenu(), menu);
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
    controller->ShowMenu();
    Frames(2);
    EXPECT_EQ(controller->postShows, 2) << "a refused show still ends in PostShow";
    EXPECT_EQ(stack->MenusStack().size(), 1u);

    controller->HideMenu();
    EXPECT_FALSE(controller->IsSubscribedToEvents());
    Frames(6);
    controller->HideMenu();
    Frames(2);
    EXPECT_EQ(controller->postHides, 2);
}

} // namespace
