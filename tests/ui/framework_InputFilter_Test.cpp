/*
 * Checks which touches an input filter lets through, how menus react to the back key and to focus,
 * and how the layout adapts to notches and tablet screens. The touch tests set a filter or lock on
 * the input module, tap or drag real objects and compare the clicks with the module's two report
 * callbacks. The screen tests write a resolution into global state, build a fresh object tree for
 * each case and destroy it before the next. Their fixtures put the global screen values back, so
 * the order of the tests does not matter to them.
 */
#include "kernel/GameSettings.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/sdk/StorePageOpener.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventHandlers.h"
#include "tests/ui/framework_Pointer_Support.h"
#include "ui/framework/ButtonBase.h"
#include "ui/framework/NewVersionPopup.h"
#include "ui/framework/UISystem.h"
#include "ui/framework/iPadCanvasScaler.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::LogLevel;

class FilterTest : public frameworktest::PointerFixture {
protected:
    // Adds two buttons and hooks the counters to the input module. The base set-up has to run
    // first because it provides the canvas and the module used here.
    void SetUp() override
    {
        PointerFixture::SetUp();
        for (const char* name : {"Buy", "Close"}) {
            // Buy sits at -300 px and Close at 300 px. Each is 300 px wide, so a tap on one cannot
            // touch the other.
            auto* object = Box(name, {name[0] == 'B' ? -300.0f : 300.0f, 0}, {300, 150});
            auto* button = object->AddComponent<ui::ButtonBase>();
            button->Initialize();
            // The listener keeps its own string, so the record holds the button's name
            // independently of the loop variable.
            button->onClick.Add([this, n = std::string(name)] { clicked.push_back(n); });
            buttons.push_back(button);
        }
        moduleComponent->onTouchHandled = [this] { ++handled; };
        moduleComponent->onTouchUnhandled = [this] { ++unhandled; };
    }
    // Clears the results only. The lock and the filter on the module stay as they are.
    void Reset()
    {
        clicked.clear();
        handled = unhandled = 0;
    }

    std::vector<ui::ButtonBase*> buttons;
    std::vector<std::string> clicked;
    int handled = 0;
    int unhandled = 0;
};

TEST_F(FilterTest, TheMarkerBlocksThePressAndReportsTheReleaseAsUnhandled)
{
    // The lock is on before the press. The button never goes down, and the one unhandled report
    // comes for the release.
    moduleComponent->Lock();
    Press("Buy");
    EXPECT_FALSE(buttons[0]->IsPressedDown());
    Release();
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(unhandled, 1);
    EXPECT_EQ(handled, 0);

    moduleComponent->Unlock();
    Reset();
    Tap("Buy");
    Tap("Close");
    EXPECT_EQ(clicked, (std::vector<std::string>{"Buy", "Close"}));
    EXPECT_EQ(handled, 2) << "with no filter every delivered click is handled";
}

// Goes through the possible outcomes of a tap: the named object clicks and is reported as handled,
// an extra name clicks without any report, and anything else is blocked and reported as unhandled.
TEST_F(FilterTest, OnlyTheNamedObjectAndTheNamesWithoutCallbackGetThrough)
{
    struct Case {
        // An optional, because having no filter is a different state from having one with an empty
        // name.
        std::optional<std::string> filter;
        std::vector<std::string> extra;
        const char* tapped;
        bool clicks;
        int handled, unhandled;
    };
    const std::vector<Case> cases = {
        {std::string("Buy"), {}, "Buy", true, 1, 0},
        {std::string("Buy"), {}, "Close", false, 0, 1},
        {std::string("Buy"), {"Close"}, "Close", true, 0, 0},
        // An empty filter blocks every tap, though the switch reads it as off.
        {std::string(), {}, "Buy", false, 0, 1},
    };
    // The module is the same for all cases, so each case resets the counters and sets both filter
    // fields, even when its list of extra names is empty.
    for (const Case& c : cases) {
        Reset();
        moduleComponent->clickableObject = c.filter;
        moduleComponent->clickableWithoutCallbackObjects = c.extra;
        Tap(c.tapped);
        EXPECT_EQ(!clicked.empty(), c.clicks) << c.tapped << " through '" << c.filter.value_or("(none)") << "'";
        EXPECT_EQ(handled, c.handled) << c.tapped;
        EXPECT_EQ(unhandled, c.unhandled) << c.tapped;
    }
    // The filter of the last case is still set here. This flag therefore cannot tell whether taps
    // are being blocked.
    EXPECT_FALSE(moduleComponent->isFilterEnabled());
}

// A card that can be dragged, and a slot it can be dropped on.
class DragCard : public platform::engine::Component, public platform::ui::IPointerDownHandler, public platform::ui::IDragHandler {
public:
    // The bodies are empty on purpose: implementing the two interfaces is enough for the card to
    // take the press and the drag.
    void OnPointerDown(platform::ui::PointerEventData&) override {}
    void OnDrag(platform::ui::PointerEventData&) override {}
};
class DropSlot : public platform::engine::Component, public platform::ui::IDropHandler {
public:
    int drops = 0;
    void OnDrop(platform::ui::PointerEventData&) override { ++drops; }
};

TEST_F(FilterTest, ADropGoesThroughOnlyWhenThePressedObjectPassed)
{
    // Card and slot are 1000 px apart, so the drag of -1000 px in ten steps ends on the middle of
    // the slot.
    Box("Card", {0, 500}, {200, 200})->AddComponent<DragCard>();
    auto* slot = Box("Slot", {0, -500}, {200, 200})->AddComponent<DropSlot>();
    struct Case {
        std::optional<std::string> filter;
        int drops;
    };
    // The filter is judged by the object that was pressed. Naming the slot blocks the drop because
    // the card did not pass, while naming the card allows it although the slot is not named.
    for (const Case& c : {Case{std::string("Slot"), 0}, Case{std::string("Card"), 1}, Case{std::nullopt, 1}}) {
        slot->drops = 0;
        moduleComponent->clickableObject = c.filter;
        driver->Drag("Card", {0, -1000}, 10);
        EXPECT_EQ(slot->drops, c.drops) << c.filter.value_or("(none)");
    }
}

class BackKeyTest : public frameworktest::PointerFixture {};

TEST_F(BackKeyTest, TheBackKeyRunsEveryListenerOfAButtonBaseCloseButton)
{
    auto* menu = NewMenu("Popup", true);
    auto* close = Box("Close", {0, 0}, {100, 100}, menu->transform())->AddComponent<ui::ButtonBase>();
    close->Initialize();
    // The button has to be assigned before the menu gains the focus, since that is when the menu
    // subscribes to it.
    menu->closeButton = close;
    int closes = 0, other = 0;
    menu->onCloseButtonClicked.Add([&](ui::Menu&) { ++closes; });
    close->onClick.Add([&] { ++other; });
    // The back key runs the listeners of the close button. The menu has not subscribed yet, so
    // only the test's own listener is called.
    menu->OnAndroidBackButtonClicked();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(closes, 0) << "not subscribed";
    // From here on the menu listens to its close button, and a back key or a tap raises
    // onCloseButtonClicked.
    menu->GainFocus();
    menu->OnAndroidBackButtonClicked();
    EXPECT_EQ(other, 2);
    EXPECT_EQ(closes, 1);
    Tap("Close");
    EXPECT_EQ(closes, 2) << "a real tap closes too";
}

TEST_F(BackKeyTest, TheDownloadButtonTappedForRealOpensTheStoreOnlyWhileThePopupHasTheFocus)
{
    auto store = platform::sdk::StorePageOpener::Shared();
    // The store opener is shared, so addresses left by an earlier test would spoil the comparison
    // below.
    store->Clear();
    auto* object = platform::engine::GameObject::Create("NewVersionPopup", canvasObject->transform());
    platform::ui::RectTransform::Of(*object).SetSizeDelta({1080, 1920});
    object->AddComponent<platform::ui::CanvasGroup>();
    auto* popup = object->AddComponent<ui::NewVersionPopup>();
    popup->_gameSettings = std::make_shared<kernel::GameSettings>();
    // The popup takes the address from its settings, and the same string must reach the store
    // opener unchanged.
    popup->_gameSettings->URL_GOOGLE_PLAY = "https://store.example/app";
    auto* button = Box("DownloadButton", {0, -200}, {500, 150}, object->transform())->AddComponent<ui::ButtonBase>();
    button->_background = button->GetComponent<platform::ui::Image>();
    popup->downloadButton = button;
    popup->Initialize();

    // The popup is initialised but has no focus yet, so the tap on the visible button opens
    // nothing.
    Tap("DownloadButton");
    EXPECT_TRUE(store->Opened().empty());
    popup->GainFocus();
    Tap("DownloadButton");
    EXPECT_EQ(store->Opened(), (std::vector<std::string>{"https://store.example/app"}));
    // Losing the focus ends the subscription. The list still has the one entry from before.
    popup->LoseFocus();
    Tap("DownloadButton");
    EXPECT_EQ(store->Opened().size(), 1u);
}

class NotchTest : public frameworktest::FrameworkFixture {
protected:
    // The editor flag and the resolution are global, so they are put back before the base fixture
    // takes its own objects down.
    void TearDown() override
    {
        platform::engine::Screen::SetIsEditor(false);
        platform::engine::Screen::SetResolution(1080, 1920);
        FrameworkFixture::TearDown();
    }
};

TEST_F(NotchTest, TheOffsetsAndTheMenusHeightFollowTheNotchTest)
{
    // Each case gives a screen, the expected verdict and log lines that must appear. Other lines
    // may appear as well.
    struct Case {
        bool editor;
        int width, height;
        float safeHeight;
        bool notched;
        std::vector<std::string> lines;
    };
    // In the editor the shape of the screen decides: 1080 × 2340 counts as notched even with a
    // full safe area. On a device the safe area decides, and the limit is 95 percent of the
    // height: 1824 of 1920 px is exactly that and passes as normal, while 1823 px counts as a
    // notch.
    const std::vector<Case> cases = {
        {true, 1080, 2340, 2340, true,
         {"#UI# Adjusting UI for notch device.", "#UI# Applying header offset (0.00, 0.00)",
          "#UI# Applying menus offset (0.00, 0.00)"}},
        {false, 1080, 1920, 1920, false,
         {"#UI# Detected full rect as (x:0.00, y:0.00, width:1080.00, height:1920.00). Safe area is (x:0.00, y:0.00, "
          "width:1080.00, height:1920.00)",
          "#UI# Adjusting ui for non-notch device.", "#UI# Applying header offset (0.00, 80.00)",
          "#UI# Applying menus offset (0.00, 40.00)"}},
        {true, 1080, 1920, 1920, false, {"#UI# Adjusting ui for non-notch device."}},
        {false, 1080, 1920, 1824, false, {"#UI# Adjusting ui for non-notch device."}},
        {false, 1080, 1920, 1823, true,
         {"#UI# Detected full rect as (x:0.00, y:0.00, width:1080.00, height:1920.00). Safe area is (x:0.00, y:0.00, "
          "width:1080.00, height:1823.00)",
          "#UI# Adjusting UI for notch device."}},
    };
    for (const Case& c : cases) {
        platform::engine::Screen::SetIsEditor(c.editor);
        platform::engine::Screen::SetResolution(c.width, c.height);
        platform::engine::Screen::SetSafeArea({0.0f, 0.0f, static_cast<float>(c.width), c.safeHeight});
        auto* root = platform::engine::GameObject::Create("UI");
        auto* system = root->AddComponent<ui::UISystem>();
        // A fixed container of 1080 × 1920 holds the menus and the top bar, so the expected height
        // does not depend on the screen of the case.
        auto& whole = platform::ui::RectTransform::Of(*platform::engine::GameObject::Create("Whole", root->transform()));
        whole.SetSizeDelta({1080, 1920});
        auto& menus = platform::ui::RectTransform::Of(*platform::engine::GameObject::Create("Menus", whole.transform()));
        auto& top = platform::ui::RectTransform::Of(*platform::engine::GameObject::Create("Top", whole.transform()));
        system->_uiContainer = &whole;
        system->_menusContainer = &menus;
        system->_topBarRect = &top;
        log->Clear();
        EXPECT_EQ(ui::UISystem::HasNotch(), c.notched) << c.height << " safe " << c.safeHeight;
        // Drops whatever the direct call to HasNotch has logged, so that the lines checked below
        // come from Initialize.
        log->Clear();
        system->Initialize();
        for (const std::string& line : c.lines) EXPECT_TRUE(Logged(line)) << line;
        if (c.editor && c.notched) {
            EXPECT_FALSE(log->Contains("#UI# Detected full rect")) << "the editor test comes first";
        }
        // Without a notch the header moves up by 80 px and the menus by half of that. On a notched
        // screen both stay at 0.
        const float header = c.notched ? 0.0f : 80.0f;
        EXPECT_EQ(top.anchoredPosition(), glm::vec2(0.0f, header));
        EXPECT_EQ(menus.anchoredPosition(), glm::vec2(0.0f, c.notched ? 0.0f : 40.0f));
        // The menus grow by the header offset, from 1920 to 2000 px. With a centred pivot, the
        // extra 80 px and the shift of 40 px leave the lower edge in place and raise only the
        // upper one.
        EXPECT_FLOAT_EQ(menus.rect().height, 1920.0f + header);
        // One frame lets the destruction take effect before the next case creates objects with the
        // same names.
        platform::engine::Destroy(root);
        Frames(1);
    }
}

TEST_F(NotchTest, AMissingRectangleIsNamedAndItsStepSkipped)
{
    auto* system = platform::engine::GameObject::Create("UI")->AddComponent<ui::UISystem>();
    auto& top = platform::ui::RectTransform::Of(*platform::engine::GameObject::Create("Top"));
    // Only the top bar is assigned. Its step must still run, while the other two rectangles are
    // named in the error log.
    system->_topBarRect = &top;
    log->Clear();
    system->Initialize();
    // The default screen has no notch, so the header gets its usual 80 px.
    EXPECT_EQ(top.anchoredPosition(), glm::vec2(0.0f, 80.0f));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "_menusContainer"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "_uiContainer"));
    EXPECT_FALSE(log->Contains(LogLevel::Error, "_topBarRect"));
}

class ScalerTest : public frameworktest::FrameworkFixture {
protected:
    void TearDown() override
    {
        // The cases change the global resolution, and later tests expect the default one.
        platform::engine::Screen::SetResolution(1080, 1920);
        FrameworkFixture::TearDown();
    }
};

TEST_F(ScalerTest, PhonesMatchTheWidthTabletsTheHeightOnceACameraIsThere)
{
    struct Case {
        int width, height;
        float match;
    };
    // The ratio of height to width decides. 2560 / 1600 = 1.6 still counts as a tablet and matches
    // the height, while 1920 / 1080, about 1.78, counts as a phone and matches the width.
    for (const Case& c : {Case{1080, 1920, 0}, Case{1536, 2048, 1}, Case{1600, 2560, 1}, Case{1125, 2436, 0},
                          Case{1440, 2960, 0}, Case{2048, 2732, 1}, Case{1668, 2388, 1}}) {
        platform::engine::Screen::SetResolution(c.width, c.height);
        auto* object = platform::engine::GameObject::Create("Canvas");
        auto* scaler = object->AddComponent<platform::ui::CanvasScaler>();
        // 0.5 is neither of the two possible results, so a value the component never wrote would
        // be noticed.
        scaler->SetMatchWidthOrHeight(0.5f);
        auto* ipad = object->AddComponent<ui::iPadCanvasScaler>();
        ipad->canvasScaler = scaler;
        // Called by hand once the scaler is assigned, because the set-up it starts needs that
        // reference.
        ipad->OnEnable();
        // Without a main camera the set-up keeps waiting. It must neither finish nor give up
        // during these frames.
        Frames(3);
        EXPECT_FALSE(ipad->IsSetup()) << "no main camera yet";
        auto* camera = platform::engine::GameObject::Create("Main Camera");
        camera->AddComponent<platform::engine::Camera>()->SetMain(true);
        Frames(2);
        EXPECT_TRUE(ipad->IsSetup());
        EXPECT_EQ(scaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;

        // Puts a foreign value in and switches the object off and on. If the set-up ran again, it
        // would overwrite the 0.5 with 0 or 1.
        scaler->SetMatchWidthOrHeight(0.5f);
        object->SetActive(false);
        object->SetActive(true);
        Frames(2);
        EXPECT_EQ(scaler->matchWidthOrHeight(), 0.5f) << "it runs once";
        platform::engine::Destroy(object);
        // The camera goes too, otherwise the next case would find one at once and its check for
        // the waiting state would fail.
        platform::engine::Destroy(camera);
        Frames(1);
    }

    // With no scaler assigned, enabling the component logs exactly one error, and it does so
    // immediately, before any frame has passed.
    auto* bare = platform::engine::GameObject::Create("Bare")->AddComponent<ui::iPadCanvasScaler>();
    log->Clear();
    bare->OnEnable();
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
}

} // namespace
