/*
 * Checks what generator cards, their tier bars, bonus and production widgets, and the tab that
 * lists them show for given records and levels. A test adds records, calls Build, sets levels
 * straight on the models, makes a card and binds it with SetData; Refresh then shows a later
 * change of the same generator, while Tick and Step let time pass. Expected texts are literals or
 * come from the same calculators and formats the game uses. The fixture's wallet, quests, log and
 * unit system are shared between the card and the test, which reads side effects there.
 */
#include "tests/ui/generators_Support.h"

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "meta/formats/Formats.h"
#include "scene/units/IUnitSystem.h"
#include "scene/units/UnitController.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace cards_test;

class CardWidgets : public eco_test::Economy {
protected:
    // Bound by address, so a test may replace the bonuses after Build and the next SetData works
    // with the new ones.
    ui::GeneratorBonusSettings settings;

    void InstallMore(platform::di::Container& c) override
    {
        c.Bind<ui::GeneratorBonusSettings>().FromInstance(&settings);
    }
    game::generators::GeneratorStaticModel& Record(const std::string& id)
    {
        return *generatorRecords->records.find(id)->second;
    }
    // The raw pointer does not keep the generator alive; the system behind generators does. An id
    // has to be known to that system, since the helpers below dereference the result unchecked.
    game::generators::IGeneratorController* Generator(const std::string& id) { return generators->Find(id).get(); }
    // Writes the level directly: nothing is paid, no quest refresh or listener call follows, and a
    // card shows the change after SetData or Refresh.
    void SetLevel(const std::string& id, int level) { Generator(id)->GeneratorBaseModel()->level = level; }
    // Injection comes before Initialize, so the card and its child widgets have their dependencies
    // when they start. Binding a generator is left to the caller.
    template <class BONUS = ui::BonusWidget>
    ui::GeneratorInfoWidget* Card(GameObject* parent = nullptr, const std::string& name = "Card")
    {
        auto* card = MakeCard<BONUS>(parent, name);
        container->InjectGameObject(*card->gameObject());
        card->Initialize();
        return card;
    }
    // The price of reaching the given level, not of leaving it: level 1 is the unlock, and a
    // generator at 3 pays Cost(id, 4) for its upgrade.
    double Cost(const std::string& id, int level) { return Generator(id)->GeneratorCalculator()->GetCost(level); }
};

// The unlocked face needs both a level above 0 and met requirements. Height follows the level
// alone: TRUCK_B at 2 is as tall as an unlocked card, yet shows its locked content, because
// TRUCK_A stands at 1 where 5 is required.
TEST_F(CardWidgets, EachFaceShowsItsHeightContentPriceAndDescription)
{
    generatorRecords->Add("TRUCK_A", "Truck", 15).currencyId = "money";
    generatorRecords->Add("PERK_A", "Upgrade", 15);
    auto& needy = generatorRecords->Add("TRUCK_B", "Truck", 15);
    needy.requiredGeneratorsIds = {"TRUCK_A"};
    needy.requiredGeneratorsLevels = {5};
    Build();

    struct Case {
        const char* id;
        int level;
        bool unlockedFace;
        float height;
        bool unlockButton;
        bool maxTab;
        const char* material;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"TRUCK_A", 0, false, 280.0f, true, false, "ui_color", "level 0: the locked face"},
        {"PERK_A", 0, false, 280.0f, false, false, "ui_color", "an upgrade at 0 hides its unlock button"},
        {"TRUCK_B", 2, false, 375.5f, true, true, "ui_grey", "an unmet requirement: locked face although unlocked"},
        {"TRUCK_A", 3, true, 375.5f, true, false, "ui_color", "level 3 of 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Sets the required truck first. In the last case c.id is TRUCK_A itself, so the next line
        // has to come second to replace this 0 with 3.
        SetLevel("TRUCK_A", c.id == std::string("TRUCK_B") ? 1 : 0);
        SetLevel(c.id, c.level);
        // A new card for each case, so no face, icon or fill carries over from the case before.
        auto* card = Card();
        // Without the level word the label holds the bare number, which the check below compares
        // with std::to_string.
        card->_showLevelWord = false;
        card->SetData(Generator(c.id));
        EXPECT_FLOAT_EQ(card->_layoutElement->preferredHeight(), c.height);
        EXPECT_EQ(Shown(card->_unlockedContent), c.unlockedFace);
        EXPECT_EQ(Shown(card->_lockedContent), !c.unlockedFace);
        EXPECT_EQ(Shown(card->_unlockButton), c.unlockButton);
        EXPECT_EQ(Shown(card->_maxTab), c.maxTab);
        // Shown reads an object's own flag, not its parents'. At level 0 the upgrade button
        // therefore counts as shown although the UnlockedContent around it is off.
        EXPECT_EQ(Shown(card->_upgradeButton), !c.maxTab);
        EXPECT_EQ(card->_icons[0]->materialName, c.material);
        // Both prices are set whichever face is up, so the hidden button is checked as well.
        EXPECT_EQ(card->_unlockButton->price, Cost(c.id, 1));
        EXPECT_EQ(card->_upgradeButton->price, Cost(c.id, c.level + 1));
        EXPECT_EQ(card->_levelLabel->text, std::to_string(c.level));
        const auto model = Generator(c.id)->GeneratorBaseModel();
        // An unmet requirement takes precedence over the face: its message replaces the locked
        // description as well as the normal one.
        const std::string description = c.maxTab ? Generator(c.id)->Requirements()->GetFirstRequirementNotMetMessage()
                                        : c.unlockedFace ? model->Description()
                                                         : model->LockedDescription();
        EXPECT_EQ(card->_descriptions[0]->text, description);
        std::vector<std::string> tags;
        // The tag goes by level, not by face: TRUCK_B gives "generator(TRUCK_B level=2 unlocked)"
        // while its locked content is showing.
        card->AppendDumpTags(tags);
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_EQ(tags[0], std::string("generator(") + c.id + " level=" + std::to_string(c.level) +
                               (c.level > 0 ? " unlocked)" : " locked)"));
    }

    // Affordable, but the requirement is still missing: the unlock button never turns on.
    SetLevel("TRUCK_A", 1);
    SetLevel("TRUCK_B", 0);
    auto* card = Card();
    card->SetData(Generator("TRUCK_B"));
    card->Tick(0.016f);
    EXPECT_TRUE(card->_unlockButton->HasEnoughMoney(card->_unlockButton->price));
    EXPECT_FALSE(card->_unlockButton->Interactable());
}

TEST_F(CardWidgets, AnUnknownCurrencyIsReportedAndNeverAffordable)
{
    generatorRecords->Add("TRUCK_A", "Truck", 1).currencyId = "Stars";
    Build();
    // Cleared after Build, so a message naming TRUCK_A has to come from making, binding or ticking
    // the card.
    log.Clear();
    auto* card = Card();
    card->SetData(Generator("TRUCK_A"));
    card->Tick(0.016f);
    EXPECT_TRUE(log.Contains("TRUCK_A"));
    EXPECT_FALSE(card->_unlockButton->Interactable());
}

// Between two tier levels the fill is the share of the way covered: level 5 gives (5 - 1) / (10 -
// 1) = 4/9, and level 30 gives (30 - 25) / (50 - 25) = 0.2. From the last tier on there is no next
// one, so both labels repeat 50 and X4, and the fill becomes level over maximum: 60 / 100 = 0.6.
TEST_F(CardWidgets, TheTierBarFollowsTheTierTables)
{
    auto& r = generatorRecords->Add("TRUCK_A", "Truck", 15);
    r.bonusLevels = {1, 10, 25, 50};
    r.bonusMultipliers = {1, 2, 3, 4};
    r.maxLevel = 100;
    Build();
    auto* card = Card();
    auto* bar = card->_progressBarWidget.get();
    struct Case {
        int level;
        const char* current;
        const char* next;
        float fill;
        const char* currentX;
        const char* nextX;
    };
    const std::vector<Case> cases = {
        {1, "1", "10", 0.0f, "X1", "X2"},       {5, "1", "10", 4.0f / 9.0f, "X1", "X2"},
        {10, "10", "25", 0.0f, "X2", "X3"},     {30, "25", "50", 0.2f, "X3", "X4"},
        {60, "50", "50", 0.6f, "X4", "X4"},     {100, "50", "50", 1.0f, "X4", "X4"},
    };
    // One card serves all rows. SetData forgets the earlier fill even for the same generator,
    // which is why the growing fills leave the effect's play count at 0 after the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetLevel("TRUCK_A", c.level);
        card->SetData(Generator("TRUCK_A"));
        ASSERT_EQ(Generator("TRUCK_A")->IsAtMaxLevel(), c.level == 100);
        EXPECT_NEAR(bar->_progress->value(), c.fill, 1e-5f);
        EXPECT_EQ(bar->_current->text, c.current);
        EXPECT_EQ(bar->_next->text, c.next);
        EXPECT_EQ(bar->_currentMultiplier->text, c.currentX);
        EXPECT_EQ(bar->_nextMultipier->text, c.nextX);
    }
    EXPECT_EQ(bar->_progressFx->playCount(), 0) << "a fill after a new generator is the first";
    // Levels 12 and 14 lie in the same tier, so the fill rises from 2/15 to 4/15 without a tier
    // change. Refresh keeps the known fill and can tell a rise; the second Refresh finds no
    // difference and plays nothing.
    SetLevel("TRUCK_A", 12);
    card->SetData(Generator("TRUCK_A"));
    SetLevel("TRUCK_A", 14);
    card->Refresh();
    EXPECT_EQ(bar->_progressFx->playCount(), 1) << "a rise from a known fill";
    card->Refresh();
    EXPECT_EQ(bar->_progressFx->playCount(), 1);

    // The record is edited in place and bound again, so the multipliers are read anew. Four digits
    // bring in the thousands separator.
    r.bonusMultipliers = {1500, 1500, 1500, 1500};
    card->SetData(Generator("TRUCK_A"));
    EXPECT_EQ(bar->_currentMultiplier->text, "X1,500");
}

// Two maxima are in play: the record's 100 and the 20 allowed by research. At level 20 the truck
// can buy nothing more, so the max tab shows, but the bar still measures the tier from 10 to 25:
// (20 - 10) / (25 - 10) = 2/3.
TEST_F(CardWidgets, AResearchCapBelowTheRecordsMaximumKeepsTheTierFill)
{
    auto& truck = generatorRecords->Add("D01_TRUCK_A", "Truck", 15);
    truck.bonusLevels = {1, 10, 25, 50};
    truck.bonusMultipliers = {1, 2, 3, 4};
    truck.maxLevel = 100;
    truck.requiredGeneratorsIds = {"RESEARCH_CAP"};
    truck.requiredGeneratorsLevels = {1};
    // With nothing added per level, the cap's bonus is its base, 20, as soon as the research is at
    // level 1.
    auto& cap = generatorRecords->Add("RESEARCH_CAP", "Research", 1);
    cap.bonusType = "MaxLevel";
    cap.baseBonus = 20;
    cap.bonusPerLevel = 0;
    Build();
    SetLevel("RESEARCH_CAP", 1);
    SetLevel("D01_TRUCK_A", 20);
    ASSERT_TRUE(Generator("D01_TRUCK_A")->IsAtMaxLevel()) << "held at 20 by the research";
    auto* card = Card();
    card->SetData(Generator("D01_TRUCK_A"));
    auto* bar = card->_progressBarWidget.get();
    EXPECT_EQ(bar->_current->text, "10");
    EXPECT_EQ(bar->_next->text, "25");
    EXPECT_NEAR(bar->_progress->value(), 10.0f / 15.0f, 1e-5f) << "the normal branch, not a full bar";
    EXPECT_EQ(bar->_currentMultiplier->text, "X2");
    EXPECT_TRUE(Shown(card->_maxTab)) << "no level to buy";
}

// The widget shows the output of the current level and the difference to the next. Level 1 makes
// 10 and each level adds 5, so level 9 makes 10 + 5 * 8 = 50; level 10 makes 55 doubled, 110,
// hence "+60" rather than "+5".
TEST_F(CardWidgets, ProductionShowsTheLevelsOutputAndWhatTheNextLevelAdds)
{
    auto& r = generatorRecords->Add("GEN", "Square", 5);
    gen_test::FillWorkedExample(r);
    Build();
    auto* card = Card();
    // MakeCard sets no production widget, so one is put together here. It has to be on the card
    // before SetData, which fills its labels.
    auto* productionObject = Child(card->gameObject(), "Production");
    auto* production = productionObject->AddComponent<ui::ProductionWidget>();
    production->_currentLabel = H(Label(productionObject, "Current"));
    production->_nextLabel = H(Label(productionObject, "Next"));
    production->_iconNext = H(Child(productionObject, "IconNext"));
    card->_productionWidget = H(production);

    struct Case {
        int level;
        const char* current;
        bool next;
        const char* added;
    };
    // The worked example makes 50 at level 9 and 110 at level 10, where the second tier doubles it.
    for (const Case& c : {Case{9, "50", true, "+60"}, Case{1, "10", true, "+5"}, Case{100, nullptr, false, nullptr}}) {
        SCOPED_TRACE(c.level);
        SetLevel("GEN", c.level);
        card->SetData(Generator("GEN"));
        // The last case has no literal; its text comes from the calculator, and what matters there
        // is that the label and icon for a next level are hidden.
        const std::string current =
            c.current ? c.current : meta::Formats::ToNumberFormat(Generator("GEN")->GeneratorCalculator()->GetProduction(c.level));
        EXPECT_EQ(production->_currentLabel->text, current);
        EXPECT_EQ(Shown(production->_nextLabel), c.next);
        EXPECT_EQ(Shown(production->_iconNext), c.next);
        // At level 100 c.added is null, and comparing a string with a null pointer is undefined,
        // so the text is checked just where a next level exists.
        if (c.next) {
            EXPECT_EQ(production->_nextLabel->text, c.added);
        }
    }
}

// Units found by the generator they belong to, counting the searches.
class Units final : public scene::IUnitSystem {
public:
    std::vector<std::shared_ptr<scene::UnitController>> units;
    // Mutable because FindFirst is const. It counts calls, not units tested, so one search through
    // ten units adds 1.
    mutable int searches = 0;
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    std::shared_ptr<scene::UnitController> Create(const std::string&, int) override { return nullptr; }
    void Remove(const std::string&) override {}
    std::shared_ptr<scene::UnitController> FindById(const std::string&) const override { return nullptr; }
    std::vector<std::shared_ptr<scene::UnitController>> FindAll(const Predicate&) const override { return {}; }
    // Returns the first match in the order the units were added, or null when none fits. This is
    // the one lookup here that reads the list; FindById and FindAll come back empty.
    std::shared_ptr<scene::UnitController> FindFirst(const Predicate& test) const override
    {
        ++searches;
        for (const auto& unit : units)
            if (test(*unit)) return unit;
        return nullptr;
    }
};

// The bonus is read from the tank of the unit that belongs to the generator. With base 100, 25 per
// level and multiplier 1 in the first tier, level 9 gives 1 + 100 + 25 * 8 = 301.
TEST_F(CardWidgets, AVehiclesBonusIsItsUnitsTankAtEachLevelAndNothingWithoutAUnit)
{
    for (const char* id : {"TRUCK_A", "TRUCK_B"}) {
        auto& r = generatorRecords->Add(id, "Truck", 15);
        r.bonusType = "Capacity";
        r.bonusLevels = {1, 10};
        r.bonusMultipliers = {1, 2};
        r.baseBonus = 100;
        r.bonusPerLevel = 25;
    }
    settings.bonuses = {{"Capacity", "icon_bonus_capacity", ui::BonusFormat::SIMPLE_NUMBER, false}};
    // The local pointer keeps the concrete type, so the test can fill units and read searches
    // after handing the object over as the unit system.
    auto units = std::make_shared<Units>();
    unitSystem = units;
    Build();
    // TRUCK_A's unit, a decoy of another generator before it.
    for (const char* id : {"TRUCK_Z", "TRUCK_A"}) {
        auto unit = std::make_shared<scene::UnitController>();
        unit->unitModel().AssociatedGeneratorId = id;
        unit->Generator = generators->Find("TRUCK_A");
        // The deposit gets a raw pointer to the unit that owns it, so it must not be used after
        // that unit is gone.
        unit->Deposit = std::make_shared<scene::UnitDepositSubController>(unit.get());
        units->units.push_back(unit);
    }
    // Index 0 is the decoy, which the loop gave TRUCK_A's generator as well. Clearing it leaves
    // index 1 as the truck's unit by id and by generator.
    units->units[0]->Generator = nullptr;
    SetLevel("TRUCK_A", 9);
    SetLevel("TRUCK_B", 9);
    auto* card = Card<ui::VehicleBonusWidget>();
    auto* bonus = card->_bonusWidget.get();

    card->SetData(Generator("TRUCK_A"));
    const auto& tank = *units->units[1]->Deposit;
    ASSERT_FLOAT_EQ(tank.GetCapacityAtLevel(9), 1.0f + 100.0f + 25.0f * 8.0f) << "tier bonus plus the level's bonus";
    EXPECT_EQ(bonus->_currentLabel->text, meta::Formats::ToBonusFormat(tank.GetCapacityAtLevel(9), false));
    EXPECT_EQ(bonus->_nextLabel->text, meta::Formats::ToBonusFormat(tank.GetCapacityAtLevel(10), false));
    EXPECT_NE(bonus->_currentLabel->text, bonus->_nextLabel->text);
    EXPECT_EQ(bonus->_icon->spriteName, "icon_bonus_capacity");
    // Taken after the first bind, so a search made by Refresh would show as a difference, even
    // though the level changes in between.
    const int searches = units->searches;
    SetLevel("TRUCK_A", 10);
    card->Refresh();
    EXPECT_EQ(bonus->_currentLabel->text, meta::Formats::ToBonusFormat(tank.GetCapacityAtLevel(10), false));
    EXPECT_EQ(units->searches, searches) << "the unit is kept while the card shows the same generator";

    // Another generator: its own unit is looked for, and there is none.
    card->SetData(Generator("TRUCK_B"));
    // TRUCK_B has the same bonus record and also stands at level 9, so zeros here show that the
    // figures come from a unit and not from the record.
    EXPECT_EQ(bonus->_currentLabel->text, meta::Formats::ToBonusFormat(0.0f, false));
    EXPECT_EQ(bonus->_nextLabel->text, meta::Formats::ToBonusFormat(0.0f, false));
}

// One card is bound to generators of different bonus types in turn, so each bind also has to undo
// what the type before it showed.
TEST_F(CardWidgets, BonusesPrintAsTheirTypeAsks)
{
    auto& ratio = generatorRecords->Add("RATIO", "Research", 1);
    ratio.bonusType = "WaterToFireRatio";
    ratio.bonusPerLevel = 0.5f;
    ratio.maxLevel = 10;
    generatorRecords->Add("CAP", "Research", 1).bonusType = "MaxLevel";
    auto& odd = generatorRecords->Add("ODD", "Research", 1);
    odd.bonusType = "Unheard";
    odd.baseBonus = 2;
    odd.bonusPerLevel = 1;
    auto& hose = generatorRecords->Add("HOSE", "Upgrade", 1);
    hose.bonusType = "Hose";
    hose.baseBonus = 0.1f;
    hose.bonusPerLevel = 0.1f;
    // "Unheard2" begins with ODD's type, "Unheard", but is not equal to it. A lookup by prefix
    // would give ODD the icon "x" and a percentage instead of no icon and a plain number.
    settings.bonuses = {{"Hose", "icon_bonus_hose", ui::BonusFormat::PERCENTAGE, false},
                        {"Unheard2", "x", ui::BonusFormat::PERCENTAGE, true}};
    auto& tank = generatorRecords->Add("TANK", "Upgrade", 1);
    tank.bonusType = "Tank";
    tank.baseBonus = 2;
    tank.bonusPerLevel = 1;
    globals->values["FIRE_EXTINGUISH_SPEED"] = 5;
    Build();
    auto* card = Card();
    auto* bonus = card->_bonusWidget.get();

    SetLevel("RATIO", 2);
    card->SetData(Generator("RATIO"));
    EXPECT_EQ(bonus->_currentLabel->text, "+20<sup>%</sup>");
    EXPECT_EQ(bonus->_nextLabel->text, "+30<sup>%</sup>");
    // Level 10 is RATIO's maxLevel, so there is no level 11 to preview and the next label repeats
    // the current one.
    SetLevel("RATIO", 10);
    card->Refresh();
    EXPECT_EQ(bonus->_nextLabel->text, bonus->_currentLabel->text) << "at the maximum next = current";

    card->SetData(Generator("CAP"));
    // A MaxLevel bonus shows its own object in place of the icon. ODD comes next on the same card
    // and must bring the icon object back.
    EXPECT_TRUE(Shown(bonus->_maxLevel));
    EXPECT_FALSE(Shown(bonus->_icon));

    SetLevel("ODD", 3);
    card->SetData(Generator("ODD"));
    EXPECT_TRUE(Shown(bonus->_icon));
    EXPECT_EQ(bonus->_icon->spriteName, "") << "a type without a record has no icon";
    // ODD at level 3 has 2 + 1 * 2 = 4, printed as a plain number because no settings entry names
    // its type.
    EXPECT_EQ(bonus->_currentLabel->text, meta::Formats::ToBonusFormat(4.0f, false));

    SetLevel("HOSE", 2);
    card->SetData(Generator("HOSE"));
    EXPECT_EQ(bonus->_icon->spriteName, "icon_bonus_hose");
    // HOSE at level 2 has 0.1 + 0.1 = 0.2, printed as a percentage and not relative to the base.
    EXPECT_EQ(bonus->_currentLabel->text, meta::Formats::ToBonusPercentageFormat(0.2f, false));

    // The same values relative to the base bonus: 4 over a base of 2 is +100 %, not +400 %.
    for (const bool relative : {false, true}) {
        SCOPED_TRACE(relative);
        settings.bonuses = {{"Tank", "icon_bonus_tank", ui::BonusFormat::PERCENTAGE, relative}};
        // TANK has 2 + 1 * 2 = 4 at level 3 and 5 at level 4. Relative to the base of 2 these
        // become (4 - 2) / 2 = 1.0 and (5 - 2) / 2 = 1.5.
        SetLevel("TANK", 3);
        card->SetData(Generator("TANK"));
        EXPECT_EQ(bonus->_currentLabel->text, meta::Formats::ToBonusPercentageFormat(relative ? 1.0f : 4.0f, false));
        EXPECT_EQ(bonus->_nextLabel->text, meta::Formats::ToBonusPercentageFormat(relative ? 1.5f : 5.0f, false));
    }

    // A relative value against a base of 0 is no change, not infinity.
    EXPECT_EQ(settings.FormatRelativeValue(0.0f, 5.0f, false), meta::Formats::ToBonusPercentageFormat(0.0f, false));
    // The base is the first argument: from 2 to 3 is (3 - 2) / 2 = 0.5.
    EXPECT_EQ(settings.FormatRelativeValue(2.0f, 3.0f, false), meta::Formats::ToBonusPercentageFormat(0.5f, false));
}

TEST_F(CardWidgets, ALevelUpPaysTellsAndShinesOnceASecondLater)
{
    generatorRecords->Add("TRUCK_A", "Truck", 15);
    Build();
    SetLevel("TRUCK_A", 1);
    RecordingCardListener listener;
    auto* card = Card();
    card->SetListener(&listener);
    card->SetData(Generator("TRUCK_A"));
    // A tick of zero length brings the buttons up to date with the wallet without letting any time
    // pass.
    card->Tick(0.0f);
    // Kept before the click, since after the level-up the button carries the price of the next
    // level.
    const double price = card->_upgradeButton->price;
    const double before = wallet->wallets["Money"];
    card->_upgradeButton->onClick.Invoke();
    EXPECT_EQ(Generator("TRUCK_A")->Level(), 2);
    EXPECT_DOUBLE_EQ(wallet->wallets["Money"], before - price);
    EXPECT_EQ(quests->refreshes, 1);
    EXPECT_EQ(listener.levelUps, std::vector<std::string>{"TRUCK_A"});
    auto* shine = card->_progressBarWidget->_shineFx.get();
    // 59 frames are about 0.983 s, just short of the second. The double frame after them reaches
    // 61/60 s, so the check never depends on rounding at exactly 1 s.
    for (int i = 0; i < 59; ++i) card->Tick(1.0f / 60.0f);
    EXPECT_EQ(shine->playCount(), 0);
    card->Tick(1.0f / 30.0f);
    EXPECT_EQ(shine->playCount(), 1);
    for (int i = 0; i < 120; ++i) card->Tick(1.0f / 60.0f);
    EXPECT_EQ(shine->playCount(), 1) << "once";

    // The money went between the buttons' tick and the tap: nothing follows a refused purchase.
    wallet->wallets["Money"] = 0;
    card->_upgradeButton->onClick.Invoke();
    EXPECT_EQ(Generator("TRUCK_A")->Level(), 2);
    EXPECT_EQ(quests->refreshes, 1);
    EXPECT_EQ(listener.levelUps.size(), 1u);
    // Two more seconds, longer than the shine's delay, so a shine wrongly scheduled by the refused
    // tap would have played by now.
    for (int i = 0; i < 120; ++i) card->Tick(1.0f / 60.0f);
    EXPECT_EQ(shine->playCount(), 1);
}

// Level 10 opens the second tier, so going from 9 to 10 under Refresh is a tier rise. The effect
// plays at once, while the icon changes after more than 0.1 s and by 0.25 s, which the two steps
// enclose.
TEST_F(CardWidgets, ATierRisePlaysItsEffectAndChangesTheIconAfterTheWaitButNotAfterARebind)
{
    auto& r = generatorRecords->Add("TRUCK_A", "Truck", 15);
    r.bonusLevels = {1, 10};
    r.bonusMultipliers = {1, 2};
    r.visualByTier = {"truck_1", "truck_2"};
    auto& empty = generatorRecords->Add("TRUCK_E", "Truck", 15);
    empty.visualByTier = {};
    Build();
    SetLevel("TRUCK_A", 9);
    auto* card = Card();
    card->SetData(Generator("TRUCK_A"));
    auto* fx = card->_unlockTierFx.get();
    EXPECT_EQ(card->_icons[0]->spriteName, "truck_1") << "the first icon comes at once";
    EXPECT_EQ(fx->playCount(), 0);

    SetLevel("TRUCK_A", 10);
    card->Refresh();
    EXPECT_EQ(fx->playCount(), 1);
    EXPECT_EQ(card->_icons[0]->spriteName, "truck_1");
    Step(0.1f);
    EXPECT_EQ(card->_icons[0]->spriteName, "truck_1");
    Step(0.15f);
    EXPECT_EQ(card->_icons[0]->spriteName, "truck_2");
    // Tiers count from 0, so 1 is the second entry of visualByTier.
    EXPECT_EQ(card->CurrentTier(), 1);

    // Closed within the wait and bound again: the old routine writes nothing, the new icon plays nothing.
    SetLevel("TRUCK_A", 9);
    // Binding at level 9 again puts the card back in tier 0 without an effect, ready for a second
    // rise.
    card->SetData(Generator("TRUCK_A"));
    SetLevel("TRUCK_A", 10);
    card->Refresh();
    EXPECT_EQ(fx->playCount(), 2);
    // Dispose falls inside the icon's wait. The 0.3 s stepped later outlast that wait, so a
    // routine still running would have changed the icon to "truck_2".
    card->Dispose();
    SetLevel("TRUCK_A", 9);
    card->Initialize();
    card->SetData(Generator("TRUCK_A"));
    EXPECT_EQ(fx->playCount(), 2);
    Step(0.3f);
    EXPECT_EQ(card->_icons[0]->spriteName, "truck_1");
    EXPECT_EQ(card->CurrentTier(), 0);

    // No tier icons: one error, the materials still applied.
    log.Clear();
    card->SetData(Generator("TRUCK_E"));
    // The second pass over the same generator must not log again; the count of one error below
    // covers both calls.
    card->Refresh();
    EXPECT_EQ(log.Count(platform::engine::LogLevel::Error), 1u);
    EXPECT_EQ(card->_icons[0]->materialName, "ui_color");
    EXPECT_EQ(card->_icons[0]->spriteName, "truck_1") << "the icon keeps what it showed";
}

// Adds nothing to the fixture. Its name serves as the suite name, which sets the tab's tests apart
// from the cards'.
class TabWidget : public CardWidgets {};

// Sorted, the cards are T_B, T_A, T_C, T_D. The first two are at level 1 and T_C is the first
// locked one, so it stays visible as the next goal; T_D is locked too and shows just when all are
// asked for.
TEST_F(TabWidget, LockedCardsAfterTheFirstHideUnlessAllAreShownAndSeparatorsFollowAnActiveCard)
{
    const std::vector<std::pair<const char*, int>> order = {{"T_A", 2}, {"T_B", 1}, {"T_C", 3}, {"T_D", 3}};
    for (const auto& [id, rank] : order) generatorRecords->Add(id, "Truck", 15).orderInMenu = rank;
    Build();
    SetLevel("T_A", 1);
    SetLevel("T_B", 1);
    auto* root = Child(nullptr, "Tab");
    auto* tab = root->AddComponent<ui::GeneratorsTabWidget>();
    tab->_tabTitle = H(Label(root, "TabTitle"));
    auto* cardsObject = Child(root, "CardWidgets");
    tab->_container = H(cardsObject->transform());
    auto* templates = Child(nullptr, "Templates");
    // Switched off so that the template below it is not live in the scene; it is there to be
    // copied.
    templates->SetActive(false);
    tab->_widgetTemplate = H(MakeCard(templates, "CardTemplate"));
    container->InjectGameObject(*root);
    tab->Initialize();

    // The third pass repeats the first on the same tab, so a card shown by showAll has to be
    // hidden again. The list of ids also proves that repeated binding leaves four cards and does
    // not pile up more.
    for (bool showAll : {false, true, false}) {
        SCOPED_TRACE(showAll);
        tab->SetData("Trucks", {Generator("T_C"), Generator("T_A"), Generator("T_D"), Generator("T_B")}, nullptr,
                     showAll);
        EXPECT_EQ(tab->_tabTitle->text, "Trucks");
        std::vector<std::string> ids;
        std::vector<bool> shown, separators;
        for (auto* card : tab->Widgets()) {
            ids.push_back(card->GeneratorController()->GeneratorBaseModel()->id);
            shown.push_back(card->gameObject()->activeSelf());
            separators.push_back(Shown(card->_topBar));
        }
        EXPECT_EQ(ids, (std::vector<std::string>{"T_B", "T_A", "T_C", "T_D"})) << "by orderInMenu, ties kept";
        EXPECT_EQ(shown, (std::vector<bool>{true, true, true, showAll}));
        // T_D's bar is on even while its card is hidden, because its own flag is read and the card
        // before it, T_C, is active.
        EXPECT_EQ(separators, (std::vector<bool>{false, true, true, true})) << "each card after an active one";
    }
    auto* found = tab->GetFirstWidget([](const auto& g) { return g.GeneratorBaseModel()->id == "T_C"; });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GeneratorController(), Generator("T_C"));
    EXPECT_EQ(tab->GetFirstWidget([](const auto&) { return false; }), nullptr);
    tab->Dispose();
}

} // namespace
