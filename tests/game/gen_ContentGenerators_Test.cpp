/*
 * Loads the content directory's game data, puts its generators section into an in-memory record
 * store and starts the generators module in a container, with doubles for bonuses, currency and
 * events. Once the system is initialized, the test compares the generators above level 0 with a
 * fixed list and checks that the wallets stayed at 0. The expected list has to follow the balance
 * data when the set of free generators changes.
 */
#include "gen_Fakes.h"

#include "game/generators/GeneratorSystem.h"
#include "game/generators/GeneratorsModuleInstaller.h"
#include "platform/di/Container.h"
#include "platform/json/JsonSerializer.h"
#include "platform/json/Value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using namespace game::generators;

// The shipped balance: a new game starts with exactly the free generators at level 1 and nothing else, even
// with empty wallets, because free levels cost 0. The first truck is not among them: the first tutorial has
// the player buy it.
TEST(GeneratorContent, NewGameUnlocksOnlyTheFreeGenerators)
{
    std::ifstream file(std::string(FIRE_CONTENT_DIR) + "/gamedata/gamedata.json");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    platform::json::Value root = platform::json::Value::Parse(text.str());
    const platform::json::Value* data = root.Find("gameData");
    // A missing gameData object gives null here too, so the assertion below covers the parent as
    // well as the section.
    const platform::json::Value* generators = data ? data->Find("generators") : nullptr;
    ASSERT_NE(generators, nullptr);

    auto records = std::make_shared<gen_test::FakeStaticModels>();
    platform::json::JsonSerializer().PopulateFrom(*generators, records->records);
    ASSERT_FALSE(records->records.empty());

    auto container = platform::di::Container::Create();
    auto currency = std::make_shared<gen_test::FakeCurrency>();
    // The wallets are present at 0, not absent: FakeCurrency accepts a price of 0 when it finds a
    // wallet (0 >= 0) and refuses a currency it doesn't know.
    currency->wallets = {{"Money", 0.0}, {"Parts", 0.0}, {"Tech", 0.0}};
    container->Install<GeneratorsModuleInstaller>();
    container->Bind<IGeneratorStaticModelService>().FromInstance(records);
    container->Bind<game::idle::IIdleGeneratorCostReductionService, game::idle::IIdleGeneratorProductionBonusService>()
        .FromInstance(std::make_shared<gen_test::FakeBonuses>());
    container->Bind<game::idle::IIdleGeneratorCurrencyService>().FromInstance(currency);
    container->Bind<IGeneratorEventsListener>().FromInstance(std::make_shared<gen_test::RecordingGeneratorListener>());
    ASSERT_TRUE(container->Build());
    auto system = container->Resolve<IGeneratorsSystem>();
    system->Initialize();

    EXPECT_EQ(system->All().size(), records->records.size());
    std::vector<std::string> unlocked;
    for (const auto& g : system->All()) {
        EXPECT_GE(g->Level(), 0);
        if (g->Level() > 0) unlocked.push_back(g->GeneratorBaseModel()->id + "=" + std::to_string(g->Level()));
    }
    // Sorting frees the comparison from the order of the records in the data.
    std::sort(unlocked.begin(), unlocked.end());
    EXPECT_EQ(unlocked, (std::vector<std::string>{"RESEARCH_TRUCK=1", "UPGRADE_TRUCK_HOSE=1",
                                                  "UPGRADE_TRUCK_PUMP=1", "UPGRADE_TRUCK_SPEED=1",
                                                  "UPGRADE_TRUCK_TANK=1"}));
    for (const auto& [currencyId, amount] : currency->wallets) EXPECT_EQ(amount, 0.0) << currencyId;
}

} // namespace
