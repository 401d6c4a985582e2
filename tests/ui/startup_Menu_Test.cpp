/*
 * Drives menus, popups and UI animations frame by frame and checks their visibility, events,
 * logged text and final values. Show and Hide do their work over later frames, so a test calls
 * them, steps the application with Frames and then looks at the result; the number of frames
 * decides whether it sees the middle or the end of a transition. A menu with a transition of known
 * length serves the timing checks, while the loading screen, popups and animations are the real
 * classes. Objects are built in code, so labels, buttons and settings are assigned by hand before
 * they are needed.
 */
#include "platform/sdk/StorePageOpener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "tests/platform/ui_Support.h"
#include "tests/ui/startup_Support.h"
#include "ui/framework/ButtonBase.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/LoginErrorPopup.h"
#include "ui/framework/Menu.h"
#include "ui/framework/NewVersionPopup.h"
#include "ui/framework/UIAnimations.h"
#include "kernel/GameSettings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::engine::LogLevel;
using platform::tween::Sequence;
using startuptest::UiFixture;

// A menu whose show and hide take `seconds`, counting its hooks.
class TimedMenu : public ui::Menu {
public:
    // Four default frames of 0.05 s cover this, so Frames(1) lands inside a transition and
    // Frames(10), 0.5 s, well past its end.
    float seconds = 0.2f;
    // Filled in call order by the overrides below; a name is added again each time its hook runs.
    std::vector<std::string> hooks;
    float Elapsed() const { return VisibleElapsedTime(); }

protected:
    void InitializeInternal() override { hooks.push_back("Initialize"); }
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    Sequence ShowInternal() override { return Timed(); }
    Sequence HideInternal() override { return Timed(); }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}
    void PreShow() override { hooks.push_back("PreShow"); }
    void PostShow() override { hooks.push_back("PostShow"); }
    void TickInternal(float) override { hooks.push_back("Tick"); }

private:
    // An interval with nothing animated: the transition takes time but changes nothing itself, so
    // a change of the CanvasGroup's switches seen by a test comes from ui::Menu.
    Sequence Timed()
    {
        Sequence s = NewSequence();
        s.AppendInterval(seconds);
        return s;
    }
};

class MenuTest : public UiFixture {
protected:
    // The object's name matters, as the expected log lines contain "Popup". The active flag is set
    // before Initialize because the tests rely on it as the starting state: active gives a menu
    // visible from the start, inactive a hidden one.
    TimedMenu* NewMenu(bool active)
    {
        auto* object = platform::engine::GameObject::Create("Popup");
        object->AddComponent<platform::ui::CanvasGroup>();
        auto* menu = object->AddComponent<TimedMenu>();
        object->SetActive(active);
        menu->Initialize();
        return menu;
    }
};

TEST_F(MenuTest, ShowOnAVisibleMenuAndHideOnAHiddenOneOnlyWarn)
{
    struct Case {
        bool visible;
        bool show;
        const char* warning;
    };
    for (const Case c : {Case{true, true, "#UI# Element Popup is already visible. Show operation ignored."},
                         Case{false, false, "#UI# Element Popup is already hidden. Hide operation ignored."}}) {
        TimedMenu* menu = NewMenu(c.visible);
        int events = 0;
        menu->onShow.Add([&](ui::Menu&) { ++events; });
        menu->onHide.Add([&](ui::Menu&) { ++events; });
        // Drops what building the menu logged, so the checks below concern this call alone.
        log->Clear();
        if (c.show) menu->Show();
        else menu->Hide();
        EXPECT_FALSE(log->Contains(c.warning)) << "nothing runs inside the call";
        Frames(10);
        EXPECT_TRUE(log->Contains(LogLevel::Warning, c.warning)) << c.warning;
        EXPECT_EQ(menu->IsVisible(), c.visible);
        EXPECT_FALSE(menu->IsTransitioning());
        // An ignored call must not look like a finished one to listeners: neither event is raised.
        EXPECT_EQ(events, 0);
    }
}

TEST_F(MenuTest, ATweenedShowAndHideSetTheGroupsSwitchesAndRaiseTheirEventsOnce)
{
    TimedMenu* menu = NewMenu(false);
    auto* group = menu->GetComponent<platform::ui::CanvasGroup>();
    std::vector<std::string> events;
    menu->onShow.Add([&](ui::Menu&) { events.push_back("shown"); });
    menu->onHide.Add([&](ui::Menu&) { events.push_back("hidden"); });

    menu->Show();
    // 0.05 s of the 0.2 s show: the middle state, where the group already blocks raycasts but is
    // not interactable yet, and the menu does not count as visible.
    Frames(1);
    EXPECT_TRUE(menu->IsTransitioning());
    EXPECT_FALSE(menu->IsVisible());
    EXPECT_FALSE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    Frames(10);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_FALSE(menu->IsTransitioning());
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);

    menu->Hide();
    Frames(1);
    EXPECT_TRUE(menu->IsTransitioning());
    EXPECT_TRUE(menu->IsVisible()) << "still visible while hiding";
    Frames(10);
    EXPECT_FALSE(menu->IsVisible());
    // Hiding ends with interactable back on, so blocksRaycasts is the switch that tells a hidden
    // menu from a shown one.
    EXPECT_TRUE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // Comparing the whole list also catches a repeated or swapped event.
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_TRUE(log->Contains("#UI# Trying to show element Popup"));
    EXPECT_TRUE(log->Contains("#UI# Element Popup finished showing."));
    EXPECT_TRUE(log->Contains("#UI# Trying to hide element Popup"));
    EXPECT_TRUE(log->Contains("#UI# Element Popup finished hidding."));
}

TEST_F(MenuTest, VisibleTimeCountsOnlyWhileVisibleAndRestartsAtEachTweenedShow)
{
    TimedMenu* menu = NewMenu(false);
    // Ticking a hidden menu neither adds time nor reaches TickInternal, so no "Tick" hook is
    // recorded.
    menu->Tick(1.0f);
    EXPECT_EQ(menu->Elapsed(), 0.0f);
    EXPECT_TRUE(std::find(menu->hooks.begin(), menu->hooks.end(), "Tick") == menu->hooks.end());

    menu->ShowInstantly();
    menu->Tick(1.5f);
    EXPECT_FLOAT_EQ(menu->Elapsed(), 1.5f);
    menu->HideInstantly();
    menu->ShowInstantly();
    EXPECT_FLOAT_EQ(menu->Elapsed(), 1.5f) << "an instant show does not restart it";

    menu->HideInstantly();
    menu->Show();
    // These frames do not tick the menu: the show ends after 0.2 s of the 0.5 s, yet the elapsed
    // time stays 0 until the test calls Tick itself.
    Frames(10);
    EXPECT_EQ(menu->Elapsed(), 0.0f);
    menu->Tick(0.25f);
    EXPECT_FLOAT_EQ(menu->Elapsed(), 0.25f);
}

TEST_F(MenuTest, TheBackKeyRunsTheCloseButtonsListenersEvenWhenNotSubscribed)
{
    // Needed for the tap near the end, together with the canvas and a button that has an area to
    // hit.
    uitest::MakeEventSystem();
    TimedMenu* menu = NewMenu(true);
    menu->gameObject()->AddComponent<platform::ui::Canvas>();
    auto* button = Make<ui::ButtonBase>("Close", menu->transform());
    uitest::Place(button->gameObject(), {0, 0}, {120, 120});
    button->Initialize();
    menu->closeButton = button;
    // closes counts the menu's own event, other the button's. The back key gives other 1, closes 0
    // before the focus, then other 2, closes 1 with it; the tap after LoseFocus gives other 3 and
    // leaves closes at 1.
    int closes = 0;
    int other = 0;
    menu->onCloseButtonClicked.Add([&](ui::Menu&) { ++closes; });
    button->onClick.Add([&] { ++other; });
    menu->OnAndroidBackButtonClicked();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(closes, 0) << "not subscribed: the menu does not listen to its button";

    // Gaining the focus is what connects the menu to its button, and losing it disconnects them
    // again.
    menu->GainFocus();
    menu->OnAndroidBackButtonClicked();
    EXPECT_EQ(closes, 1);
    menu->LoseFocus();
    platform::ui::UiDriver(*app).Tap("Close");
    Frames(1);
    EXPECT_EQ(other, 3) << "the tap reached the button";
    EXPECT_EQ(closes, 1);

    menu->closeButton = {};
    menu->OnAndroidBackButtonClicked();
    EXPECT_EQ(closes, 2) << "without a button the back key closes directly";
}

TEST_F(MenuTest, ALoadingScreenShownAgainStartsItsBarAtZero)
{
    auto* screen = Make<ui::LoadingScreen>("Loading");
    screen->Show();
    Frames(2);
    ASSERT_TRUE(screen->IsVisible());
    // A value left over from the first showing; if the second Show did not reset it, Progress
    // would still be 0.7.
    screen->SetProgress(0.7f);
    screen->Hide();
    Frames(2);
    ASSERT_FALSE(screen->IsVisible());
    screen->Show();
    Frames(2);
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_EQ(screen->Progress(), 0.0f);
}

class PopupTest : public UiFixture {};

TEST_F(PopupTest, TheProxyCodeHasItsOwnMessageAndEveryCodeShowsThroughTheFormat)
{
    auto* popup = Make<ui::LoginErrorPopup>("LoginError");
    popup->errorMessageLabel = Make<platform::ui::Text>("Message", popup->transform());
    popup->errorCodeLabel = Make<platform::ui::Text>("Code", popup->transform());
    struct Case {
        int code;
        const char* messageKey;
    };
    // 7 has a message of its own, while 4 and 400, one on each side of it, share the general one.
    for (const Case c : {Case{7, "UI_PROXY_ERROR"}, Case{4, "UI_LOGIN_ERROR_MESSAGE"}, Case{400, "UI_LOGIN_ERROR_MESSAGE"}}) {
        popup->SetData(c.code);
        EXPECT_EQ(popup->errorMessageLabel.get()->text, texts->Get(c.messageKey, "UI")) << c.code;
        EXPECT_EQ(popup->errorCodeLabel.get()->text, "Error code: " + std::to_string(c.code));
    }
    // Without this the loop would pass even if both keys gave the same text.
    EXPECT_NE(texts->Get("UI_PROXY_ERROR", "UI"), texts->Get("UI_LOGIN_ERROR_MESSAGE", "UI"));
}

TEST_F(PopupTest, TheDownloadButtonOpensTheStorePageOnlyWhileThePopupHasTheFocus)
{
    // The opener is a shared instance, so pages recorded earlier must be cleared before counting.
    auto store = platform::sdk::StorePageOpener::Shared();
    store->Clear();
    auto* popup = Make<ui::NewVersionPopup>("NewVersion");
    popup->_gameSettings = std::make_shared<kernel::GameSettings>();
    popup->_gameSettings->URL_GOOGLE_PLAY = "https://store.example/app";
    uitest::MakeEventSystem();
    popup->gameObject()->AddComponent<platform::ui::Canvas>();
    auto* button = Make<ui::ButtonBase>("Download", popup->transform());
    uitest::Place(button->gameObject(), {0, -200}, {500, 150});
    popup->downloadButton = button;
    popup->Initialize();
    platform::ui::UiDriver driver(*app);
    auto tap = [&] {
        driver.Tap("Download");
        Frames(1);
    };

    // Initialize alone does not connect the button: before the focus a tap opens nothing.
    tap();
    EXPECT_TRUE(store->Opened().empty());
    // Gaining the focus twice must not add a second listener; with two, one tap would record the
    // address twice.
    popup->GainFocus();
    popup->GainFocus();
    tap();
    EXPECT_EQ(store->Opened(), (std::vector<std::string>{"https://store.example/app"})) << "one listener";
    popup->LoseFocus();
    tap();
    EXPECT_EQ(store->Opened().size(), 1u);
    EXPECT_TRUE(store->Log().Has("OpenURL https://store.example/app"));
}

TEST_F(PopupTest, ThePopupFadesInWithItsContentAndFadesOutDeactivated)
{
    auto* popup = Make<ui::LoginErrorPopup>("LoginError");
    auto* group = popup->gameObject()->AddComponent<platform::ui::CanvasGroup>();
    auto* content = Group("Content", popup->transform());
    popup->contentArea = content;
    popup->Initialize();
    popup->HideInstantly();
    // Transparent at the start, so that the alpha of 1 checked below has to come from the show and
    // not from a default value.
    group->alpha = 0.0f;

    popup->Show();
    Frames(10);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(content->transform()->localScale().x, 1.0f);
    popup->Hide();
    Frames(10);
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

class AnimationTest : public UiFixture {};

TEST_F(AnimationTest, FadeInActivatesFirstAndFadesFromWhereTheGroupStands)
{
    auto* group = Group("Panel");
    group->alpha = 0.5f;
    group->gameObject()->SetActive(false);
    ui::UIAnimations::FadeIn(*group, 0.2f);
    // The first frame activates the object but leaves alpha at 0.5; a fade that began from 0 would
    // fail here.
    Frames(1);
    EXPECT_TRUE(group->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    // 0.1 s more falls inside the 0.2 s fade. It is checked by bounds, so the test does not depend
    // on the exact curve; the two frames after it run past the end.
    Frames(1, 0.1f);
    EXPECT_GT(group->alpha, 0.5f);
    EXPECT_LT(group->alpha, 1.0f);
    Frames(2, 0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(AnimationTest, DisappearMovesByOffsetsAndAppearReturnsToAnAbsolutePlace)
{
    auto* group = Group("Header");
    auto& rect = platform::ui::RectTransform::Of(*group->gameObject());
    rect.SetAnchoredPosition({120.0f, 40.0f});
    // The 500 is added to the current place: 120 + 500 = 620, while y stays at 40.
    ui::UIAnimations::DisappearHorizontal(*group, 0.0f, 500.0f, 0.2f);
    Frames(6);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 620.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 40.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->gameObject()->activeSelf());

    // Here 120 is the final x itself; taken as an offset from 620 it would end at 740.
    ui::UIAnimations::AppearHorizontal(*group, 500.0f, 120.0f, 0.2f);
    Frames(6);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 120.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->gameObject()->activeSelf());
}

TEST_F(AnimationTest, BouncyScalesOvershootByTheirBouncinessAndEndDeactivatedWhenOut)
{
    auto* group = Group("Tip");
    ui::UIAnimations::BouncyScaleIn(*group, 1.7f, 0.2f);
    float highest = 0.0f;
    // Steps of 0.01 s sample the scale finely enough to see the peak, which longer steps could
    // jump over; 25 of them make 0.25 s and so run past the 0.2 s tween.
    for (int i = 0; i < 25; ++i) {
        Frames(1, 0.01f);
        highest = std::max(highest, group->transform()->localScale().x);
    }
    EXPECT_GT(highest, 1.0f);
    EXPECT_FLOAT_EQ(group->transform()->localScale().x, 1.0f);

    ui::UIAnimations::BouncyScaleOut(*group, 1.7f, 0.2f);
    // Starts from 0 again, because highest already holds a value above 1 from the scale in.
    float largest = 0.0f;
    for (int i = 0; i < 25; ++i) {
        Frames(1, 0.01f);
        largest = std::max(largest, group->transform()->localScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "the in-back ease first pulls away";
    EXPECT_FLOAT_EQ(group->transform()->localScale().x, 0.0f);
    EXPECT_FALSE(group->gameObject()->activeSelf());
}

} // namespace
