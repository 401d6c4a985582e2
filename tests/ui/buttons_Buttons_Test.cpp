/*
 * Drives the button widgets with simulated presses and hand-stepped frames, then checks their
 * state, colours, sounds and callbacks. ButtonsTest puts a fake wallet behind a currencies service
 * on top of the pointer fixture, and TabsTest adds a tab builder and a sound recorder to that. The
 * tests build their objects in code and assign the widget's fields first, because initialisation
 * or activation already reads them. After that they press, call the widget directly or step time,
 * and compare what the widget shows with what its callbacks recorded.
 */
#include "tests/game/eco_Fixture.h"

#include "meta/formats/Formats.h"
#include "meta/video/IVideoService.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/ui/framework_Pointer_Support.h"
#include "tests/ui/header_Support.h"
#include "ui/buttons/BuyButton.h"
#include "ui/buttons/FireTabButton.h"
#include "ui/buttons/FireTabButtonsGroup.h"
#include "ui/buttons/InfiniteScroll.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/buttons/VideoButton.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::GameObject;

class ButtonsTest : public frameworktest::PointerFixture {
protected:
    void SetUp() override
    {
        PointerFixture::SetUp();
        // The controller shares the wallet, so a test changes the balance by writing
        // wallet->wallets and needs no new controller. Only money gets one here; the other soft
        // currencies stay without a controller.
        currencies->money = std::make_shared<eco_test::WalletMoney>(wallet);
    }

    std::shared_ptr<gen_test::FakeCurrency> wallet = std::make_shared<gen_test::FakeCurrency>();
    std::shared_ptr<eco_test::Currencies> currencies = std::make_shared<eco_test::Currencies>();
};

// ---- price button ----

TEST_F(ButtonsTest, APriceButtonIsPressableExactlyWhileThePriceIsPaidAndTintsItsTextsOnEachChange)
{
    GameObject* object = Box("BuyButton", {0.0f, 0.0f}, {300.0f, 120.0f});
    auto* price = GameObject::Create("Price", object->transform())->AddComponent<platform::ui::Text>();
    // Note is assigned to no field of the button, so its colour shows that the tint reaches child
    // texts other than the price label.
    auto* note = GameObject::Create("Note", object->transform())->AddComponent<platform::ui::Text>();
    auto* icon = GameObject::Create("Icon", object->transform())->AddComponent<platform::ui::Image>();
    auto* button = object->AddComponent<ui::BuyButton>();
    button->_currenciesService = currencies;
    button->_changeTextColor = true;
    button->enabledTextColor = glm::vec4(0, 1, 0, 1);
    button->disabledTextColor = glm::vec4(1, 0, 0, 1);
    button->priceLabel = price;
    button->_currencyIcon = icon;
    button->_moneyIcon = "icon_money";
    button->_gemsIcon = "icon_gems";
    button->Initialize();
    EXPECT_EQ(icon->spriteName, "icon_money") << "the icon of the set type at initialisation";
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });

    // The balance is in place before SetPrice, which compares at once: 1500 held against 1500
    // asked is enough.
    wallet->wallets["Money"] = 1500.0;
    button->SetPrice(1500.0);
    EXPECT_EQ(price->text, meta::Formats::ToNumberFormat(1500.0));
    EXPECT_TRUE(button->Interactable()) << "a price equal to the balance is paid";
    EXPECT_EQ(note->color, glm::vec4(1.0f)) << "no change, no tint";
    // A held press buys on its first frame (once no click came in the last 0.2 s); a release never does.
    Frames(30, 0.01f);
    // The 30 frames of 0.01 s add up to 0.3 s, longer than the 0.2 s gap, so this press counts.
    Press("BuyButton");
    Release();
    EXPECT_EQ(clicks, 1);

    // One more than the 1500 held. The button turns off and both texts go red within the call,
    // without a Tick in between.
    button->SetPrice(1501.0);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(note->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(price->color, glm::vec4(1, 0, 0, 1));
    // A marker colour that neither tint uses: a second tint during the Tick would overwrite it and
    // show up in the check.
    note->color = glm::vec4(0.5f);
    button->Tick(0.1f);
    EXPECT_EQ(note->color, glm::vec4(0.5f)) << "tinted once: a tick in the same state changes nothing";
    Press("BuyButton");
    Release();
    EXPECT_EQ(clicks, 1) << "not pressable";

    // The price stays at 1501 and no SetPrice follows, so the Tick has to notice the new balance
    // by itself.
    wallet->wallets["Money"] = 1501.0;
    button->Tick(0.1f);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(note->color, glm::vec4(0, 1, 0, 1));
}

TEST_F(ButtonsTest, AGemsPriceAsksThePremiumCurrencyWithTheWholeNumberOfGems)
{
    auto gems = std::make_shared<headertest::GemsWallet>();
    gems->gems = 10;
    auto* icon = Make<platform::ui::Image>("Icon");
    auto* button = Make<ui::BuyButton>("GemsButton");
    button->_currenciesService = currencies;
    button->_premiumCurrencyController = gems;
    button->_currencyIcon = icon;
    button->_gemsIcon = "icon_gems";
    button->_techIcon = "icon_tech";
    button->Initialize();
    button->SetCurrencyType(ui::BuyButton::eCurrencyType::GEMS);
    EXPECT_EQ(icon->spriteName, "icon_gems");
    // Drops whatever was asked during the set-up, so that the check for an empty list covers just
    // the two gems prices below.
    wallet->askedPrices.clear();

    // The fraction is cut off: 10.9 asks for 10, which equals the 10 gems held, while 11.0 is one
    // more than the wallet has.
    button->SetPrice(10.9);
    EXPECT_TRUE(button->Interactable()) << "10.9 gems cost 10";
    EXPECT_EQ(gems->lastAsked, 10);
    button->SetPrice(11.0);
    EXPECT_FALSE(button->Interactable());
    EXPECT_GT(gems->affordQuestions, 0);
    EXPECT_TRUE(wallet->askedPrices.empty()) << "the soft currencies are not asked";

    struct Case {
        const char* id;
        bool known;
        ui::BuyButton::eCurrencyType type;
    };
    // The known ids come in mixed, lower and upper case, so parsing must accept more than one
    // style of spelling. The type of the unknown row is a filler and is not compared.
    for (const Case& c : {Case{"Money", true, ui::BuyButton::eCurrencyType::MONEY},
                          Case{"parts", true, ui::BuyButton::eCurrencyType::PARTS},
                          Case{"TECH", true, ui::BuyButton::eCurrencyType::TECH}, Case{"Stars", false, {}}}) {
        // GEMS is the expected result of no row, so a parse that reports success without writing
        // its output fails the check below.
        ui::BuyButton::eCurrencyType parsed = ui::BuyButton::eCurrencyType::GEMS;
        EXPECT_EQ(ui::BuyButton::TryParseCurrencyType(c.id, parsed), c.known) << c.id;
        if (c.known) {
            EXPECT_EQ(parsed, c.type) << c.id;
        }
    }
    // The service holds a money controller only, so TECH has nobody to ask, and even a price of 0
    // is refused.
    button->SetCurrencyType(ui::BuyButton::eCurrencyType::TECH);
    EXPECT_EQ(icon->spriteName, "icon_tech");
    EXPECT_FALSE(button->HasEnoughMoney(0.0)) << "no tech currency held: nothing is affordable";
}

TEST_F(ButtonsTest, InACurrencyScopeEachButtonStillReadsItsOwnServiceAndTheLiveBalance)
{
    auto otherWallet = std::make_shared<gen_test::FakeCurrency>();
    auto other = std::make_shared<eco_test::Currencies>();
    other->money = std::make_shared<eco_test::WalletMoney>(otherWallet);
    // Both buttons occupy the same spot; they are ticked and read directly here, not pressed.
    auto makeButton = [this](const std::string& name, const std::shared_ptr<eco_test::Currencies>& service) {
        auto* button = Box(name, {0.0f, 0.0f}, {100.0f, 50.0f})->AddComponent<ui::BuyButton>();
        button->_currenciesService = service;
        button->Initialize();
        return button;
    };
    ui::BuyButton* mine = makeButton("Mine", currencies);
    ui::BuyButton* theirs = makeButton("Theirs", other);
    wallet->wallets["Money"] = 100.0;
    otherWallet->wallets["Money"] = 0.0;
    {
        // The scope is tied to this block: while it lives, a controller found once for a service
        // is used again, and the closing brace ends that.
        ui::BuyButton::CurrencyScope scope;
        mine->SetPrice(50.0);
        theirs->SetPrice(50.0);
        EXPECT_TRUE(mine->Interactable());
        EXPECT_FALSE(theirs->Interactable()) << "a button on another service is not answered by the scope's";
        // The two balances cross the price of 50 in opposite directions, 100 to 10 and 0 to 60, so
        // a remembered balance would fail both checks.
        wallet->wallets["Money"] = 10.0;
        otherWallet->wallets["Money"] = 60.0;
        mine->Tick(0.0f);
        theirs->Tick(0.0f);
        EXPECT_FALSE(mine->Interactable()) << "the controller is looked up once, its balance is read each time";
        EXPECT_TRUE(theirs->Interactable());
    }
    // Swaps the controller and not the balance: wallet still holds 10, but the service now answers
    // from otherWallet with 60. A lookup kept after the scope would leave the button off.
    currencies->money = std::make_shared<eco_test::WalletMoney>(otherWallet);
    mine->Tick(0.0f);
    EXPECT_TRUE(mine->Interactable()) << "once the scope closed, the service's current controller is asked";
}

// ---- tabs ----

class TabsTest : public ButtonsTest {
protected:
    // Builds a tab with its button, tab component and background image on one object. The
    // background is fetched with GetComponent, so it relies on Box having put an Image there. The
    // tab is not initialised yet: that is left to the group or to the test.
    ui::FireTabButton* Tab(const std::string& name, float x, platform::engine::Transform* parent)
    {
        GameObject* object = Box(name, {x, 0.0f}, {200.0f, 100.0f}, parent);
        object->AddComponent<platform::ui::Button>();
        auto* tab = object->AddComponent<ui::FireTabButton>();
        tab->_background = object->GetComponent<platform::ui::Image>();
        tab->_selectedColor = kSelected;
        tab->_nonSelectedColor = kIdle;
        tab->_clickSound = "tab_click";
        tab->_noClickSound = "tab_no_click";
        tab->_soundService = sounds;
        return tab;
    }
    static constexpr glm::vec4 kSelected{1, 1, 0, 1};
    static constexpr glm::vec4 kIdle{0.2f, 0.2f, 0.2f, 1};
    // All tabs of a test share this recorder, so played holds their sounds in the order of the
    // taps.
    std::shared_ptr<eco_test::Sounds> sounds = std::make_shared<eco_test::Sounds>();
};

TEST_F(TabsTest, TheGroupSelectsOneTabAtATimeAndLocksTheOthersForTheTransition)
{
    GameObject* row = Box("Tabs", {0.0f, 0.0f}, {900.0f, 100.0f}, nullptr, false);
    // At 200 wide the tabs cover -400 to -200, -100 to 100 and 200 to 400, so a tap on one cannot
    // land on a neighbour.
    std::vector<ui::FireTabButton*> tabs = {Tab("Tab0", -300.0f, row->transform()), Tab("Tab1", 0.0f, row->transform()),
                                            Tab("Tab2", 300.0f, row->transform())};
    auto* group = row->AddComponent<ui::FireTabButtonsGroup>();
    // The list has to be filled before Initialize, which already selects entry 0.
    for (auto* tab : tabs) group->_buttons.emplace_back(tab);
    std::vector<int> heard;
    group->Initialize();
    // Subscribed after Initialize, so anything raised by the first selection stays out of heard.
    group->onTabSelected.Add([&heard](int index) { heard.push_back(index); });
    EXPECT_EQ(group->SelectedTabButtonIndex(), 0) << "the first tab after initialisation";
    EXPECT_TRUE(tabs[0]->IsSelected());

    Frames(1, 0.01f);
    // Only 0.01 s has passed since the first selection, so this tap meets the lock. It leaves no
    // sound either, as the list checked further down starts with the tap on Tab0.
    Tap("Tab1");
    EXPECT_FALSE(tabs[1]->IsSelected()) << "the other tabs are inert for 0.2 s";
    EXPECT_FALSE(tabs[1]->Interactable());
    // 25 frames of 0.01 s make 0.25 s, past the 0.2 s lock.
    Frames(25, 0.01f);
    EXPECT_TRUE(tabs[1]->Interactable());
    EXPECT_EQ(tabs[0]->transform()->GetSiblingIndex(), 2) << "the selected tab is drawn last";

    Tap("Tab0");
    EXPECT_EQ(sounds->played, std::vector<std::string>{"tab_no_click"}) << "the selected tab: only its sound";
    EXPECT_TRUE(heard.empty());

    // The valid indices are 0 to 2, so these are the nearest ones outside on either side. They
    // raise no event: the next check on heard finds just the 2.
    for (int index : {-1, 3}) {
        group->Select(index);
        EXPECT_EQ(group->SelectedTabButtonIndex(), 0) << index;
    }

    Tap("Tab2");
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(sounds->played.back(), "tab_click");
    Frames(1, 0.01f);
    EXPECT_FALSE(tabs[0]->IsSelected());
    EXPECT_FALSE(tabs[0]->Interactable());
    Frames(30, 0.01f);
    EXPECT_EQ(tabs[0]->GetComponent<platform::ui::Image>()->color, kIdle);
    EXPECT_EQ(tabs[2]->GetComponent<platform::ui::Image>()->color, kSelected);
    EXPECT_EQ(tabs[2]->transform()->GetSiblingIndex(), 2);

    // A selection while the previous one still fades: that fade lands first, then the tab is deselected.
    group->Select(1);
    // Leaves tab 1 only 0.01 s into its fade, so the next Select interrupts it near the start.
    Frames(1, 0.01f);
    // A direct Select is not held back by the lock that stops taps: tab 0 was locked one frame
    // ago, yet its selection goes through and is heard.
    group->Select(0);
    Frames(1, 0.01f);
    EXPECT_EQ(tabs[1]->GetComponent<platform::ui::Image>()->color, kSelected) << "its selection completed";
    EXPECT_FALSE(tabs[1]->IsSelected());
    Frames(30, 0.01f);
    EXPECT_EQ(tabs[1]->GetComponent<platform::ui::Image>()->color, kIdle);
    EXPECT_EQ(heard, (std::vector<int>{2, 1, 0}));

    group->Dispose();
    // 0.3 s have passed and Tab2 is neither selected nor locked, so without the Dispose this tap
    // would add another index.
    Tap("Tab2");
    EXPECT_EQ(heard.size(), 3u) << "disposed: the tabs no longer answer";
}

TEST_F(TabsTest, ATabIgnoresTapsWhileItsOwnTransitionRuns)
{
    auto* tab = Tab("Lone", 0.0f, nullptr);
    // Initialised by itself, without a group, so the lock tested here is the tab's own transition.
    tab->Initialize();
    int selections = 0;
    tab->onSelected.Add([&selections](ui::FireTabButton&) { ++selections; });
    tab->SetAsDeselected();
    Frames(1, 0.01f);
    // Guards the tap that follows: if the transition started by SetAsDeselected were already over,
    // an ignored tap would prove nothing.
    ASSERT_TRUE(tab->IsTransitioning());
    Tap("Lone");
    EXPECT_EQ(selections, 0);
    EXPECT_TRUE(sounds->played.empty());
    Frames(25, 0.01f);
    EXPECT_FALSE(tab->IsTransitioning());
    Tap("Lone");
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(sounds->played, std::vector<std::string>{"tab_click"});
}

// ---- toggle ----

TEST_F(ButtonsTest, AToggleSnapsOnRefreshAndSlidesOnToggleTellingTheNewValue)
{
    GameObject* object = Box("Toggle", {0.0f, 0.0f}, {200.0f, 100.0f});
    // The knob and its marks outside the canvas, so their positions are plain world points.
    auto* on = GameObject::Create("On");
    on->transform()->SetPosition({50, 0, 0});
    auto* off = GameObject::Create("Off");
    off->transform()->SetPosition({-50, 0, 0});
    auto* knob = GameObject::Create("Knob")->AddComponent<platform::ui::Image>();
    auto* toggle = object->AddComponent<ui::ToggleButton>();
    toggle->_switch = knob;
    toggle->_switchOnTransform = on->transform();
    toggle->_switchOffTransform = off->transform();
    toggle->_onColor = glm::vec4(0, 1, 0, 1);
    toggle->_offColor = glm::vec4(1, 0, 0, 1);
    toggle->Initialize();
    std::vector<bool> values;
    toggle->OnValueChanged.Add([&values](bool v) { values.push_back(v); });

    // Nothing has set a value before this call and the knob lands on the on side, so a new toggle
    // starts as on. That is why the first tap reports false.
    toggle->Refresh();
    EXPECT_EQ(knob->transform()->position(), glm::vec3(50, 0, 0)) << "at once";
    EXPECT_EQ(knob->color, glm::vec4(0, 1, 0, 1));
    // Looked at besides the position, because a tween heading for the same point could hide behind
    // a correct position.
    EXPECT_FALSE(platform::tween::TweenManager::Current().IsTweening(knob->transform()));

    Tap("Toggle");
    EXPECT_EQ(values, std::vector<bool>{false});
    EXPECT_FALSE(toggle->IsOn());
    // 0.1 s into the slide the knob must lie strictly between 50 and -50. The 15 frames after that
    // bring the total to 0.25 s, by when it has arrived.
    Frames(10, 0.01f);
    const float x = knob->transform()->position().x;
    EXPECT_LT(x, 50.0f);
    EXPECT_GT(x, -50.0f) << "sliding";
    Frames(15, 0.01f);
    EXPECT_EQ(knob->transform()->position(), glm::vec3(-50, 0, 0));
    EXPECT_EQ(knob->color, glm::vec4(1, 0, 0, 1));

    // Toggle starts a slide towards 50, and the snap to the off side comes before any frame. A
    // slide left running would carry the knob to 50 during the 30 frames.
    toggle->Toggle();
    toggle->UpdateSwitch(false, true);
    Frames(30, 0.01f);
    EXPECT_EQ(knob->transform()->position(), glm::vec3(-50, 0, 0)) << "a snap stops the slide that was running";
    // The snap through UpdateSwitch adds no value: false came from the tap and true from the
    // Toggle call.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));

    toggle->SetInteractable(false);
    Tap("Toggle");
    EXPECT_EQ(values.size(), 2u) << "not interactable: no toggle";
}

// ---- video ----

class Videos final : public meta::video::Primary::IVideoService {
public:
    bool ready = false;
    std::vector<std::string> asked;
    std::shared_ptr<meta::video::Primary::IVideoEventsListener> listener;
    std::int32_t TotalVideosWatched() const override { return 0; }
    bool HasVideo() override { return ready; }
    void Initialize() override {}
    void Dispose() override {}
    // Records the request and keeps the listener without answering. The test plays the outcome
    // itself, at a moment it chooses, even after the button is gone.
    void WatchVideo(const std::string& context, std::shared_ptr<meta::video::Primary::IVideoEventsListener> l) override
    {
        asked.push_back(context);
        listener = std::move(l);
    }
    void Tick(float) override {}
};

TEST_F(ButtonsTest, AVideoButtonIsPressableOnlyAfterARefreshFindsAVideoAndReportsTheOutcome)
{
    auto videos = std::make_shared<Videos>();
    GameObject* object = Box("VideoButton", {0.0f, 0.0f}, {300.0f, 120.0f});
    auto* groupObject = Box("Available", {0.0f, 0.0f}, {100.0f, 100.0f}, object->transform(), false);
    auto* group = groupObject->AddComponent<platform::ui::CanvasGroup>();
    // Starts at 0, so the 1 found after Refresh must have been written by the button.
    group->alpha = 0.0f;
    auto* button = object->AddComponent<ui::VideoButton>();
    button->_videoService = videos;
    button->_background = object->GetComponent<platform::ui::Image>();
    // The button is given a sprite for the available state only, so this starting sprite is the
    // one it shows while there is no video.
    button->_background->spriteName = "video_none";
    button->_videoAvailableSprite = "video_ready";
    button->_videoAvailableGroup = group;
    button->SetContext("X2");
    button->Initialize();
    button->SubscribeToEvents();
    int watched = 0, canceled = 0, errors = 0;
    button->onVideoWatched.Add([&watched] { ++watched; });
    button->onVideoCanceled.Add([&canceled] { ++canceled; });
    button->onVideoError.Add([&errors] { ++errors; });

    button->Refresh();
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(group->alpha, 1.0f) << "the group stays shown without a video";
    EXPECT_EQ(button->_background->spriteName, "video_none");
    Tap("VideoButton");
    EXPECT_TRUE(videos->asked.empty());

    // The fake service announces nothing when ready changes, so the button learns of it from the
    // Refresh below.
    videos->ready = true;
    button->Refresh();
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(button->_background->spriteName, "video_ready");
    Tap("VideoButton");
    ASSERT_EQ(videos->asked, std::vector<std::string>{"X2"});
    // All three outcomes go to the same listener and each raises its own event once, so one answer
    // does not use the listener up.
    videos->listener->OnVideoFinished();
    videos->listener->OnVideoCanceled();
    videos->listener->OnVideoError();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(errors, 1);

    // Undoes SubscribeToEvents: a video is still ready, yet the tap no longer asks for one.
    button->UnSubscribeToEvents();
    Tap("VideoButton");
    EXPECT_EQ(videos->asked.size(), 1u);
    platform::engine::Destroy(object);
    Frames(1, 0.01f);
    // videos still holds the listener through its shared pointer, so the call reaches a living
    // object although the button was destroyed before the last frame.
    videos->listener->OnVideoFinished();
    EXPECT_EQ(watched, 1) << "an answer after the button is gone reaches no one";
}

// ---- strip ----

TEST_F(ButtonsTest, TheStripMovesLeftAndJumpsBackOnceItHasTravelledToItsLastElement)
{
    GameObject* strip = Box("Strip", {0.0f, 30.0f}, {1000.0f, 100.0f}, nullptr, false);
    auto* first = Box("First", {100.0f, 0.0f}, {100.0f, 100.0f}, strip->transform());
    auto* last = Box("Last", {500.0f, 0.0f}, {100.0f, 100.0f}, strip->transform());
    // Kept inactive while the component is added and filled in, so the strip wakes up with both
    // ends and the speed already set.
    strip->SetActive(false);
    auto* scroll = strip->AddComponent<ui::InfiniteScroll>();
    scroll->_firstObject = &platform::ui::RectTransform::Of(*first);
    scroll->_lastObject = &platform::ui::RectTransform::Of(*last);
    scroll->_speed = 100.0f;
    strip->SetActive(true);
    auto& rect = platform::ui::RectTransform::Of(*strip);
    // 8 frames of 0.25 s at a speed of 100 move the strip by 200, from 0 to -200; its y stays
    // untouched.
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, -200.0f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 30.0f);
    // 11 more steps of 25 give -475, one step short of the last element's x of 500.
    Frames(11, 0.25f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, -475.0f);
    // This step reaches -500 and ends at -100, the negated x of the first element. The jump adds
    // no movement of its own, so the next frame gives -125.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, -100.0f) << "at -500 it jumped back to minus the first's x";
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, -125.0f);
}

} // namespace
