/*
 * Runs the generators installer in a real container over fake currencies and balance records, then
 * checks how a generator record passes through the JSON serializer and the type registry. The
 * container tests share one fixture that binds the outside services but stops short of Build. Each
 * test adds what it needs, builds, resolves a port and then looks at the wallet's balance, the
 * spends it logged or the resolved objects. The JSON tests use no container.
 */
#include "gen_Fakes.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"
#include "game/generators/GeneratorJsonTypes.h"
#include "game/generators/GeneratorPersistentData.h"
#include "game/generators/GeneratorStaticModel.h"
#include "game/generators/GeneratorsGameInstaller.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/generators/IdleGeneratorCurrencyService.h"
#include "game/generators/GeneratorBonusesService.h"
#include "platform/di/Container.h"
#include "platform/json/JsonSerializer.h"
#include "platform/json/Registry.h"
#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace game::generators;

// Keeps a balance in memory and logs each spend as one line of text, so a test can compare price
// and labels together. AddAmount does nothing here; a test funds the wallet by writing amount
// directly.
class FakeCurrencyController : public game::currencies::ICurrencyController {
public:
    double amount = 0.0;
    std::vector<std::string> spends;

    std::string CurrencyType() const override { return "Money"; }
    void AddAmount(double, const std::string&, const std::string&, const std::string&) override {}
    // An exact match is enough: with 39 a price of 40 is refused, with 40 it is accepted and
    // leaves 0.
    bool CanAffordCurrencyPrice(double price) const override { return price <= amount; }
    double GetAccumulatedAmount() const override { return 0.0; }
    double GetLifeTimeAmount() const override { return 0.0; }
    double GetAmount() const override { return amount; }
    double GetAmountPending() const override { return 0.0; }
    void Load() override {}
    void ResetCurrency() override {}
    void Save() override {}
    void SetAmount(double value, const std::string&) override { amount = value; }
    void SetAmountPending(double) override {}
    // Takes the price without checking the balance and reports success, so the caller has to ask
    // CanAffordCurrencyPrice first. A spend that skipped that question would show up as a negative
    // amount and an extra log entry.
    bool SpendAmount(double price, const std::string& itemType, const std::string& itemId,
                     const std::string& tag) override
    {
        // The cast drops the fraction, so 40.0 is logged as "40" and 0.5 would be logged as "0".
        // An empty tag still leaves its brackets, as in "40 GENERATOR SQ []".
        spends.push_back(std::to_string(static_cast<int>(price)) + " " + itemType + " " + itemId + " [" + tag + "]");
        amount -= price;
        return true;
    }
    void SetSendAnalytics(bool) override {}
};

// Only "Money" exists.
class FakeCurrencies : public game::currencies::ICurrenciesService {
public:
    std::shared_ptr<FakeCurrencyController> money = std::make_shared<FakeCurrencyController>();

    // The typed getters give null, so the wallet can be reached only by id through
    // GetCurrencyController.
    std::shared_ptr<game::currencies::MoneyCurrencyController> Money() const override { return nullptr; }
    std::shared_ptr<game::currencies::PartsCurrencyController> Parts() const override { return nullptr; }
    std::shared_ptr<game::currencies::TechCurrencyController> Tech() const override { return nullptr; }
    std::shared_ptr<game::premium::GemsController> Gems() const override { return nullptr; }
    void Initialize() override {}
    void Dispose() override {}
    std::shared_ptr<game::currencies::ICurrencyController> GetCurrencyController(const std::string& id) const override
    {
        // The comparison is case-sensitive. "Gold" and "money" both give null, and the tests use
        // them as unknown currencies.
        return id == "Money" ? money : nullptr;
    }
    game::currencies::CurrenciesPersistentModel GeneratePersistentData() override { return {}; }
    void LoadPersistentData(const game::currencies::CurrenciesPersistentModel&) override {}
    void ResetCurrencies() override {}
};

// Tests keep typed pointers to the fakes while the container hands out the same objects through
// their interfaces, so records and money changed after construction still reach the generators.
// Build is left to the test.
struct GameSide {
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    std::shared_ptr<FakeCurrencies> currencies = std::make_shared<FakeCurrencies>();
    std::shared_ptr<gen_test::FakeStaticModels> records = std::make_shared<gen_test::FakeStaticModels>();

    GameSide()
    {
        container->Bind<game::currencies::ICurrenciesService>().FromInstance(currencies);
        container->Bind<IGeneratorStaticModelService>().FromInstance(records);
        container->Install<GeneratorsGameInstaller>();
    }
};

TEST(GeneratorsGameSide, LevelUpsPayInTheirCurrency)
{
    GameSide g;
    g.records->Add("FREE", "Research", 0.0);
    g.records->Add("SQ", "Square", 40.0);
    // The price is 0 but the currency has no controller, so this generator cannot be bought even
    // for nothing.
    g.records->Add("ODD", "Square", 0.0).currencyId = "Gold";
    ASSERT_TRUE(g.container->Build());
    auto system = g.container->Resolve<IGeneratorsSystem>();
    g.currencies->money->amount = 39.0;
    // Initialize buys FREE at once, which is why its zero-price entry comes first in the spend
    // log. SQ costs 40 against a balance of 39 and stays at level 0.
    system->Initialize();

    EXPECT_EQ(system->Find("FREE")->Level(), 1);
    EXPECT_EQ(system->Find("ODD")->Level(), 0); // an unknown currency affords nothing
    auto square = system->Find("SQ");
    EXPECT_FALSE(square->LevelUp());
    g.currencies->money->amount = 40.0;
    EXPECT_TRUE(square->LevelUp());
    EXPECT_EQ(square->Level(), 1);
    EXPECT_EQ(g.currencies->money->amount, 0.0);
    // The attempt refused at 39 left no entry: affordability is settled before anything is spent.
    EXPECT_EQ(g.currencies->money->spends, (std::vector<std::string>{"0 GENERATOR FREE []", "40 GENERATOR SQ []"}));
}

TEST(GeneratorsGameSide, UnknownCurrencyIsNeverSpent)
{
    GameSide g;
    ASSERT_TRUE(g.container->Build());
    auto service = g.container->Resolve<game::idle::IIdleGeneratorCurrencyService>();
    EXPECT_FALSE(service->CanAffordCurrencyPrice("money", 0.0));
    // Spending in an unknown currency has to pass quietly, without a crash and without falling
    // back on the "Money" wallet.
    service->SpendAmount("money", 5.0, "X");
    EXPECT_TRUE(g.currencies->money->spends.empty());
}

TEST(GeneratorsGameSide, OneBonusesServiceAnswersBothPorts)
{
    GameSide g;
    ASSERT_TRUE(g.container->Build());
    EXPECT_TRUE(g.container->Validate().empty());
    auto self = g.container->Resolve<GeneratorBonusesService>();
    // The casts matter: with several bases, each base part of an object can have its own address,
    // so the pointer is converted to the port's type before comparing. Two separate instances
    // would fail here.
    EXPECT_EQ(g.container->Resolve<game::idle::IIdleGeneratorCostReductionService>().get(),
              static_cast<game::idle::IIdleGeneratorCostReductionService*>(self.get()));
    EXPECT_EQ(g.container->Resolve<game::idle::IIdleGeneratorProductionBonusService>().get(),
              static_cast<game::idle::IIdleGeneratorProductionBonusService*>(self.get()));
    // The fixture binds no listener, so this one comes from the installer.
    EXPECT_NE(g.container->TryResolve<IGeneratorEventsListener>(), nullptr);
}

TEST(GeneratorRecordJson, BaseFieldsFirstAndSinglePrecisionArraysRoundTrip)
{
    GeneratorStaticModel record;
    record.id = "D01_S01";
    record.maxLevel = 50;
    // 0.1f has no exact binary form, so the equality check after the round trip fails if the text
    // carries too few digits to restore the same float.
    record.bonusMultipliers = {1.f, 0.1f, 2.5f};
    record.type = "Square";
    record.overrideCostLevels = {1};
    record.overrideCostValues = {0.0};
    const std::string text = platform::json::JsonSerializer().Serialize(record);
    platform::json::Value json = platform::json::Value::Parse(text);
    std::vector<std::string> keys;
    for (const auto& member : json.AsObject()) keys.push_back(member.key);
    // Fatal on failure, because fixed positions up to 10 are read next.
    ASSERT_GE(keys.size(), 11u);
    EXPECT_EQ(keys[0], "id");
    EXPECT_EQ(keys[9], "bonusMultipliers");
    EXPECT_EQ(keys[10], "type");
    EXPECT_EQ(keys.back(), "overrideCostValues");

    GeneratorStaticModel back;
    platform::json::JsonSerializer().PopulateFrom(json, back);
    EXPECT_EQ(back.bonusMultipliers, record.bonusMultipliers);
    EXPECT_EQ(back.maxLevel, 50);
    EXPECT_EQ(back.type, "Square");
    EXPECT_EQ(back.overrideCostLevels, record.overrideCostLevels);
}

TEST(GeneratorRecordJson, RegisteredByNameUnderTheirBases)
{
    // Must run before the lookups, which find types by name in the default registry.
    RegisterGeneratorJsonTypes();
    const platform::json::RegisteredType* type = platform::json::Registry::Default().FindByName("GeneratorStaticModel");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsA(typeid(game::idle::IdleGeneratorStaticModel)));
    const platform::json::RegisteredType* saved = platform::json::Registry::Default().FindByName("GeneratorPersistentData");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->IsA(typeid(game::idle::IdleGeneratorPersistentData)));
}

} // namespace
