// The booted game's districts screen, tapped through as a player would: district 2 is unlocked from its
// card, the new district's overlay plays while the cinematic pays, loads and binds it, and the camera
// comes back once the overlay has gone.

#include "game/GameSystem.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictModel.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictsSystem.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UiDump.h"
#include "scene/camera/CameraService.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/FireUISystem.h"
#include "ui/districts/DistrictsMenuController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using scntest::Block;

// The lines of the subtree under the first line naming `object`.
std::string Subtree(const std::string& block, const std::string& object)
{
    // The space before the name and the " [" after it make the whole name match, so "Tab" does not
    // stop at "NewTab [". The first match in the block wins, and a missing object gives an empty
    // string, which fails a later check for text inside it.
    const size_t at = block.find(" " + object + " [");
    if (at == std::string::npos) return {};
    // When the object is on the block's first line, rfind returns npos and adding 1 wraps it to 0,
    // the start of the block.
    const size_t begin = block.rfind('\n', at) + 1;
    const size_t indent = block.find_first_not_of(' ', begin) - begin;
    size_t end = block.find('\n', at);
    // Depth is read from leading spaces. With the object indented by 4, following lines at 6 or 8
    // are taken in, and the next line at 4 or less ends the subtree. If the last line has no
    // newline, end becomes npos and the rest of the block is returned.
    while (end != std::string::npos) {
        const size_t next = block.find_first_not_of(' ', end + 1);
        // A newline that closes the text has nothing after it, so next is npos. This test must
        // come first, before the subtraction uses next.
        if (next == std::string::npos || next - (end + 1) <= indent) break;
        end = block.find('\n', end + 1);
    }
    return block.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

bool DistrictsHas(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class DistrictsScreenScenario : public scntest::InterfaceScenario {
protected:
    DistrictsScreenScenario() : InterfaceScenario("scn_districts") {}
    std::string DumpAfter(float seconds)
    {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole
        // number does not lose one: 0.5 s gives 30 frames and 2.5 s gives 150.
        game->app->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f);
        return platform::ui::DumpVisibleTree();
    }
    std::shared_ptr<game::currencies::MoneyCurrencyController> Money() const
    {
        return c->Resolve<game::currencies::ICurrenciesService>()->Money();
    }
    std::shared_ptr<game::districts::DistrictController> District(int number) const
    {
        return c->Resolve<game::districts::IDistrictsSystem>()->FindByNumber(number);
    }
};

TEST_F(DistrictsScreenScenario, UnlockDistrictTwoFromItsCardThroughTheOverlay)
{
    // Boot gives up after 600 steps without failing, so the state has to be asserted here before
    // anything is tapped.
    ASSERT_EQ(FlowState(), "Main");
    game->app->RunFrames(70, 1.0f / 60.0f); // the splash has gone
    // Paid in before the map opens, so the card is already affordable when first shown. Money
    // added while the screen is open would not light the card until the next game minute.
    Money()->AddAmount(60000, "TEST", "TEST", "");

    // 1. The map: district 1 with its level and bar, district 2 with its price and the new tab.
    driver->Tap("MapButton");
    std::string dump = DumpAfter(0.5f);
    EXPECT_EQ(FlowState(), "Map");
    std::string screen = Block(dump, "DistrictsMenu");
    // The text is left open after "focus" because the dump goes on with the sort order there.
    ASSERT_TRUE(DistrictsHas(screen, "menu(visible focus")) << dump;
    const std::string first = Subtree(screen, "District_01");
    EXPECT_TRUE(DistrictsHas(first, "text=\"Level 1\"")) << screen;
    EXPECT_TRUE(DistrictsHas(first, " ProgressBar [")) << screen;
    EXPECT_FALSE(DistrictsHas(first, " UnlockButton [")) << screen;
    const std::string second = Subtree(screen, "District_02");
    EXPECT_TRUE(DistrictsHas(second, "text=\"Mill Quarter\"")) << screen;
    EXPECT_TRUE(DistrictsHas(second, " UnlockButton [")) << screen;
    EXPECT_TRUE(DistrictsHas(second, " NewTab [")) << screen;
    EXPECT_FALSE(DistrictsHas(second, " ProgressBarTab [")) << screen;
    EXPECT_FALSE(DistrictsHas(screen, "District_03")) << screen;
    ui::DistrictsMenu* menu = ui->districtsMenuController->GetMenu();
    ASSERT_NE(menu, nullptr);
    // Pool size and card count are kept for step 5, where the reopened screen must match both. The
    // menu pointer is used again there too, so the menu object has to outlive its closing.
    const int pool = menu->PoolSize();
    const size_t cards = menu->Widgets().size();
    // There is a card for each district, even those the dump leaves out, such as District_03 at
    // this point.
    EXPECT_EQ(cards, c->Resolve<game::districts::IDistrictsSystem>()->Districts().size());
    auto* locked = menu->GetFirstDistrictInfoWidget([](const game::districts::DistrictController& d) { return !d.IsUnlocked(); });
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->gameObject()->name(), "District_02");
    EXPECT_EQ(menu->GetFirstDistrictInfoWidget([](const game::districts::DistrictController& d) { return d.Number() > 99; }),
              nullptr);

    // 2. The unlock starts the cinematic; the screen pays nothing itself.
    const double before = Money()->GetAmount();
    const double cost = District(2)->model->GetUnlockCost();
    // With a price of zero the balance checks below could not tell a payment from none.
    ASSERT_GT(cost, 0.0);
    platform::engine::LogCapture log;
    // A price button clicks on the first frame it is held.
    driver->Press("District_02/UnlockButton");
    // The step between press and release gives the button a frame in which it is held.
    game->app->Step(1.0f / 60.0f);
    driver->Release();
    dump = DumpAfter(0.5f);
    // Lines of all levels are gathered only to explain a failure of the flow check; they fail
    // nothing themselves.
    std::string errors;
    for (const std::string& line : log.Texts()) errors += line + "\n";
    EXPECT_EQ(FlowState(), "DistrictCinematic") << errors;
    std::string overlay = Block(dump, "DistrictCinematicMenu");
    ASSERT_TRUE(DistrictsHas(overlay, "menu(showing")) << dump;
    EXPECT_TRUE(DistrictsHas(Subtree(overlay, "DistrictName"), "text=\"Mill Quarter\"")) << overlay;
    EXPECT_EQ(Block(dump, "DistrictsMenu"), "") << dump;
    EXPECT_FALSE(District(2)->IsUnlocked());
    // At least, not equal: income may have come in since the balance was read, but the price must
    // not have gone out.
    EXPECT_GE(Money()->GetAmount(), before) << "the overlay's show comes before the payment";

    // 3. Once the show has played, the cinematic pays, loads and binds the district.
    dump = DumpAfter(2.5f);
    // Only errors tagged "#Audio#" fail the test here; other error lines pass.
    for (const std::string& line : log.Texts(platform::engine::LogLevel::Error))
        EXPECT_EQ(line.find("#Audio#"), std::string::npos) << "the show's sounds are the game's own: " << line;
    EXPECT_TRUE(District(2)->IsUnlocked());
    EXPECT_TRUE(game->app->Scenes().IsLoaded("District_02"));
    EXPECT_NE(District(2)->View(), nullptr);
    // The income of these few seconds comes on top of what is left after the price.
    EXPECT_GE(Money()->GetAmount(), before - cost);
    // With 60,000 before and a price of 50,000, the balance must lie from 10,000 up to but not
    // including 11,000, which leaves room for income.
    EXPECT_LT(Money()->GetAmount(), before - cost + 1000.0) << "the unlock was paid once";
    EXPECT_TRUE(DistrictsHas(Block(dump, "DistrictCinematicMenu"), "menu(visible")) << dump;
    // The lock is read from the concrete service, so the resolved interface is cast down and the
    // result checked before use.
    auto camera = std::dynamic_pointer_cast<scene::CameraService>(c->Resolve<scene::ICameraService>());
    ASSERT_TRUE(camera);
    ASSERT_NE(camera->ElementLockedOn(), nullptr);
    EXPECT_EQ(camera->ElementLockedOn()->name(), "D02_STATION");

    // 4. After the hold and the hide, the overlay is gone and the main menu is back.
    dump = DumpAfter(2.0f + 1.5f + 0.5f);
    EXPECT_EQ(Block(dump, "DistrictCinematicMenu"), "") << dump;
    EXPECT_EQ(FlowState(), "Main");
    EXPECT_TRUE(DistrictsHas(Block(dump, "MainMenu"), "menu(visible")) << dump;
    EXPECT_EQ(camera->ElementLockedOn(), nullptr) << "the camera is handed back";

    // 5. The map again: district 2 is levelled, district 3 shows locked with its price.
    driver->Tap("MapButton");
    dump = DumpAfter(0.5f);
    screen = Block(dump, "DistrictsMenu");
    EXPECT_TRUE(DistrictsHas(Subtree(screen, "District_02"), "text=\"Level 1\"")) << screen;
    const std::string third = Subtree(screen, "District_03");
    EXPECT_TRUE(DistrictsHas(third, " UnlockButton [")) << screen;
    EXPECT_FALSE(DistrictsHas(third, " ProgressBarTab [")) << screen;
    // Only the next locked district is shown: district 2 before the unlock, district 3 after it.
    EXPECT_FALSE(DistrictsHas(screen, "District_04")) << screen;
    EXPECT_EQ(menu->Widgets().size(), cards) << "the same cards again";
    EXPECT_EQ(menu->PoolSize(), pool) << "from the same pool, not grown";
}

TEST_F(DistrictsScreenScenario, ALockedCardBrightensOnlyAtTheGameMinuteAfterTheMoneyCame)
{
    ASSERT_EQ(FlowState(), "Main");
    game->app->RunFrames(70, 1.0f / 60.0f);
    driver->Tap("MapButton");
    game->app->RunFrames(30, 1.0f / 60.0f);
    ui::DistrictsMenu* menu = ui->districtsMenuController->GetMenu();
    ASSERT_NE(menu, nullptr);
    auto* card = menu->GetFirstDistrictInfoWidget([](const game::districts::DistrictController& d) { return d.Number() == 2; });
    ASSERT_NE(card, nullptr);
    struct Look {
        const char* when;
        bool newTab;
        // Refers to the card's own material name instead of copying it; the card outlives each
        // check.
        const std::string& material;
        bool interactable;
    };
    // The card is read afresh on each call, so the three calls compare the same widget at three
    // moments. The title colour is expected to follow the new tab.
    auto expect = [card](const Look& look) {
        SCOPED_TRACE(look.when);
        EXPECT_EQ(card->_newTab->activeSelf(), look.newTab);
        EXPECT_EQ(card->_icon->materialName, look.material);
        EXPECT_EQ(card->_titleLabel->color, look.newTab ? card->_unlockedTitleColor : card->_lockedTitleColor);
        EXPECT_EQ(card->UnlockButton()->Interactable(), look.interactable);
    };
    expect({"short of money", false, card->_greyMaterial, false});
    Money()->AddAmount(60000, "TEST", "TEST", "");
    game->app->Step(1.0f / 60.0f);
    expect({"the money came, the minute has not", false, card->_greyMaterial, false});
    // Called directly, so the test need not wait for the game's clock. The frame stepped before it
    // shows that time alone does not brighten the card.
    ui->OnGameMinuteElapsed(0);
    expect({"at the game minute", true, card->_regularMaterial, true});
}

TEST_F(DistrictsScreenScenario, FiresPutOutRefreshTheOpenScreenAndTheLastLevelFillsTheBar)
{
    ASSERT_EQ(FlowState(), "Main");
    game->app->RunFrames(70, 1.0f / 60.0f);
    auto& controller = *ui->districtsMenuController;
    auto statistics = c->Resolve<meta::statistics::Primary::IStatisticsSystem>();
    auto first = District(1);
    const std::string key = first->Progress()->FireStatisticKey();
    // Later checks count from this baseline, so refreshes made during the boot do not matter.
    const int closedRefreshes = controller.refreshes;
    // This fire still counts in the statistic, which is why the card reads "1" once the screen
    // opens.
    statistics->AddDouble(key, 1);
    EXPECT_EQ(controller.refreshes, closedRefreshes) << "a closed screen is not refreshed";

    driver->Tap("MapButton");
    game->app->RunFrames(30, 1.0f / 60.0f);
    ui::DistrictsMenu* menu = controller.GetMenu();
    auto* card = menu->GetFirstDistrictInfoWidget([](const game::districts::DistrictController& d) { return d.Number() == 1; });
    ASSERT_NE(card, nullptr);
    // No frame runs between these additions. The controller counts three refreshes at once, while
    // the card still shows 1 until the next step brings it to 1 + 3 = 4.
    for (int i = 0; i < 3; ++i) statistics->AddDouble(key, 1);
    EXPECT_EQ(controller.refreshes, closedRefreshes + 3);
    EXPECT_EQ(card->_firesOutLabel->text, "1") << "the cards follow once a frame";
    EXPECT_TRUE(menu->IsRefreshPending());
    game->app->Step(1.0f / 60.0f);
    EXPECT_EQ(card->_firesOutLabel->text, "4");
    EXPECT_FALSE(menu->IsRefreshPending());

    // Money enough for the level, but the bar is not full.
    Money()->AddAmount(1e6, "TEST", "TEST", "");
    ui->OnGameMinuteElapsed(0);
    // Money alone is not enough: the upgrade button stays on the card but cannot be pressed.
    ASSERT_FALSE(first->Progress()->CanLevelUp());
    EXPECT_TRUE(card->UpgradeButton()->gameObject()->activeSelf());
    EXPECT_FALSE(card->UpgradeButton()->Interactable());

    // The level is set straight on the model, without payment or fires, and the explicit refresh
    // then updates the card with no frame stepped.
    first->model->level = first->Progress()->MaxLevel();
    menu->Refresh();
    EXPECT_TRUE(card->_maxTab->activeSelf());
    // At the top level the button is hidden altogether, not just disabled as it was above.
    EXPECT_FALSE(card->UpgradeButton()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(card->_progressBar->value(), 1.0f);
    EXPECT_EQ(card->_fillImage->color, card->_progressBarMaxColor);
}

} // namespace
