// The cards collection, its card widgets, the pack popup and the prizes screen, over cards made in code
// and the shipped texts.

#include "game/bonus/BonusController.h"
#include "game/currencies/IResourcesEffectsService.h"
#include "game/models/FireStaticModel.h"
#include "meta/bonus/FireBonusStaticModel.h"
#include "meta/cards/CardController.h"
#include "meta/cards/ICardsService.h"
#include "meta/formats/Formats.h"
#include "meta/purchases/FireGachaSpinStaticModel.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/LogCapture.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "tests/ui/game_Support.h"
#include "ui/cards/CardBonusWidget.h"
#include "ui/cards/CardCollectionInfoWidget.h"
#include "ui/cards/CardCollectionWidget.h"
#include "ui/cards/CardInfoWidget.h"
#include "ui/cards/CardProgressBar.h"
#include "ui/cards/CardsCollectionMenu.h"
#include "ui/cards/CardsCollectionMenuController.h"
#include "ui/cards/CardsGridTab.h"
#include "ui/cards/GachaPrizesMenu.h"
#include "ui/cards/GachaPrizesMenuController.h"
#include "ui/cards/SpinInfoPopup.h"
#include "ui/cards/SpinInfoPopupController.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::engine::GameObject;
using platform::engine::Handle;
using Mini = gameuitest::MiniInterface;

// Shortens the wiring below: widget fields hold handles, while AddComponent and the builders
// return raw pointers.
template <class T>
Handle<T> H(T* p)
{
    return Handle<T>::From(p);
}

// Cards held in memory, each with its bonus unless its record says otherwise.
class HeldCards final : public meta::ICardsService {
public:
    std::map<std::string, std::shared_ptr<meta::CardController>> cards;
    // Pack ids in the order they were asked for; a test reads it to see at which moment the
    // opening starts.
    std::vector<std::string> opened;
    // Counts the RefreshCards calls; the prizes tests expect exactly one when the screen is done.
    int refreshes = 0;
    void Initialize() override {}
    void Dispose() override {}
    void RefreshCards() override { ++refreshes; }
    // Gives null for an unknown id and adds no entry, which the tests with a stray or ghost card
    // depend on.
    std::shared_ptr<meta::CardController> Find(const std::string& id) const override
    {
        auto it = cards.find(id);
        return it == cards.end() ? nullptr : it->second;
    }
    // The body awaits nothing, so once it runs it records the id and finishes in one go, always
    // with success and with no cards added to the result.
    platform::engine::Task<meta::CardPackOpeningResult> OpenCardsPackAsync(const std::string& id) override
    {
        opened.push_back(id);
        co_return meta::CardPackOpeningResult::Success(id);
    }
};

class RecordingEffects final : public game::currencies::IResourcesEffectsService {
public:
    int gemBursts = 0;
    void Initialize() override {}
    void Dispose() override {}
    void AddCurrencyAnimated(game::currencies::ResourceFx::eResourceType, double, glm::vec2, const std::string&) override {}
    void ShowCurrencyExplosion(game::currencies::ResourceFx::eResourceType type) override
    {
        // Only gem bursts are counted; a burst of another resource leaves no trace here.
        if (type == game::currencies::ResourceFx::eResourceType::GEMS) ++gemBursts;
    }
    void CompleteRunning() override {}
};

// The tests fill this by position, as in {"A", 0, 2} for id, tier and level. Moving or inserting a
// field changes the meaning of those lists, in some cases without a compile error.
struct CardSpec {
    std::string id;
    int tier = 0;
    int level = 0;
    int fragments = 0;
    // Fragments needed to leave a level, indexed by that level: at level 2 the entry is 8, so one
    // fragment held shows as 1/8.
    std::vector<int32_t> table{1, 4, 8, 16, 32};
    int maxLevel = 5;
    bool bonus = true;
    bool negative = false;
    // Bonus per level as a fraction, indexed by level: entry 2 is 0.04 and shows as +4%. The six
    // entries cover levels 0 to the default maximum of 5.
    std::vector<float> values{0.0f, 0.02f, 0.04f, 0.06f, 0.08f, 0.1f};
};

class CardsScreens : public ::testing::Test {
protected:
    // Comes first among the members, so it is constructed before the application and destroyed
    // after it.
    platform::engine::LogCapture log;
    std::unique_ptr<platform::engine::Application> app;
    std::unique_ptr<Mini> face;
    platform::localization::Localization texts{std::string(FIRE_CONTENT_DIR) + "/localization"};
    platform::localization::Localization* previousTexts = nullptr;
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    // Card records by id, kept apart from the controllers in cards. Card fills both; a test that
    // fills only one gets a card the other side does not know.
    std::shared_ptr<game::FireStaticModel> statics = std::make_shared<game::FireStaticModel>();
    std::shared_ptr<HeldCards> cards = std::make_shared<HeldCards>();
    std::shared_ptr<RecordingEffects> effects = std::make_shared<RecordingEffects>();

    void SetUp() override
    {
        platform::engine::ApplicationOptions options;
        options.consoleLog = false;
        app = std::make_unique<platform::engine::Application>(options);
        previousTexts = platform::localization::Localization::Shared();
        // Set before the interface is made, so texts looked up from here on come from this
        // fixture's tables. The earlier pointer is kept for TearDown.
        platform::localization::Localization::SetShared(&texts);
        face = std::make_unique<Mini>();
    }
    void TearDown() override
    {
        // Takes things down in reverse: the interface goes while the application still exists,
        // then the container, then the application. The shared texts pointer is put back last, but
        // still before the texts member it pointed to is destroyed with the fixture.
        face.reset();
        container->Dispose();
        app.reset();
        platform::localization::Localization::SetShared(previousTexts);
    }
    std::string Text(const std::string& key, const std::string& sheet) { return texts.Get(key, sheet); }
    // Makes the static record, the model and the controller of one card and files them under the
    // same id in statics and cards. The returned model is the one the controller uses, so a test
    // can watch its level and fragments change while a screen runs.
    std::shared_ptr<meta::CardModel> Card(const CardSpec& spec)
    {
        auto record = std::make_shared<meta::CardStaticModel>();
        record->id = spec.id;
        record->tier = spec.tier;
        record->iconName = "icon_" + spec.id;
        record->maxLevel = spec.maxLevel;
        record->fragmentsToLevelUp = spec.table;
        statics->cards.Set(spec.id, record);
        auto model = std::make_shared<meta::CardModel>(record);
        model->level = spec.level;
        model->fragments = spec.fragments;
        // Stays null when the record says there is no bonus, and the controller is then built with
        // that null.
        std::shared_ptr<game::bonus::BonusController> bonus;
        if (spec.bonus) {
            auto bonusRecord = std::make_shared<meta::FireBonusStaticModel>();
            bonusRecord->id = "BONUS_" + spec.id;
            bonusRecord->maxLevel = spec.maxLevel;
            bonusRecord->bonus = spec.values;
            bonusRecord->isNegative = spec.negative;
            bonusRecord->icon = "bonus_" + spec.id;
            // The bonus model receives the card's own model, which is where the level behind the
            // shown bonus comes from.
            bonus = std::make_shared<game::bonus::BonusController>(
                std::make_shared<game::bonus::BonusModel>(bonusRecord, model), nullptr, nullptr);
        }
        cards->cards[spec.id] = std::make_shared<meta::CardController>(model, bonus);
        return model;
    }
    static platform::ui::Text* Label(const std::string& name, platform::engine::Transform* parent)
    {
        return Mini::Label(name, parent);
    }
    static platform::ui::Image* Picture(const std::string& name, platform::engine::Transform* parent)
    {
        return GameObject::Create(name, parent)->AddComponent<platform::ui::Image>();
    }
    // Bar, slider and background image share one object and the label is its child. The two
    // material names are plain markers, which the tests compare to tell the coloured look from the
    // locked one.
    ui::CardProgressBar* Bar(platform::engine::Transform* parent)
    {
        auto* object = GameObject::Create("ProgressBar", parent);
        auto* bar = object->AddComponent<ui::CardProgressBar>();
        bar->_progress = H(object->AddComponent<platform::ui::Slider>());
        bar->_progressBackground = H(object->AddComponent<platform::ui::Image>());
        bar->_progressLabel = H(Label("ProgressLabel", object->transform()));
        bar->_regularMaterial = "regular";
        bar->_greyscaleMaterial = "grey";
        return bar;
    }
    ui::CardBonusWidget* Bonus(platform::engine::Transform* parent)
    {
        auto* object = GameObject::Create("Bonus", parent);
        auto* bonus = object->AddComponent<ui::CardBonusWidget>();
        bonus->_currentBonus = H(Label("CurrentBonus", object->transform()));
        bonus->_nextBonus = H(Label("NextBonus", object->transform()));
        bonus->_arrowIcon = H(Picture("Arrow", object->transform()));
        bonus->_currentIcon = H(Picture("CurrentIcon", object->transform()));
        bonus->_nextIcon = H(Picture("NextIcon", object->transform()));
        return bonus;
    }
    ui::CardInfoWidget* InfoWidget(platform::engine::Transform* parent, const std::string& name = "Card")
    {
        auto* object = GameObject::Create(name, parent);
        auto* info = object->AddComponent<ui::CardInfoWidget>();
        info->_background = H(Picture("Background", object->transform()));
        info->_icon = H(Picture("Icon", object->transform()));
        info->_levelTab = H(Picture("LevelTab", object->transform()));
        // The label is a child of the tab, so switching the tab off for a locked card hides the
        // level text with it.
        info->_levelLabel = H(Label("LevelLabel", info->_levelTab->transform()));
        info->_name = H(Label("Name", object->transform()));
        info->_description = H(Label("Description", object->transform()));
        info->_progressBar = H(Bar(object->transform()));
        info->_cardBonusWidget = H(Bonus(object->transform()));
        info->_rarityTab = H(Picture("RarityTab", object->transform()));
        info->_rarity = H(Label("Rarity", info->_rarityTab->transform()));
        info->_regularMaterial = "regular";
        info->_greyscaleMaterial = "grey";
        // SetData takes just a static record, so the widget has to reach the card's level and
        // fragments through this service.
        info->InjectDependencies(cards, nullptr);
        return info;
    }
    // With the default step, Frames(10) is half a second, enough in these tests for a show or a
    // hide to finish.
    void Frames(int n, float dt = 0.05f) { app->RunFrames(n, dt); }
};

// ----- the collection -----

class Collection : public CardsScreens {
protected:
    std::shared_ptr<ui::CardsCollectionMenuController> controller;
    ui::CardsCollectionMenu* menu = nullptr;
    ui::CardCollectionInfoWidget* panel = nullptr;

    // The controller is let go first, while the menu and the application it works with still
    // exist. It is null when a test ended before Build had connected it.
    void TearDown() override
    {
        if (controller) controller->Dispose();
        controller.reset();
        CardsScreens::TearDown();
    }
    // Assembles the menu by hand, with one grid tab and one card widget as templates to be copied.
    // The tests add their cards before calling this, then show the menu through the controller.
    void Build()
    {
        menu = face->Menu<ui::CardsCollectionMenu>("CardsCollectionMenu");
        auto* root = menu->transform();
        menu->closeButton = H(Mini::Button("CloseButton", root));
        menu->_headhunterButton = H(Mini::Button("ShopButton", root));
        auto* grids = GameObject::Create("CardsContainer", root);
        menu->_container = H(grids->transform());
        auto* gridObject = GameObject::Create("CardsGrid", grids->transform());
        auto* grid = gridObject->AddComponent<ui::CardsGridTab>();
        grid->_title = H(Label("Title", gridObject->transform()));
        grid->_titleTabImage = H(Picture("TitleTab", gridObject->transform()));
        auto* cardsObject = GameObject::Create("GridContainer", gridObject->transform());
        grid->_container = H(cardsObject->transform());
        auto* cardObject = GameObject::Create("Card", cardsObject->transform());
        auto* card = cardObject->AddComponent<ui::CardCollectionWidget>();
        card->_button = H(cardObject->AddComponent<ui::ButtonBase>());
        card->_background = H(Picture("Background", cardObject->transform()));
        card->_icon = H(Picture("Icon", cardObject->transform()));
        card->_levelTab = H(Picture("LevelTab", cardObject->transform()));
        card->_levelLabel = H(Label("LevelLabel", card->_levelTab->transform()));
        card->_name = H(Label("Name", cardObject->transform()));
        card->_description = H(Label("Description", cardObject->transform()));
        card->_progressBar = H(Bar(cardObject->transform()));
        // One sprite per tier, indexed by the tier: a card of tier 0 shows bg_0. The four names
        // match the four tabs of the menu.
        card->_rarityBackgrounds = {"bg_0", "bg_1", "bg_2", "bg_3"};
        card->_regularMaterial = "regular";
        card->_greyscaleMaterial = "grey";
        grid->_cardWidgetTemplate = H(card);
        // Templates stay switched off. The cards that appear are objects of their own, named after
        // their id, such as Card_MONEY_PRINTER.
        cardObject->SetActive(false);
        gridObject->SetActive(false);
        menu->_cardsGridTabTemplate = H(grid);
        auto* panelObject = GameObject::Create("CardPanel", root);
        panel = panelObject->AddComponent<ui::CardCollectionInfoWidget>();
        panel->_backButton = H(Mini::Button("PanelBackButton", panelObject->transform()));
        panel->_background = H(GameObject::Create("PanelBackground", panelObject->transform())->AddComponent<platform::ui::CanvasGroup>());
        auto* content = GameObject::Create("PanelContent", panelObject->transform());
        panel->_content = H(content->AddComponent<platform::ui::CanvasGroup>());
        panel->_starInfoWidget = H(InfoWidget(content->transform()));
        panelObject->SetActive(false);
        menu->_cardCollectionInfoWidget = H(panel);

        // Both bindings have to be in place before the container is built, and injection into the
        // grid template comes only after that.
        container->Bind<meta::ICardsService>().FromInstance(std::static_pointer_cast<meta::ICardsService>(cards));
        container->Bind<game::FireStaticModel>().FromInstance(statics);
        // A failure leaves Build at this point with controller still null, which TearDown checks
        // for.
        ASSERT_TRUE(container->Build());
        // As the scene's injection does for every object of the interface.
        container->InjectGameObject(*gridObject);
        menu->_diContainer = container;
        face->Control(controller, menu);
    }
    // Object names of the cards in one tab, in the tab's own order. A tier without a tab makes
    // at() throw, so an empty list means a tab that exists and has no cards.
    std::vector<std::string> Names(int tier) const
    {
        std::vector<std::string> names;
        for (auto* card : menu->Tabs().at(static_cast<size_t>(tier))->Cards()) names.push_back(card->gameObject()->name());
        return names;
    }
    // Null when the tab shows no card with that id. The tests use the result straight away, so
    // they ask only for cards they have made.
    ui::CardCollectionWidget* Widget(int tier, const std::string& id) const
    {
        for (auto* card : menu->Tabs().at(static_cast<size_t>(tier))->Cards())
            if (card->Card()->id == id) return card;
        return nullptr;
    }
};

TEST_F(Collection, OwnedCardsComeFirstInReverseOrderAndTheRestAreLocked)
{
    Card({"MONEY_PRINTER", 0, 2, 1});
    Card({"PARTS_PRINTER", 0, 0, 0});
    Card({"SMART_NEGOTIATOR", 0, 1, 3});
    Card({"TECHNOLOGY_CONTRACT", 1, 0, 0});
    Build();
    controller->ShowMenu();
    Frames(10);
    ASSERT_EQ(menu->Tabs().size(), 4u);
    EXPECT_EQ(menu->Tabs()[2]->gameObject()->name(), "CardsGrid_2");
    // The two cards above level 0 come reversed, SMART_NEGOTIATOR before MONEY_PRINTER.
    // PARTS_PRINTER was made second but is at level 0, so it goes to the end.
    EXPECT_EQ(Names(0), (std::vector<std::string>{"Card_SMART_NEGOTIATOR", "Card_MONEY_PRINTER", "Card_PARTS_PRINTER"}));
    EXPECT_EQ(Names(1), std::vector<std::string>{"Card_TECHNOLOGY_CONTRACT"});
    EXPECT_TRUE(Names(3).empty());

    // Level 0 is what makes a card locked: grey icon, no level tab, an empty bar and a text in
    // place of the count.
    auto* locked = Widget(0, "PARTS_PRINTER");
    std::vector<std::string> tags;
    locked->AppendDumpTags(tags);
    EXPECT_EQ(tags, std::vector<std::string>{"locked"});
    EXPECT_EQ(locked->_icon->materialName, "grey");
    EXPECT_FALSE(locked->_levelTab->gameObject()->activeSelf());
    EXPECT_EQ(locked->_progressBar->_progressLabel->text, "NOT OBTAINED");
    EXPECT_FLOAT_EQ(locked->_progressBar->_progress->value(), 0.0f);

    auto* owned = Widget(0, "MONEY_PRINTER");
    // AppendDumpTags adds to what the vector holds, so the tag of the locked card has to go before
    // the next call.
    tags.clear();
    owned->AppendDumpTags(tags);
    EXPECT_TRUE(tags.empty());
    EXPECT_EQ(owned->_icon->materialName, "regular");
    EXPECT_EQ(owned->_background->spriteName, "bg_0");
    EXPECT_EQ(owned->_levelLabel->text, "2");
    // Level 2 takes entry 2 of the default table, which is 8; with one fragment held the bar
    // stands at 0.125.
    EXPECT_EQ(owned->_progressBar->_progressLabel->text, "1/8");
    EXPECT_FLOAT_EQ(owned->_progressBar->_progress->value(), 1.0f / 8.0f);
    EXPECT_EQ(owned->_name->text, Text("MONEY_PRINTER_NAME", "CARDS"));
    EXPECT_EQ(owned->_description->text, "Money +4% bonus") << "the level-2 bonus, blank-padded";

    // Hidden, the widgets go back to their pools.
    controller->HideMenu();
    Frames(10);
    EXPECT_TRUE(menu->Tabs()[0]->Cards().empty());
}

TEST_F(Collection, TheCloseHidesAVisiblePanelFirstAndIgnoresAMovingOne)
{
    Card({"MONEY_PRINTER", 0, 2, 1});
    Build();
    controller->ShowMenu();
    Frames(10);
    // Invoke runs the click's subscribers directly, without a pointer or a hit test, so what
    // follows is the menu's own answer to the click.
    Widget(0, "MONEY_PRINTER")->Button()->onClick.Invoke();
    EXPECT_TRUE(panel->IsTransitioning());
    const auto* scaled = panel->_content.get();
    Frames(1);
    // Taken 0.05 s into the scale-in, as the baseline for the check after the next frame.
    const float midScale = scaled->transform()->localScale().x;
    // A second card press and a close both arrive while the panel is moving. Acting on either
    // would restart or reverse the scaling, and the check below would find a value that has not
    // grown.
    Widget(0, "MONEY_PRINTER")->Button()->onClick.Invoke();
    menu->closeButton->onClick.Invoke();
    Frames(1);
    EXPECT_GT(scaled->transform()->localScale().x, midScale) << "the running scale-in goes on";
    Frames(10);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_FALSE(panel->IsTransitioning());
    // The close pressed during the movement was dropped and not saved for later: the panel stays
    // open and no event has come.
    EXPECT_TRUE(face->flow.events.empty());

    menu->closeButton->onClick.Invoke();
    Frames(10);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(face->flow.events.empty()) << "only the panel closed";
    menu->closeButton->onClick.Invoke();
    EXPECT_EQ(face->flow.events, std::vector<std::string>{"CLOSE_BUTTON_CLICKED"});

    menu->_headhunterButton->onClick.Invoke();
    EXPECT_EQ(face->flow.events.back(), "SHOP_BUTTON_CLICKED");
}

TEST_F(Collection, ACardTheServiceDoesNotKnowGetsNoWidget)
{
    Card({"MONEY_PRINTER", 0, 2, 1});
    // This record goes into statics only, so the service has no controller for it. The grid leaves
    // the card out and logs its id as an error instead of failing.
    auto stray = std::make_shared<meta::CardStaticModel>();
    stray->id = "STRAY";
    statics->cards.Set("STRAY", stray);
    Build();
    controller->ShowMenu();
    Frames(10);
    EXPECT_EQ(Names(0), std::vector<std::string>{"Card_MONEY_PRINTER"});
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "STRAY"));
}

// ----- the card widgets -----

TEST_F(CardsScreens, TheBonusWidgetShowsNowAndNextWithTheRecordsSign)
{
    struct Case {
        const char* name;
        CardSpec spec;
        const char* current;
        const char* next;  // empty: the next value, arrow and icon are hidden
    };
    // At level 2 the table gives 0.04 now and 0.06 next, at level 5 it gives 0.1 and nothing
    // follows. An empty table yields -1 for both values, which reads as -100%.
    const std::vector<Case> cases = {
        {"below the maximum", {"A", 0, 2}, "+4%", "+6%"},
        {"negative record", {"B", 0, 2, 0, {1, 4, 8, 16, 32}, 5, true, true}, "-4%", "-6%"},
        {"at the maximum", {"C", 0, 5}, "+10%", ""},
        {"empty table", {"D", 0, 1, 0, {1, 4, 8, 16, 32}, 5, true, false, {}}, "-100%", "-100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Card(c.spec);
        auto* bonus = Bonus(face->system->transform());
        // No row turns the bonus off, so the controller found here has one to show.
        bonus->SetBonus(cards->Find(c.spec.id)->Bonus);
        EXPECT_EQ(bonus->_currentBonus->text, c.current);
        const bool next = *c.next != '\0';
        EXPECT_EQ(bonus->_nextBonus->gameObject()->activeSelf(), next);
        EXPECT_EQ(bonus->_arrowIcon->gameObject()->activeSelf(), next);
        EXPECT_EQ(bonus->_nextIcon->gameObject()->activeSelf(), next);
        if (next) {
            EXPECT_EQ(bonus->_nextBonus->text, c.next);
        }
        EXPECT_EQ(bonus->_currentIcon->spriteName, "bonus_" + c.spec.id);
    }
}

TEST_F(CardsScreens, TheNextValueIsTheLevelAfterClampedToTheMaximumAndTheTable)
{
    game::bonus::BonusStaticModel record;
    record.maxLevel = 3;
    record.bonus = {0.0f, 0.1f, 0.2f};
    struct Row {
        int level;
        float next;
    };
    // The entry read is level + 1, held between 0 and the maximum and then to the end of the
    // table. Level -5 reads entry 0, level 0 entry 1 and level 1 entry 2. Levels 2 and 7 would
    // both read entry 3, which the maximum allows but the table lacks, so they get the last value,
    // 0.2.
    for (const Row& row : std::vector<Row>{{-5, 0.0f}, {0, 0.1f}, {1, 0.2f}, {2, 0.2f}, {7, 0.2f}}) {
        SCOPED_TRACE(row.level);
        EXPECT_FLOAT_EQ(ui::CardBonusWidget::NextValue(record, row.level), row.next);
    }
    // With a maximum of 0, level 1 is pulled back to entry 0, whose value is 0.
    record.maxLevel = 0;
    EXPECT_FLOAT_EQ(ui::CardBonusWidget::NextValue(record, 1), 0.0f);
    // Without entries there is nothing to clamp to, and the answer is -1: the same -100% the bonus
    // widget shows for an empty table.
    record.bonus.clear();
    EXPECT_FLOAT_EQ(ui::CardBonusWidget::NextValue(record, 1), -1.0f);
}

TEST_F(CardsScreens, TheInfoWidgetShowsMaximumAndNotObtainedLooks)
{
    Card({"MONEY_PRINTER", 0, 5, 0});
    Card({"PARTS_PRINTER", 2, 0, 0});
    // One widget shows both cards in turn, so the second SetData must also undo the looks of the
    // first: the maximum colour, the coloured material and the level tab.
    auto* info = InfoWidget(face->system->transform());
    ASSERT_TRUE(info->SetData(*statics->FindCardStaticModel("MONEY_PRINTER")));
    auto* bar = info->ProgressBar();
    // Level 5 equals the maximum, so the text replaces the count and the bar is full although the
    // card holds 0 fragments.
    EXPECT_EQ(bar->_progressLabel->text, "MAX");
    EXPECT_EQ(bar->_progressLabel->color, bar->_maxColor);
    EXPECT_FLOAT_EQ(bar->_progress->value(), 1.0f);
    EXPECT_FALSE(info->IsLocked());
    EXPECT_EQ(info->_rarity->text, "Tier 0");
    EXPECT_EQ(info->_description->text, Text("MONEY_PRINTER_LONG_DESC", "CARDS"));

    ASSERT_TRUE(info->SetData(*statics->FindCardStaticModel("PARTS_PRINTER")));
    EXPECT_TRUE(info->IsLocked());
    EXPECT_EQ(info->_icon->materialName, "grey");
    EXPECT_EQ(bar->_progressBackground->materialName, "grey");
    EXPECT_FALSE(info->_levelTab->gameObject()->activeSelf());
    EXPECT_EQ(bar->_progressLabel->text, "NOT OBTAINED");
    EXPECT_EQ(bar->_progressLabel->color, bar->_regularColor);
}

TEST_F(CardsScreens, ACardWithoutBonusOrFragmentsToGoStillShows)
{
    // No bonus controller: an empty argument and no bonus widget.
    Card({"MONEY_PRINTER", 0, 1, 0, {1, 4}, 5, false});
    // The blanks around the value belong to the argument, as in "Money +4% bonus". With an empty
    // argument the words on either side touch.
    EXPECT_EQ(ui::CardCollectionWidget::ShortDescription(*statics->FindCardStaticModel("MONEY_PRINTER"), cards.get()),
              "Moneybonus");
    auto* info = InfoWidget(face->system->transform());
    ASSERT_TRUE(info->SetData(*statics->FindCardStaticModel("MONEY_PRINTER")));
    EXPECT_FALSE(info->_cardBonusWidget->gameObject()->activeSelf());

    // A table of zeros below the maximum: a full bar, no division by zero.
    Card({"PARTS_PRINTER", 0, 1, 2, {0}});
    // Level 1 lies beyond the single entry of this table and the amount needed is shown as 0. The
    // label keeps the plain 2/0 while the bar is held at 1.
    ASSERT_TRUE(info->SetData(*statics->FindCardStaticModel("PARTS_PRINTER")));
    EXPECT_FLOAT_EQ(info->ProgressBar()->_progress->value(), 1.0f);
    EXPECT_EQ(info->ProgressBar()->_progressLabel->text, "2/0");
}

TEST_F(CardsScreens, AnAnimatedFillFollowsTheBarFrameByFrame)
{
    // Level 1 reads entry 1 of this table, so the bar counts towards 10.
    auto model = Card({"MONEY_PRINTER", 0, 1, 0, {1, 10}});
    auto* bar = Bar(face->system->transform());
    bar->SetData(model);
    EXPECT_EQ(bar->_progressLabel->text, "0/10");
    EXPECT_FALSE(bar->IsTicking());
    // The last argument asks for an animated fill. The bar starts ticking for it, whereas SetData
    // above wrote the label at once and left it idle.
    bar->SetProgress(10, 10, true);
    EXPECT_TRUE(bar->IsTicking());
    Frames(5);  // 0.25 of 0.5 s, linear
    // Called by hand after the frames, so that the label is written from the slider's present
    // value, which the lines below compare it with.
    bar->Tick(0.05f);
    // Half of the 0.5 s gives a fill of 0.5. One frame of 0.05 s is worth 0.1, so the tolerance
    // allows for a frame more or less.
    EXPECT_NEAR(bar->_progress->value(), 0.5f, 0.11f);
    const float v = bar->_progress->value();
    // The count is rounded up: a fill of 0.45 reads 5/10.
    EXPECT_EQ(bar->_progressLabel->text, std::to_string(static_cast<int>(std::ceil(v * 10.0f))) + "/10");
    Frames(10);
    bar->Tick(0.05f);
    EXPECT_EQ(bar->_progressLabel->text, "10/10");
}

// ----- the pack popup -----

class PackPopup : public CardsScreens {
protected:
    std::shared_ptr<ui::SpinInfoPopupController> controller;
    ui::SpinInfoPopup* popup = nullptr;

    void TearDown() override
    {
        if (controller) controller->Dispose();
        controller.reset();
        CardsScreens::TearDown();
    }
    void Build()
    {
        // The purchase shows the loading popup through the ui system, so that popup has to exist
        // before the controller is used.
        face->WithLoadingPopup();
        popup = face->Menu<ui::SpinInfoPopup>("SpinInfoPopup");
        auto* root = popup->transform();
        popup->closeButton = H(Mini::Button("CloseButton", root));
        popup->_packIcon = H(Picture("PackIcon", root));
        popup->_titleTab = H(Picture("TitleTab", root));
        popup->_titleLabel = H(Label("Title", root));
        popup->_fragmentsAmountLabel = H(Label("FragmentsAmount", root));
        popup->_buyButton = H(GameObject::Create("BuyButton", root)->AddComponent<ui::BuyButton>());
        // Rows and labels are added in tier order, so index n means tier n in both lists; Rows and
        // the tests index them that way.
        for (int n = 0; n < 4; ++n) {
            auto* row = GameObject::Create("TierRow_" + std::to_string(n), root);
            popup->_cardFragmentsDisplayers.push_back(H(row));
            popup->_cardFragmentsLabels.push_back(H(Label("TierLabel_" + std::to_string(n), row->transform())));
        }
        controller = std::make_shared<ui::SpinInfoPopupController>();
        // Service, menu and ui system are all set before Initialize, as this controller is
        // connected by hand and not through Control.
        controller->SetCardsService(cards);
        controller->menu = H(popup);
        controller->uiSystem = face->system.get();
        controller->Initialize();
    }
    // byRarity holds fragment counts with the tier as index. The rarity of 1 leads to the title
    // key UI_SPIN_TIER_1 and the icon shop_image_pack_1, and the amount of 20 becomes the price on
    // the buy button.
    static meta::FireGachaSpinStaticModel Spin(std::vector<int32_t> byRarity)
    {
        meta::FireGachaSpinStaticModel spin;
        spin.id = "PACK";
        spin.rarity = 1;
        spin.resource = "gems";
        spin.amount = 20;
        spin.amountByRarity = std::move(byRarity);
        return spin;
    }
    std::vector<int> Rows() const
    {
        std::vector<int> shown;
        // Goes from tier 3 down to 0, so the result lists the highest visible tier first, like the
        // expected rows.
        for (int n = 3; n >= 0; --n)
            if (popup->_cardFragmentsDisplayers[static_cast<size_t>(n)]->activeSelf()) shown.push_back(n);
        return shown;
    }
};

TEST_F(PackPopup, ListsAtMostTheTwoHighestTiersAndTheTotal)
{
    Build();
    struct Case {
        std::vector<int32_t> byRarity;
        std::vector<int> rows;
        int total;
    };
    // For {5, 0, 2, 1} tiers 3 and 2 fill the two rows and tier 0 gets none, but its 5 fragments
    // still count in the total of 8. With {7, 0, 0, 0} a single row remains.
    for (const auto& c : std::vector<Case>{{{5, 0, 2, 1}, {3, 2}, 8}, {{7, 0, 0, 0}, {0}, 7}, {{1, 1, 1, 1}, {3, 2}, 4}}) {
        SCOPED_TRACE(c.total);
        // The same popup serves all cases, so rows shown for one must be hidden for the next:
        // after tiers 3 and 2, the second case leaves only tier 0.
        popup->SetData(Spin(c.byRarity));
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(popup->_fragmentsAmountLabel->text, meta::Formats::ToMultiplierFormat(static_cast<int32_t>(c.total)));
        for (int row : c.rows)
            EXPECT_EQ(popup->_cardFragmentsLabels[static_cast<size_t>(row)]->text,
                      meta::Formats::ToMultiplierFormat(c.byRarity[static_cast<size_t>(row)]));
    }
    EXPECT_EQ(popup->_titleLabel->text, Text("UI_SPIN_TIER_1", "UI"));
    EXPECT_EQ(popup->_packIcon->spriteName, "shop_image_pack_1");
    EXPECT_DOUBLE_EQ(popup->Buy()->price, 20.0);
}

TEST_F(PackPopup, TheBuyHidesThePopupThenOpensThePackBehindTheLoadingPopup)
{
    Build();
    controller->ShowMenu(Spin({8, 2, 0, 0}));
    Frames(10);
    ASSERT_TRUE(controller->IsVisible());
    // The click itself opens nothing and shows no loading popup yet; both wait until this popup
    // has gone.
    popup->Buy()->onClick.Invoke();
    EXPECT_TRUE(cards->opened.empty());
    EXPECT_FALSE(face->system->loadingPopupController->IsVisible());
    Frames(3);
    // 0.15 s after the click the popup may still be on its way out, but it must not stand there
    // fully shown.
    EXPECT_FALSE(controller->IsVisible() && !popup->IsTransitioning());
    Frames(15);
    EXPECT_FALSE(controller->IsVisible());
    EXPECT_TRUE(face->system->loadingPopupController->IsVisible());
    EXPECT_EQ(cards->opened, std::vector<std::string>{"PACK"}) << "once the loading popup is up";
}

// ----- the prizes screen -----

class Prizes : public CardsScreens {
protected:
    std::shared_ptr<ui::GachaPrizesMenuController> controller;
    ui::GachaPrizesMenu* menu = nullptr;

    void TearDown() override
    {
        if (controller) controller->Dispose();
        controller.reset();
        CardsScreens::TearDown();
    }
    void Build()
    {
        menu = face->Menu<ui::GachaPrizesMenu>("GachaPrizesMenu");
        auto* root = menu->transform();
        // Makes each part of the screen a canvas group, so it can be shown or faded as a whole
        // through its alpha, which the gems test reads.
        auto group = [root](const std::string& name) {
            return H(GameObject::Create(name, root)->AddComponent<platform::ui::CanvasGroup>());
        };
        menu->closeButton = H(Mini::Button("TouchToContinueButton", root));
        menu->_titleLabel = H(Label("Title", root));
        menu->_packIcon = H(Picture("PackIcon", root));
        menu->_cardsAmountTab = group("CounterTab");
        menu->_cardsAmount = H(Label("Counter", menu->_cardsAmountTab->transform()));
        menu->_fragmentsTab = group("FragmentsTab");
        menu->_fragmentsLabel = H(Label("FragmentsLabel", menu->_fragmentsTab->transform()));
        menu->_descriptionTab = group("DescriptionTab");
        menu->_card = group("CardGroup");
        menu->_cardInfoWidget = H(InfoWidget(menu->_card->transform()));
        menu->_gemsIcon = group("GemsIcon");
        menu->_gemsInfoTab = group("GemsInfoTab");
        menu->_gemsAmount = H(Label("GemsAmount", menu->_gemsInfoTab->transform()));
        menu->_gemsDescription = H(Label("GemsDescription", menu->_gemsInfoTab->transform()));
        menu->_touchToContinueLabel = H(Label("TouchToContinue", root));
        // The services are handed over directly and before the controller is connected, so the
        // container plays no part in this fixture.
        menu->InjectServices({cards, statics, effects, nullptr});
        face->Control(controller, menu);
    }
    meta::CardPackOpeningResult Result(const std::vector<std::pair<std::string, int>>& prizes)
    {
        auto result = meta::CardPackOpeningResult::Success("PACK");
        for (const auto& [id, won] : prizes) {
            // An unknown id puts a null model into the list, while its fragments are still booked
            // under that id. This is how the ghost card gets into a result.
            result.cards.push_back(cards->Find(id) ? cards->Find(id)->Model : nullptr);
            result.AddFragments(id, won);
        }
        return result;
    }
    // The result has to be set before the menu is shown. The 10 frames give the show 0.5 s, and
    // the first card's animation may still be running afterwards.
    void Open(const meta::CardPackOpeningResult& result)
    {
        controller->SetData(result);
        controller->ShowMenu();
        Frames(10);
    }
    // The effect depends on the moment: during a card's animation a press completes it, afterwards
    // it moves to the next card, and after the last one it ends the screen.
    void Press() { menu->closeButton->onClick.Invoke(); }
    std::string Counter() const { return menu->_cardsAmount->text; }
};

TEST_F(Prizes, ThreeCardsCountUpAndAPressAfterTheLastCloses)
{
    Card({"A", 0, 1, 0});
    Card({"B", 1, 1, 0});
    Card({"C", 2, 1, 0});
    Build();
    bool closed = false;
    menu->onClosed = [&] { closed = true; };
    Open(Result({{"A", 1}, {"B", 1}, {"C", 1}}));
    EXPECT_EQ(Counter(), "1/3");
    Frames(80);  // the card's animation has run out
    ASSERT_TRUE(menu->TouchEnabled());
    Press();
    EXPECT_EQ(Counter(), "2/3");
    Frames(80);
    Press();
    EXPECT_EQ(Counter(), "3/3");
    Frames(80);
    EXPECT_TRUE(face->flow.events.empty());
    // Ends the screen: the service is asked to refresh and the close event goes out. The menu does
    // not hide itself here; the test does that, and only then does onClosed run.
    Press();
    EXPECT_EQ(cards->refreshes, 1);
    EXPECT_EQ(face->flow.events, std::vector<std::string>{"CLOSE_BUTTON_CLICKED"});
    EXPECT_FALSE(closed) << "only after the hide";
    controller->HideMenu();
    Frames(10);
    EXPECT_TRUE(closed);
}

TEST_F(Prizes, APressMidAnimationAppliesEveryLevelStepAtOnceAndTheNextMovesOn)
{
    // 1 + 4 fragments take level 1 to 3 (a table of 1, 4, 8): two fills, then 2 of 8.
    auto model = Card({"A", 0, 1, 0, {1, 1, 4, 8, 16}});
    Card({"B", 0, 1, 0});
    Build();
    Open(Result({{"A", 7}, {"B", 1}}));
    // Keeps the press within the first card's animation, which the disabled touch confirms.
    Frames(2);
    ASSERT_FALSE(menu->TouchEnabled());
    // This press finishes the animation and does not move on, so the counter still reads 1/2. Both
    // level steps are applied in one go, 1 to 3.
    Press();
    EXPECT_EQ(model->level, 3);
    EXPECT_EQ(model->fragments, 0) << "the records are the server's; the screen only shows levels";
    EXPECT_EQ(menu->Card()->_levelLabel->text, "3");
    EXPECT_TRUE(menu->TouchEnabled());
    EXPECT_EQ(Counter(), "1/2");
    Press();
    EXPECT_EQ(Counter(), "2/2");
}

TEST_F(Prizes, TwoLevelsFillTheBarTwiceAndRaiseTheLevelTextAtEachFill)
{
    auto model = Card({"A", 0, 1, 0, {1, 2, 4, 8, 16}});
    Build();
    Open(Result({{"A", 7}}));  // 2 to level 2, 4 to level 3, 1 of 8 left
    std::vector<std::string> levels;
    std::vector<float> bars;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        const std::string level = menu->Card()->_levelLabel->text;
        // Only changes are kept, so the list is the order in which the level texts appeared; a
        // skipped level or a step back would show in it.
        if (levels.empty() || levels.back() != level) levels.push_back(level);
        bars.push_back(menu->Card()->ProgressBar()->_progress->value());
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3"}));
    int fills = 0;
    // A bar that falls between two samples has been emptied for the next level, so each drop marks
    // one level gained.
    for (size_t i = 1; i < bars.size(); ++i)
        if (bars[i] < bars[i - 1]) ++fills;
    EXPECT_EQ(fills, 2) << "the bar empties after each full fill";
    // Of the 7 fragments, 2 and 4 are spent on the two levels. The one left is measured against
    // the 8 that level 3 needs.
    EXPECT_NEAR(bars.back(), 1.0f / 8.0f, 1e-4);
    EXPECT_EQ(model->level, 3);
}

TEST_F(Prizes, TheLevellingStopsAtTheMaximumAndOnATableOfZeros)
{
    // One fragment is enough to go from level 4 to the maximum of 5; the other 49 have no level
    // left to raise.
    auto nearMax = Card({"A", 0, 4, 0, {1, 1, 1, 1, 1}});
    // Every step of this table costs 0, so without a stop the levelling would go on for no
    // fragments at all.
    auto zeros = Card({"B", 0, 1, 0, {0}});
    Build();
    Open(Result({{"A", 50}, {"B", 5}}));
    Frames(2);
    Press();
    EXPECT_EQ(nearMax->level, 5) << "never past its maximum";
    EXPECT_EQ(menu->Card()->ProgressBar()->_progressLabel->text, "MAX");
    // Lets more frames pass after the press, to show that no late step of the animation writes a
    // count over the text.
    Frames(5);
    EXPECT_EQ(menu->Card()->ProgressBar()->_progressLabel->text, "MAX") << "the maximum look stays";
    // Moves on to the second card; the press two frames later then completes that card's
    // animation.
    Press();
    Frames(2);
    Press();
    EXPECT_EQ(zeros->level, 1) << "a table of zeros raises nothing";
    EXPECT_TRUE(menu->TouchEnabled());
}

TEST_F(Prizes, ACardWonWithoutFragmentsPlaysTheGemsPartAndAnUnknownCardIsSkipped)
{
    Card({"A", 0, 0, 0});
    Card({"B", 3, 1, 0});
    Build();
    auto result = Result({{"A", 0}, {"GHOST", 2}, {"B", 1}});
    // Zero fragments together with an entry for extra gems give the card the gems part, here with
    // an amount of 0.
    result.AddExtraGems("A", 0);
    Open(result);
    EXPECT_FALSE(menu->Card()->IsLocked()) << "a card never owned is shown in colour";
    Frames(2);
    // Completes the gems part at once: one burst, the gems tab fully visible and the card faded
    // out.
    Press();
    EXPECT_EQ(effects->gemBursts, 1);
    EXPECT_EQ(menu->_gemsAmount->text, "0");
    EXPECT_FLOAT_EQ(menu->_gemsInfoTab->alpha, 1.0f);
    EXPECT_FLOAT_EQ(menu->_card->alpha, 0.0f);
    // Leaves the first card, meets the ghost, whose model is null, logs it and goes on to the
    // third card within the same press.
    Press();
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error,
                             "ERROR - El id  no se encuentra en Improvements Static Models"));
    // The skipped card keeps its place in the count, so the display goes from the first card to
    // 3/3 with three entries in the result.
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_EQ(menu->CurrentModel()->id(), "B");
}

TEST_F(Prizes, APackWithoutPrizesClosesAtOnceAndAnUnknownPackKeepsAPlainHeader)
{
    Build();
    // The result has no cards and its id names no pack in statics. Showing the menu is enough to
    // trigger the refresh and the close event without a press, and the title stays empty while the
    // id is logged as an error.
    auto result = meta::CardPackOpeningResult::Success("NO_SUCH_PACK");
    Open(result);
    EXPECT_EQ(cards->refreshes, 1);
    EXPECT_EQ(face->flow.events, std::vector<std::string>{"CLOSE_BUTTON_CLICKED"});
    EXPECT_EQ(menu->_titleLabel->text, "");
    EXPECT_TRUE(log.Contains(platform::engine::LogLevel::Error, "NO_SUCH_PACK"));
}

} // namespace
