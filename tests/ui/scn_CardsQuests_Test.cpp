// The booted game's card packs and quests, tapped as a player would: a pack bought with gems through the
// shop and its prizes pressed through, the collection that follows, and a quest claimed (and refused).

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/premium/GemsController.h"
#include "game/models/FireStaticModel.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "localserver/CardStore.h"
#include "localserver/LocalServer.h"
#include "localserver/QuestRoutes.h"
#include "localserver/UserStore.h"
#include "meta/cards/CardLevelling.h"
#include "meta/cards/ICardsService.h"
#include "meta/formats/Formats.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestGroupController.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/engine/LogCapture.h"
#include "server/UserModel.h"
#include "tests/ui/scn_InterfaceScenario.h"
#include "ui/cards/CardsCollectionMenuController.h"
#include "ui/cards/GachaPrizesMenuController.h"
#include "ui/cards/SpinInfoPopupController.h"
#include "ui/popups/BinaryChoicePopupController.h"
#include "ui/popups/LoadingPopupController.h"
#include "ui/quests/QuestsMenuController.h"
#include "ui/shop/ShopMenuController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>

namespace {

using scntest::Block;

// The dump line of the first object `name` in the block, or empty.
std::string Line(const std::string& block, const std::string& name)
{
    const size_t at = block.find(" " + name + " [");
    if (at == std::string::npos) return {};
    const size_t begin = block.rfind('\n', at) + 1;
    return block.substr(begin, block.find('\n', at) - begin);
}

int32_t Won(const meta::CardPackOpeningResult& result, const std::string& cardId)
{
    const auto it = result.cardFragments.find(cardId);
    return it == result.cardFragments.end() ? 0 : it->second;
}

class CardsQuestsScenario : public scntest::InterfaceScenario {
protected:
    CardsQuestsScenario() : InterfaceScenario("scn_cards_quests") {}

    void Run(float seconds) { game->app->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    // Replies come over loopback HTTP: frames with a little real time until `done`.
    bool StepUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 900 && !done(); ++i) {
            game->app->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // A price button clicks on the first frame of a hold.
    void Press(const std::string& name)
    {
        driver->Press(name);
        game->app->Step(1.0f / 60.0f);
        driver->Release();
        game->app->Step(1.0f / 60.0f);
    }
    std::string Dump() { return platform::ui::DumpVisibleTree(); }
    localserver::Database& Db() { return game->server->server->Db(); }
    std::string UserId() { return c->Resolve<server::UserModel>()->id_user; }
    long long ServerGems() { return localserver::UserStore::ResourceAmount(Db(), UserId(), "gems").value_or(-1); }
};

TEST_F(CardsQuestsScenario, ABasicPackBoughtWithGemsLevelsItsCardsAndTheCollectionListsThemFirst)
{
    Run(1.2f);
    auto statics = c->Resolve<game::FireStaticModel>();
    auto cards = c->Resolve<meta::ICardsService>();
    const long long gems0 = ServerGems();
    ASSERT_GE(gems0, 20) << "a new player can pay for the basic pack";

    // The shop, from the top bar, at its packs.
    driver->Tap("GemsShopButton");
    Run(0.6f);
    driver->Tap("CardPacksTabButton");
    Run(0.4f);
    std::string shop = Block(Dump(), "ShopMenu");
    for (const auto& id : statics->GachaSpins()) EXPECT_NE(shop.find(" ShopSpin_" + id + " ["), std::string::npos) << id;

    // The pack's popup: its title, total and rows.
    Press("ShopSpin_BASIC_GACHA_SPIN/PackPicture");
    Run(0.6f);
    std::string popup = Block(Dump(), "SpinInfoPopup");
    ASSERT_FALSE(popup.empty());
    EXPECT_NE(Line(popup, "Title").find("text=\"" + kernel::ExtensionsUtil::Localized("UI_SPIN_TIER_0", "UI") + "\""),
              std::string::npos)
        << popup;
    EXPECT_NE(Line(popup, "FragmentsAmount").find("text=\"" + meta::Formats::ToMultiplierFormat(int32_t{10}) + "\""),
              std::string::npos)
        << popup;
    EXPECT_FALSE(Line(popup, "TierRow_1").empty()) << popup;
    EXPECT_FALSE(Line(popup, "TierRow_0").empty()) << popup;
    EXPECT_TRUE(Line(popup, "TierRow_2").empty()) << popup;

    // Every card's record before the opening.
    std::map<std::string, localserver::StoredCard> before;
    for (const auto& id : statics->CardsIds()) before[id] = localserver::CardStore::Get(Db(), UserId(), id);

    Press("SpinInfoPopup/BuyButton");
    auto prizes = ui->gachaPrizesMenuController;
    bool loadingSeen = false;
    ASSERT_TRUE(StepUntil([&] {
        if (ui->loadingPopupController->IsVisible()) {
            const std::string loading = Block(Dump(), "LoadingPopup");
            loadingSeen = loadingSeen ||
                          loading.find("text=\"" + kernel::ExtensionsUtil::Localized("UI_LOADING", "UI") + "\"") != std::string::npos;
        }
        return prizes->IsVisible();
    }));
    EXPECT_TRUE(loadingSeen) << "the loading popup with its default texts";
    auto* screen = prizes->GetMenu();
    Run(0.3f);
    std::string dump = Dump();
    std::string shown = Block(dump, "GachaPrizesMenu");
    EXPECT_NE(Line(shown, "Counter").find("text=\"1/"), std::string::npos) << shown;
    EXPECT_FALSE(Block(dump, "ShopMenu").empty()) << "the shop stays beneath";

    // Press through: the first card mid-animation, the others once they wait. Whenever a card waits for the
    // press that moves on, its level is what the fragments it won make of its record before the opening; for
    // the first card that is right after the press that cut its animation short.
    std::map<std::string, int> seen;
    std::set<std::string> levelled;
    int pressed = 0;
    while (prizes->IsVisible() && pressed < 40) {
        const auto model = screen->CurrentModel();
        if (model) ++seen[model->id()];
        if (pressed > 0 && !screen->TouchEnabled()) Run(4.0f);
        if (model && screen->TouchEnabled() && levelled.insert(model->id()).second) {
            const auto record = statics->FindCardStaticModel(model->id());
            ASSERT_TRUE(record) << model->id();
            const int32_t won = Won(screen->Result(), model->id());
            const auto& from = before[model->id()];
            const auto rule = meta::LevelCard(from.level, from.tokens, won, record->fragmentsToLevelUp, record->maxLevel);
            EXPECT_EQ(model->level, rule.level) << model->id() << " from level " << from.level << " with " << from.tokens
                                                << " fragments, won " << won;
        }
        screen->OnPress();
        ++pressed;
        Run(0.1f);
    }
    EXPECT_EQ(levelled.size(), seen.size()) << "every card waited for its press";
    Run(0.6f);
    EXPECT_FALSE(prizes->IsVisible());

    // The shop has glided to its packs; the gems are the server's, the price paid.
    auto* shopMenu = ui->shopMenuController->GetMenu();
    EXPECT_LT(shopMenu->Scroll()->verticalNormalizedPosition(), 0.999f);
    EXPECT_EQ(ServerGems(), gems0 - 20);
    EXPECT_NE(Block(Dump(), "Header").find("text=\"" + meta::Formats::ToNumberFormat(static_cast<double>(gems0 - 20)) + "\""),
              std::string::npos);
    std::set<std::string> prized;
    for (const auto& [id, count] : seen) prized.insert(id);
    ASSERT_FALSE(prized.empty());
    for (const auto& id : prized) {
        const auto stored = localserver::CardStore::Get(Db(), UserId(), id);
        const auto live = cards->Find(id)->Model;
        EXPECT_EQ(stored.level, live->level) << id;
        EXPECT_EQ(stored.tokens, live->fragments) << id;
        const auto record = statics->FindCardStaticModel(id);
        const int32_t won = Won(screen->Result(), id);
        EXPECT_EQ(stored.tokens,
                  meta::LevelCard(before[id].level, before[id].tokens, won, record->fragmentsToLevelUp, record->maxLevel).tokens)
            << id;
    }

    // The collection: owned cards first with their bonus text, the rest locked.
    driver->Tap("ShopMenu/CloseButton");
    Run(0.8f);
    ui->UiFlow()->SendEvent("CARDS_BUTTON_CLICKED");
    Run(0.8f);
    const std::string collection = Block(Dump(), "CardsCollectionMenu");
    ASSERT_FALSE(collection.empty());
    auto collectionMenu = ui->cardsCollectionMenuController->GetMenu();
    int lockedLines = 0;
    for (const auto& tab : collectionMenu->Tabs()) {
        bool lockedSeen = false;
        for (auto* card : tab->Cards()) {
            const std::string line = Line(collection, card->gameObject()->name());
            const bool owned = card->Model()->level > 0;
            EXPECT_FALSE(owned && lockedSeen) << "owned cards come first: " << card->gameObject()->name();
            lockedSeen = lockedSeen || !owned;
            // Cards below the view are not in the dump.
            if (line.empty()) continue;
            EXPECT_EQ(line.find(" locked") != std::string::npos, !owned) << line;
            lockedLines += owned ? 0 : 1;
            if (owned) {
                EXPECT_EQ(card->_description->text, ui::CardCollectionWidget::ShortDescription(*card->Card(), cards.get()));
            }
        }
    }
    EXPECT_GT(lockedLines, 0) << collection;
    // The first grid's first card: owned, since the basic pack holds common fragments.
    auto* first = collectionMenu->Tabs().at(0)->Cards().at(0);
    ASSERT_GT(first->Model()->level, 0);
    EXPECT_NE(collection.find(" " + first->gameObject()->name() + " ["), std::string::npos) << collection;

    // Panel open, close, close; then the collection's shop button.
    driver->Tap(first->gameObject()->name());
    Run(0.5f);
    EXPECT_NE(Block(Dump(), "CardsCollectionMenu").find(" CardPanel ["), std::string::npos);
    driver->Tap("CardsCollectionMenu/CloseButton");
    Run(0.5f);
    EXPECT_EQ(Block(Dump(), "CardsCollectionMenu").find(" CardPanel ["), std::string::npos);
    EXPECT_EQ(FlowState(), "Cards");
    driver->Tap("CardsCollectionMenu/CloseButton");
    Run(0.8f);
    EXPECT_EQ(FlowState(), "Main");
    ui->UiFlow()->SendEvent("CARDS_BUTTON_CLICKED");
    Run(0.8f);
    driver->Tap("CardsCollectionMenu/ShopButton");
    Run(0.8f);
    EXPECT_TRUE(ui->shopMenuController->IsVisible());
    EXPECT_TRUE(Block(Dump(), "CardsCollectionMenu").empty());
}

TEST_F(CardsQuestsScenario, AQuestBroughtToItsGoalIsClaimedAndAFaultedClaimKeepsIt)
{
    platform::engine::LogCapture log;
    Run(1.2f);
    auto quests = c->Resolve<meta::FireQuestSystem>();
    auto statistics = c->Resolve<meta::statistics::Primary::IStatisticsSystem>();
    ASSERT_TRUE(quests->ActiveQuestGroup);
    const std::string group = quests->ActiveQuestGroup->Id();
    // What the server holds of the quest and of its group.
    const auto claimed = [&](const std::string& id) {
        const auto record = localserver::QuestStore::Quest(Db(), UserId(), id);
        return record && record->value("is_claimed", false);
    };
    const auto inGroup = [&](const std::string& id) {
        const auto record = localserver::QuestStore::Group(Db(), UserId(), group);
        if (!record || !record->contains("quests")) return false;
        for (const auto& held : (*record)["quests"])
            if (held == id) return true;
        return false;
    };
    ASSERT_TRUE(inGroup("QUEST_FIRES_01")) << group;
    statistics->AddDouble("FIRES_EXTINGUISED", 20.0);
    quests->RefreshAllGroups();

    ui->UiFlow()->SendEvent("QUESTS_BUTTON_CLICKED");
    Run(0.8f);
    std::string screen = Block(Dump(), "QuestsMenu");
    ASSERT_FALSE(screen.empty());
    auto menu = ui->questsMenuController->GetMenu();
    ASSERT_GE(menu->Cards().size(), 2u);
    for (auto* card : menu->Cards()) {
        const bool first = card->gameObject()->name() == "Quest_QUEST_FIRES_01";
        EXPECT_EQ(card->ClaimButton()->IsInteractable(), first) << card->gameObject()->name();
    }

    // A fault on the claim: the error popup, no cancel button, the quest kept, here and on the server.
    const long long gems0 = ServerGems();
    game->server->server->InjectFault("Quests/Claim", localserver::Fault::WithResult(2, 12, 1));
    driver->Tap("Quest_QUEST_FIRES_01/ClaimButton");
    auto choice = ui->binaryChoicePopupController;
    ASSERT_TRUE(StepUntil([&] { return choice->IsVisible(); })) << [&] {
        std::string all;
        for (const auto& line : log.Texts()) all += line + "\n";
        return all;
    }();
    const std::string error = Block(Dump(), "BinaryChoicePopup");
    EXPECT_NE(error.find("text=\"" + kernel::ExtensionsUtil::Localized("UI_CLAIM_QUEST_ERROR", "UI") + "\""),
              std::string::npos)
        << error;
    EXPECT_EQ(error.find(" CancelButton ["), std::string::npos) << error;
    EXPECT_NE(Block(Dump(), "QuestsMenu").find(" Quest_QUEST_FIRES_01 ["), std::string::npos);
    EXPECT_FALSE(claimed("QUEST_FIRES_01"));
    EXPECT_TRUE(inGroup("QUEST_FIRES_01"));
    EXPECT_EQ(ServerGems(), gems0);
    choice->OnConfirmButtonClicked();
    Run(0.6f);

    // The claim: the loading popup, then the money after the flight; the group's next quests stay listed.
    auto currencies = c->Resolve<game::currencies::ICurrenciesService>();
    auto money = currencies->Money();
    const double money0 = money->GetAmount();
    driver->Tap("Quest_QUEST_FIRES_01/ClaimButton");
    Run(0.1f);
    EXPECT_TRUE(!Block(Dump(), "LoadingPopup").empty() || !quests->ActiveQuestGroup->Holds("QUEST_FIRES_01"));
    ASSERT_TRUE(StepUntil([&] { return !quests->ActiveQuestGroup || !quests->ActiveQuestGroup->Holds("QUEST_FIRES_01"); }));
    Run(3.0f);
    EXPECT_GE(money->GetAmount() - money0, 500.0 - 1e-6) << "credited after the flight";
    screen = Block(Dump(), "QuestsMenu");
    EXPECT_EQ(screen.find(" Quest_QUEST_FIRES_01 ["), std::string::npos) << screen;
    EXPECT_NE(screen.find(" Quest_QUEST_SQUARES_01 ["), std::string::npos) << screen;
    EXPECT_TRUE(claimed("QUEST_FIRES_01"));
    EXPECT_FALSE(inGroup("QUEST_FIRES_01"));
    // Money is the client's own; the server's gems did not move.
    EXPECT_EQ(ServerGems(), gems0);

    // A gems reward: the server adds it, and the top bar shows the server's balance once the burst lands.
    ASSERT_TRUE(quests->ActiveQuestGroup && quests->ActiveQuestGroup->Holds("QUEST_SQUARES_01"));
    statistics->SetInt("DISTRICT_1_SQUARE_COUNT", 3);
    quests->RefreshAllGroups();
    ui->UiFlow()->SendEvent("CLOSE_BUTTON_CLICKED");
    Run(0.8f);
    ui->UiFlow()->SendEvent("QUESTS_BUTTON_CLICKED");
    Run(0.8f);
    driver->Tap("Quest_QUEST_SQUARES_01/ClaimButton");
    ASSERT_TRUE(StepUntil([&] { return claimed("QUEST_SQUARES_01"); }));
    // The server stores the claim before its reply reaches the game: wait for the game to take it too,
    // then play the flight.
    ASSERT_TRUE(StepUntil([&] {
        return !quests->ActiveQuestGroup || !quests->ActiveQuestGroup->Holds("QUEST_SQUARES_01");
    }));
    Run(3.0f);
    EXPECT_EQ(ServerGems(), gems0 + 10);
    EXPECT_FALSE(inGroup("QUEST_SQUARES_01"));
    EXPECT_EQ(currencies->Gems()->GetPremiumAmount(), gems0 + 10);
    EXPECT_EQ(Block(Dump(), "QuestsMenu").find(" Quest_QUEST_SQUARES_01 ["), std::string::npos);
}

} // namespace
