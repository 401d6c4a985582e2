/*
 * Drives the header's money and gems counters through a fake wallet, simulated frames and taps,
 * and checks the label, effect, sound and shop event that come out. The fixture builds one widget
 * at a time around a wallet that the test can still change, so a test sets the wallet first, calls
 * the widget next and then lets frames pass. Amounts shown at once and amounts counted over a
 * second go through separate calls, and the tests pin down how the two mix.
 */
#include "meta/formats/Formats.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "tests/ui/framework_Pointer_Support.h"
#include "tests/ui/header_Support.h"
#include "ui/FireMenu.h"
#include "ui/FireUISystem.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopMenuController.h"
#include "ui/header/HeaderCurrencyWidget.h"
#include "ui/header/HeaderGemsWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::GameObject;

// Steps that are exact in binary, so the counts land on round values.
constexpr float kStep = 0.125f;

// Holds the wallet and the parts of the latest widget. The raw pointers are overwritten by the
// next MoneyWidget() call, so a test that builds two widgets reads the second one through them.
class HeaderWidgetTest : public frameworktest::PointerFixture {
protected:
    void SetUp() override
    {
        PointerFixture::SetUp();
        money = std::make_shared<headertest::Wallet>();
    }

    // "MoneyWidget" with its icon, amount label, effect and sound, initialised and tied to `money`.
    ui::HeaderCurrencyWidget* MoneyWidget()
    {
        GameObject* object = Box("MoneyWidget", {0.0f, 800.0f}, {300.0f, 100.0f}, nullptr, false);
        GameObject* icon = Box("Icon", {-100.0f, 0.0f}, {80.0f, 80.0f}, object->transform());
        label = GameObject::Create("Amount", object->transform())->AddComponent<platform::ui::Text>();
        GameObject* fxObject = GameObject::Create("Fx", object->transform());
        fxObject->SetActive(false);
        fx = fxObject->AddComponent<platform::engine::ParticleSystem>();
        fx->SetPlayOnAwake(false);
        fx->SetLoop(false);
        // The object is off while its parts are being added and its fields are still empty.
        // Initialize() comes after the fields are set, and the currency is tied last.
        object->SetActive(false);
        sound = object->AddComponent<platform::engine::AudioSource>();
        sound->SetPlayOnAwake(false);
        sound->SetClip(std::make_shared<platform::engine::AudioClip>("coins", 0.5f));
        auto* widget = object->AddComponent<ui::HeaderCurrencyWidget>();
        widget->_icon = icon->transform();
        widget->_amountLabel = label;
        widget->_fx = fx;
        widget->_audioSource = sound;
        widget->Initialize();
        widget->AssociateCurrency(money);
        return widget;
    }
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting down: 0.5 s gives
    // 4.5, so 4 frames, and 0.25 s gives 2.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    std::string Shown() const { return label->text; }

    // Shared with the widget, so a test changes what the next Refresh() sees by writing to it
    // here.
    std::shared_ptr<headertest::Wallet> money;
    platform::ui::Text* label = nullptr;
    platform::engine::ParticleSystem* fx = nullptr;
    platform::engine::AudioSource* sound = nullptr;
};

TEST_F(HeaderWidgetTest, OnlyARiseAfterTheFirstDisplayPlaysTheEffectAndItsSound)
{
    money->lifetime = 5000.0;
    money->amount = 1200.0;
    auto* widget = MoneyWidget();
    EXPECT_FALSE(fx->gameObject()->activeSelf()) << "the effect starts switched off";

    // This first display takes 1200 as the amount that later ones are compared with, so the rise
    // from nothing to 1200 stays silent.
    widget->Refresh();
    EXPECT_EQ(Shown(), meta::Formats::ToNumberFormat(1200.0)) << "the saved money, at once";
    EXPECT_EQ(fx->playCount(), 0) << "the first display is no rise";
    EXPECT_EQ(widget->CheckedAmount(), 1200.0);

    struct Case {
        double amount;
        int plays;
        const char* why;
    };
    // The rows run in order on one widget and the play counts add up. 1500 is above 1200 and
    // plays; 900 plays nothing but becomes the new reference, which is why 901 plays although it
    // is far below 1500.
    const std::vector<Case> cases = {
        {1500.0, 1, "a collection"},
        {1500.0, 1, "the same amount again"},
        {900.0, 1, "a spending"},
        {901.0, 2, "a rise over the spending"},
    };
    for (const Case& c : cases) {
        widget->ShowAmount(c.amount);
        EXPECT_EQ(Shown(), meta::Formats::ToNumberFormat(c.amount)) << c.why;
        EXPECT_EQ(fx->playCount(), c.plays) << c.why;
        EXPECT_EQ(sound->playCount(), c.plays) << c.why;
    }
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_FALSE(widget->IsCounting()) << "ShowAmount without a running count changes nothing over time";
}

// A count runs linearly from the shown amount to its target in one second. An immediate amount
// given meanwhile moves the shown value by the same difference as the target and leaves the
// remaining time alone.
TEST_F(HeaderWidgetTest, AChangeDuringACountShiftsItAndKeepsItsEndTime)
{
    struct Case {
        double given;
        double current;
        const char* why;
    };
    const std::vector<Case> cases = {
        {200.0, 170.0, "40 more than the count's target moves the label from 130 to 170"},
        {0.0, 0.0, "a shift below 0 starts the count from 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        money->lifetime = 1000.0;
        auto* widget = MoneyWidget();
        widget->ShowAmount(100.0);
        // From 100 to 160 in one second, so the label reads 130 after half of it.
        widget->ShowAmountOvertime(160.0);
        EXPECT_DOUBLE_EQ(widget->PreviousAmount(), 100.0);
        Seconds(0.5f);
        EXPECT_EQ(Shown(), "130");
        EXPECT_FLOAT_EQ(widget->RemainingCountTime(), 0.5f);

        // Given 200, the shift is 200 - 160 = 40 and 130 becomes 170. Given 0, the shift is -160,
        // and 130 - 160 = -30 is raised to 0.
        widget->ShowAmount(c.given);
        EXPECT_DOUBLE_EQ(widget->PreviousAmount(), 130.0);
        EXPECT_DOUBLE_EQ(widget->CurrentAmount(), c.current);
        EXPECT_DOUBLE_EQ(widget->TargetAmount(), c.given);
        EXPECT_EQ(Shown(), meta::Formats::ToNumberFormat(c.current));
        EXPECT_FLOAT_EQ(widget->RemainingCountTime(), 0.5f);

        Seconds(0.25f);
        EXPECT_TRUE(widget->IsCounting());
        // Half of the remaining 0.5 s has passed, so the label is midway: (170 + 200) / 2 = 185 in
        // the first case, 0 in the second.
        EXPECT_EQ(Shown(), meta::Formats::ToNumberFormat((c.current + c.given) / 2.0)) << "linear";
        Seconds(0.25f);
        EXPECT_FALSE(widget->IsCounting()) << "it ends when the old count would have";
        EXPECT_EQ(Shown(), meta::Formats::ToNumberFormat(c.given));
        // The next pass builds another object named "MoneyWidget", so this one is switched off,
        // destroyed and given a frame first.
        widget->gameObject()->SetActive(false);
        platform::engine::Destroy(widget->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(HeaderWidgetTest, ACountOverTimeRunsOneSecondWithoutEffectEvenToTheSameAmount)
{
    money->lifetime = 1000.0;
    auto* widget = MoneyWidget();
    widget->ShowAmount(400.0);
    // 400 was the first display, so this is the one rise that plays the effect. The count of 1
    // must still hold at the end.
    widget->ShowAmount(500.0);
    ASSERT_EQ(fx->playCount(), 1);

    widget->ShowAmountOvertime(500.0);
    EXPECT_TRUE(widget->IsCounting()) << "the same amount still starts a count";
    EXPECT_FLOAT_EQ(widget->RemainingCountTime(), 1.0f);
    Seconds(0.5f);
    EXPECT_EQ(Shown(), "500");
    Seconds(0.5f);
    EXPECT_FALSE(widget->IsCounting());

    // From 500 to 900, a quarter of a second adds a quarter of 400, hence 600. The next count then
    // covers 600 to 700 in a full second of its own, hence 650 halfway.
    widget->ShowAmountOvertime(900.0);
    Seconds(0.25f);
    EXPECT_EQ(Shown(), "600");
    widget->ShowAmountOvertime(700.0);
    EXPECT_DOUBLE_EQ(widget->PreviousAmount(), 600.0) << "a new count starts from what the label shows";
    Seconds(0.5f);
    EXPECT_EQ(Shown(), "650");
    Seconds(0.5f);
    EXPECT_EQ(Shown(), "700");
    EXPECT_EQ(fx->playCount(), 1) << "counts play no effect";
    EXPECT_DOUBLE_EQ(widget->CheckedAmount(), 500.0) << "and leave the last checked amount alone";
}

TEST_F(HeaderWidgetTest, ACurrencyNeverEarnedKeepsTheCounterHiddenAndForgetsWhatItWasShown)
{
    auto* widget = MoneyWidget();
    // A mark that no amount would produce, so finding it later proves the label was never written.
    label->text = "-";
    widget->Refresh();
    EXPECT_FALSE(widget->gameObject()->activeSelf()) << "lifetime 0";
    widget->ShowAmount(50.0);
    widget->ShowAmountOvertime(80.0);
    EXPECT_EQ(Shown(), "-");
    // -1 stands for no amount checked yet, which tells it apart from a real amount of 0.
    EXPECT_DOUBLE_EQ(widget->CheckedAmount(), -1.0);
    EXPECT_FALSE(widget->IsCounting());

    money->lifetime = 1.0;
    money->amount = 1.0;
    widget->Refresh();
    EXPECT_TRUE(widget->gameObject()->activeSelf());
    EXPECT_EQ(Shown(), "1");
    EXPECT_EQ(fx->playCount(), 0) << "the first display after the currency appears is no rise either";

    // The wallet still has a lifetime of 1, so the widget turns invisible because it let go of the
    // currency, not because of the wallet's values.
    widget->Dispose();
    EXPECT_FALSE(widget->ShouldBeVisible()) << "disposal forgets the currency";
    widget->Refresh();
    EXPECT_FALSE(widget->gameObject()->activeSelf());
}

TEST_F(HeaderWidgetTest, TheGemsButtonOpensTheShopOnlyWhileTheShopIsNotUp)
{
    auto gems = std::make_shared<headertest::GemsWallet>();
    gems->gems = 1234;
    headertest::RecordingFlow flow;
    auto system = std::make_shared<ui::FireUISystem>();
    // The system gets a plain pointer to the flow. The flow is declared first and so outlives the
    // system.
    system->SetFlow(&flow);

    GameObject* object = Box("GemsWidget", {0.0f, 600.0f}, {300.0f, 100.0f}, nullptr, false);
    auto* amount = GameObject::Create("Amount", object->transform())->AddComponent<platform::ui::Text>();
    GameObject* fxObject = GameObject::Create("Fx", object->transform());
    fxObject->SetActive(false);
    fxObject->AddComponent<platform::engine::ParticleSystem>()->SetPlayOnAwake(false);
    auto* button = Box("GemsShopButton", {100.0f, 0.0f}, {100.0f, 100.0f}, object->transform())
                       ->AddComponent<ui::ButtonBase>();
    auto* widget = object->AddComponent<ui::HeaderGemsWidget>();
    widget->_uiSystem = system.get();
    widget->_amountLabel = amount;
    widget->_fx = fxObject->GetComponent<platform::engine::ParticleSystem>();
    widget->_shopButton = button;
    // Switched on by hand so that the check after the setup calls shows that they switch it off.
    fxObject->SetActive(true);
    widget->Initialize();
    widget->AssociateCurrency(gems);
    EXPECT_FALSE(fxObject->activeSelf());

    widget->Refresh();
    EXPECT_EQ(amount->text, meta::Formats::ToNumberFormat(1234.0));

    Tap("GemsShopButton");
    EXPECT_EQ(flow.events, std::vector<std::string>{"SHOP_BUTTON_CLICKED"});

    auto* shop = GameObject::Create("ShopMenu")->AddComponent<ui::ShopMenu>();
    system->shopMenuController->menu = shop;
    shop->ShowInstantly();
    Tap("GemsShopButton");
    EXPECT_EQ(flow.events.size(), 1u) << "the shop is up: nothing";

    // With the shop hidden again, a tap would open it if the button were still subscribed, so the
    // unchanged event count comes from the unsubscribing alone.
    shop->HideInstantly();
    widget->UnSubscribeToEvents();
    Tap("GemsShopButton");
    EXPECT_EQ(flow.events.size(), 1u) << "unsubscribed";
    widget->Dispose();
    EXPECT_EQ(widget->GemsController(), nullptr);
}

} // namespace
