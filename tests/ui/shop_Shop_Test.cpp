// The booted game's shop: one offer per card pack, a view that starts at the top, glides to the packs on
// request (now or at the next show) and hands a chosen pack to the pack popup, whatever the balance.

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogCapture.h"
#include "kernel/fsm/IFsm.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiDump.h"
#include "server/gamedata/IGameStaticModel.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/FireUISystem.h"
#include "ui/cards/SpinInfoPopupController.h"
#include "ui/framework/UIExtensions.h"
#include "ui/shop/ShopMenu.h"
#include "ui/shop/ShopMenuController.h"
#include "ui/shop/IShopMenuEventsListener.h"
#include "ui/shop/ShopSpinWidget.h"

#include "game/models/FireStaticModel.h"
#include "meta/cards/ICardsService.h"
#include "ui/cards/GachaPrizesMenuController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using scntest::Block;

// Drives the shop with the taps a player makes and reads the list's position from the live menu.
// Time here is game time only, with no real waiting between frames.
class ShopScenario : public scntest::InterfaceScenario {
protected:
    ShopScenario() : InterfaceScenario("scn_shop") {}

    void Run(float seconds) { game->app->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    // Null while there is no controller. Position and PacksPosition use the result unchecked, so a
    // test has to open the shop before calling them.
    ui::ShopMenu* Shop() const { return ui->shopMenuController ? ui->shopMenuController->GetMenu() : nullptr; }
    // 1 is the top of the list, and the value falls as the view moves down.
    float Position() const { return Shop()->Scroll()->verticalNormalizedPosition(); }
    // Where centring the packs would leave the list, worked out at once and put back.
    float PacksPosition() const
    {
        auto* scroll = Shop()->Scroll();
        const float before = scroll->verticalNormalizedPosition();
        // Moves the list immediately, so the end position can be read without running a frame; the
        // saved position is then restored, and the measurement leaves no trace.
        ui::UIExtensions::ScrollToCenter(*scroll, *Shop()->CardsContainer());
        const float end = scroll->verticalNormalizedPosition();
        scroll->SetVerticalNormalizedPosition(before);
        return end;
    }
    void OpenShop()
    {
        driver->Tap("GemsShopButton");
        Run(0.6f);
    }
    void CloseShop()
    {
        driver->Tap("ShopMenu/CloseButton");
        Run(0.6f);
    }
};

TEST_F(ShopScenario, ListsEveryPackStartsAtTheTopAndGlidesToThePacks)
{
    ASSERT_EQ(FlowState(), "Main");
    Run(1.2f);
    OpenShop();
    ASSERT_NE(Shop(), nullptr);
    ASSERT_NE(Block(platform::ui::DumpVisibleTree(), "ShopMenu").find("menu(visible focus"), std::string::npos);
    EXPECT_FLOAT_EQ(Position(), 1.0f) << "a show starts at the top";
    const float packs = PacksPosition();
    // Without this distance, a tab that did nothing would still pass the position check below.
    ASSERT_LT(packs, 0.99f) << "the packs lie below the first view";

    // The tab glides there over 0.2 s, past the end and back.
    driver->Tap("CardPacksTabButton");
    float lowest = Position();
    // 18 frames are 0.3 s, longer than the 0.2 s glide, so the list has settled when the loop
    // ends.
    for (int frame = 0; frame < 18; ++frame) {
        game->app->Step(1.0f / 60.0f);
        lowest = std::min(lowest, Position());
    }
    // Lower on the list means a smaller number, so an overshoot shows as a minimum below the
    // target. The margin equals the tolerance of the next check, which keeps rounding noise from
    // counting as one.
    EXPECT_LT(lowest, packs - 1e-4f) << "the back-out ease overshoots";
    EXPECT_NEAR(Position(), packs, 1e-4f);
    const std::string block = Block(platform::ui::DumpVisibleTree(), "ShopMenu");
    auto statics = c->Resolve<server::gamedata::IGameStaticModel>();
    const auto spins = statics->GachaSpins();
    ASSERT_FALSE(spins.empty());
    for (const std::string& id : spins) {
        // The space and " [" around the name make it match whole, so an id that begins another id
        // cannot stand in for it.
        EXPECT_NE(block.find(" ShopSpin_" + id + " ["), std::string::npos) << id << "\n" << block;
        EXPECT_NO_FATAL_FAILURE(driver->Find("ShopSpin_" + id + "/BuyButton"));
    }

    // Asked again from where it stands, it stays.
    auto sequence = ui::ShopMenu::ScrollToCenter(*Shop()->Scroll(), *Shop()->CardsContainer(), 0.2f);
    Run(0.3f);
    EXPECT_NEAR(Position(), packs, 1e-4f);
}

TEST_F(ShopScenario, ATargetAskedForWhileHiddenWaitsForTheNextShow)
{
    Run(1.2f);
    OpenShop();
    // Measured while the shop is open, to compare with where the next show ends up.
    const float packs = PacksPosition();
    CloseShop();
    ASSERT_FALSE(Shop()->IsVisible());

    // As the prizes screen does when it closes over a hidden shop.
    Shop()->ScrollToTarget(Shop()->CardsContainer(), false);
    // With false as the second argument, the hidden shop only stores the target; the list is not
    // expected to move until the show.
    EXPECT_EQ(Shop()->PendingTarget(), Shop()->CardsContainer());
    driver->Tap("GemsShopButton");
    bool sawTop = false;
    for (int frame = 0; frame < 60 && !Shop()->IsVisible(); ++frame) {
        game->app->Step(1.0f / 60.0f);
        // Sampled on each frame until the menu is visible, since the pending glide soon moves the
        // list away from the top.
        sawTop = sawTop || Position() == 1.0f;
    }
    EXPECT_TRUE(sawTop) << "the show starts at the top";
    // The request is used up by one show; left in place, it would send later shows to the packs as
    // well.
    EXPECT_EQ(Shop()->PendingTarget(), nullptr);
    Run(0.3f);
    EXPECT_NEAR(Position(), packs, 1e-4f);

    // Instant: at once, whatever the screen shows.
    Shop()->Scroll()->SetVerticalNormalizedPosition(1.0f);
    Shop()->ScrollToTarget(Shop()->CardsContainer(), true);
    EXPECT_NEAR(Position(), packs, 1e-4f);
}

TEST_F(ShopScenario, AnUnaffordablePackStillOpensItsPopup)
{
    Run(1.2f);
    OpenShop();
    driver->Tap("CardPacksTabButton");
    Run(0.3f);
    auto* epic = driver->Find("ShopSpin_EPIC_GACHA_SPIN").GetComponent<ui::ShopSpinWidget>();
    ASSERT_NE(epic, nullptr);
    ASSERT_NE(epic->Spin(), nullptr);
    // The test means something only if the price is out of reach, so an affordable pack stops it
    // here.
    ASSERT_FALSE(epic->Buy()->HasEnoughMoney(epic->Spin()->amount)) << "a new player cannot pay for the epic pack";
    Run(0.5f);
    EXPECT_TRUE(epic->Buy()->Interactable()) << "the shop does not tick its price buttons";

    for (const char* tap : {"ShopSpin_EPIC_GACHA_SPIN/PackPicture", "ShopSpin_BASIC_GACHA_SPIN/BuyButton"}) {
        // The first round leaves its popup open, so it is closed and given 0.6 s to go before the
        // next pack is pressed.
        if (ui->spinInfoPopupController->IsVisible()) {
            ui->spinInfoPopupController->HideMenu();
            Run(0.6f);
        }
        // A price button clicks on the first frame of a hold.
        driver->Press(tap);
        game->app->Step(1.0f / 60.0f);
        driver->Release();
        game->app->Step(1.0f / 60.0f);
        // Each tap names another pack, so the popup's pack is this tap's.
        ASSERT_TRUE(ui->spinInfoPopupController->GetMenu()->Spin().has_value()) << tap;
        // Takes the pack id out of the tap path: "ShopSpin_" is 9 characters, and in
        // "ShopSpin_EPIC_GACHA_SPIN/PackPicture" the slash is at 24, so 24 - 9 = 15 characters
        // give "EPIC_GACHA_SPIN".
        EXPECT_EQ(ui->spinInfoPopupController->GetMenu()->Spin()->id,
                  std::string(tap).substr(9, std::string(tap).find('/') - 9))
            << tap;
        Run(0.6f);
    }
}

TEST_F(ShopScenario, AnOfferNamingNoSpinStaysHiddenAndDeaf)
{
    struct Listener final : ui::IShopMenuEventsListener {
        int calls = 0;
        void OnPurchaseSpin(const meta::FireGachaSpinStaticModel&) override { ++calls; }
    } listener;
    // Built by hand because the shop's own offers come from real spins. The fields and the
    // listener are set before Initialize, which looks the id up.
    auto* object = platform::engine::GameObject::Create("ShopSpin_NOPE");
    auto* picture = platform::engine::GameObject::Create("PackPicture", object->transform());
    auto* widget = object->AddComponent<ui::ShopSpinWidget>();
    widget->_cardButton = picture->AddComponent<platform::ui::Button>();
    widget->_staticModel = c->Resolve<server::gamedata::IGameStaticModel>();
    widget->_spinId = "NOPE";
    widget->SetListener(&listener);
    platform::engine::LogCapture log;
    widget->Initialize();
    // Exactly one error, and it names the bad id, so the faulty offer can be found from the log.
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "\"NOPE\""));
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(widget->Spin(), nullptr);
    // Invoked directly on the button, since a hidden widget cannot be tapped; this shows that the
    // click leads nowhere even when it does arrive.
    widget->_cardButton.get()->InvokeClick();
    EXPECT_EQ(listener.calls, 0);
    platform::engine::Destroy(object);
}

TEST_F(ShopScenario, ThePrizesScreenStacksOverTheShopAndOnlyItCloses)
{
    Run(1.2f);
    // Opened before the shop, so the final check covers errors from the whole path, not just from
    // the prizes screen.
    platform::engine::LogCapture log;
    OpenShop();
    EXPECT_EQ(FlowState(), "ShopOpen");
    kernel::IFsm* flow = ui->UiFlow();
    ASSERT_NE(flow, nullptr);
    // One prize, as the cards listener hands it over; the screen's reveal runs before it takes focus.
    auto statics = c->Resolve<game::FireStaticModel>();
    auto cards = c->Resolve<meta::ICardsService>();
    auto result = meta::CardPackOpeningResult::Success("BASIC_GACHA_SPIN");
    const std::string cardId = statics->CardsIds().front();
    result.cards.push_back(cards->Find(cardId)->Model);
    result.AddFragments(cardId, 1);
    // The result is handed over before the event that shows the screen, so the prizes are in place
    // when the reveal starts.
    ui->gachaPrizesMenuController->SetData(result);
    flow->SendEvent("SHOW_GACHA_PRIZES_MENU");
    Run(4.0f);
    EXPECT_EQ(FlowState(), "ShopPrizes");
    std::string dump = platform::ui::DumpVisibleTree();
    EXPECT_NE(Block(dump, "GachaPrizesMenu").find("menu(visible focus"), std::string::npos) << dump;
    // Matches without "focus", because the prizes screen on top now holds it.
    EXPECT_NE(Block(dump, "ShopMenu").find("menu(visible "), std::string::npos) << "the shop stays beneath\n" << dump;

    flow->SendEvent("CLOSE_BUTTON_CLICKED");
    Run(0.8f);
    // One close event goes back a single level, from ShopPrizes to ShopOpen; the shop needs its
    // own close below to reach Main.
    EXPECT_EQ(FlowState(), "ShopOpen");
    dump = platform::ui::DumpVisibleTree();
    EXPECT_TRUE(Block(dump, "GachaPrizesMenu").empty()) << dump;
    EXPECT_NE(Block(dump, "ShopMenu").find("menu(visible focus"), std::string::npos) << dump;

    CloseShop();
    EXPECT_EQ(FlowState(), "Main");
    EXPECT_FALSE(Shop()->IsVisible());
    // The message is evaluated only when the expectation fails, and then there is at least one
    // error, so index 0 exists.
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 0u) << log.Texts(platform::engine::LogLevel::Error)[0];
}

} // namespace
