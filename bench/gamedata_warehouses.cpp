// Filling the warehouses at start-up: evolution chains whose targets are registered after their
// referrers and players owning the characters, beside registering the same entities without references.
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"
#include "server/gamedata/TaskInitWarehouses.h"
#include "server/gamedata/warehouses/ArenasWarehouse.h"
#include "server/gamedata/warehouses/BuildingWarehouse.h"
#include "server/gamedata/warehouses/CharacterWarehouse.h"
#include "server/gamedata/warehouses/ChestWarehouse.h"
#include "server/gamedata/warehouses/IncrementalSalesWarehouse.h"
#include "server/gamedata/warehouses/InventoryWarehouse.h"
#include "server/gamedata/warehouses/ItemWarehouse.h"
#include "server/gamedata/warehouses/PlayerWarehouse.h"

#include <benchmark/benchmark.h>

namespace {

using namespace server::gamedata;

// Everything the fill needs, built once before the timed loop. Both settings of the references
// flag register the same characters and players; only the evolution targets and the owned ids are
// left out without it, so the difference between the two runs is the cost of the references.
struct World {
    std::shared_ptr<GameStaticModel> staticModel = std::make_shared<GameStaticModel>();
    std::shared_ptr<GameDynamicModel> dynamicModel = std::make_shared<GameDynamicModel>();
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create();
    TaskInitWarehouses task;

    explicit World(int count, bool references)
    {
        // Character i evolves into i + 1, registered after it; every tenth id owns ten characters.
        for (int i = 0; i < count; ++i) {
            auto t = std::make_shared<coresystems::CharacterStaticModel>();
            t->id = "t" + std::to_string(i);
            // The target is the id of a character ("c"), not of a template ("t"). With a count of
            // 1000, t0 points to c1 and t998 to c999, while t999 has no target, because c1000
            // would not exist.
            if (references && i + 1 < count) t->evolution_target = "c" + std::to_string(i + 1);
            staticModel->SetCharacter(t->id, t);
            auto d = std::make_shared<coresystems::CharacterDynamicModel>();
            d->id = "c" + std::to_string(i);
            d->templateId = t->id;
            dynamicModel->SetCharacter(d->id, d);
            // A count of 1000 gives 100 players, p0, p10 and so on to p990. They are registered
            // without references too, only with an empty list.
            if (i % 10 == 0) {
                auto p = std::make_shared<PlayerDynamicModel>();
                if (references)
                    for (int k = i; k < i + 10 && k < count; ++k) p->ownedCharactersId.push_back("c" + std::to_string(k));
                dynamicModel->SetPlayer("p" + std::to_string(i), p);
            }
        }
        auto characters = std::make_shared<CharacterWarehouse>();
        auto players = std::make_shared<PlayerWarehouse>();
        // This has to be the same object the task receives as its character warehouse below, so
        // that players and characters are filled against one set.
        players->CharactersWarehouse = characters;
        task._gameStaticModel = staticModel;
        task._gameDynamicModel = dynamicModel;
        task._buildingWarehouse = std::make_shared<BuildingWarehouse>();
        task._characterWarehouse = characters;
        task._inventoryWarehouse = std::make_shared<InventoryWarehouse>();
        task._itemWarehouse = std::make_shared<ItemWarehouse>();
        task._playerWarehouse = players;
        task._arenasWarehouse = std::make_shared<ArenasWarehouse>();
        task._incrementalSalesWarehouse = std::make_shared<IncrementalSalesWarehouse>();
        task._chestWarehouse = std::make_shared<ChestWarehouse>();
        task._characterFactory = std::make_shared<coresystems::CharacterFactory>();
        task._buildingFactory = Made<coresystems::BuildingFactory>();
        task._itemFactory = Made<coresystems::ItemFactory>();
        task._inventoryFactory = Made<coresystems::InventoryFactory>();
        task._incrementalSaleFactory = Made<IncrementalSaleFactory>();
        task._chestFactory = Made<coresystems::ChestFactory>();
    }
    template <class F>
    std::shared_ptr<F> Made()
    {
        auto f = std::make_shared<F>();
        f->Inject(*container);
        return f;
    }
};

void Run(benchmark::State& state, bool references)
{
    platform::engine::Log::SetConsoleEnabled(false);
    const int count = static_cast<int>(state.range(0));
    World world(count, references);
    // Only the fill is timed, not the building of the World. Iterations after the first run it
    // again on the same task, models and warehouses.
    for (auto _ : state) world.task.FillWarehouses();
    // An item is a character. The players are left out of the number: 1000 characters and their
    // 100 players count as 1000 items.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
}

void BM_FillWithReferences(benchmark::State& state) { Run(state, true); }
void BM_FillWithoutReferences(benchmark::State& state) { Run(state, false); }
// The sizes lie a factor of 100 apart, so a fill whose cost grows faster than the number of
// characters shows as a drop in items per second.
BENCHMARK(BM_FillWithReferences)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillWithoutReferences)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
