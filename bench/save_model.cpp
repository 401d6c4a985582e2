// The game's whole save model written and read back through the save's serialiser (our field lists,
// part by part), beside nlohmann's dump and parse of the same text: 2,000 buildings, 40 stations, 500
// generators and 2,000 statistic keys, a late city's size. The baseline only turns text into a tree and
// back; the subject fills and reads the typed model, so the ratio is what the typed, part-by-part read costs.

#include "bench/support/SideBySide.h"
#include "game/save/GamePersistentModel.h"
#include "kernel/json/JsonSystem.h"
#include "kernel/save/GameSaveSerializerService.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

game::GamePersistentModel MakeModel()
{
    game::GamePersistentModel m;
    m.timestamp = 1'700'000'000;
    m.gameVersion = "0.1.0";
    for (int i = 0; i < 2000; ++i) {
        game::buildings::BuildingPersistentModel b;
        b.id = "D0" + std::to_string(i % 4 + 1) + "_S" + std::to_string(i / 4 % 8) + "_B" + std::to_string(i);
        b.currentState = i % 3;
        b.nextState = (i + 1) % 3;
        b.moneyToCollect = i * 13.75;
        b.partsToCollect = (i % 17) * 0.5;
        m.buildings.insert_or_assign(b.id, b);
    }
    for (int i = 0; i < 40; ++i) {
        game::stations::FireStationPersistentModel s;
        s.id = "D0" + std::to_string(i % 4 + 1) + "_STATION_" + std::to_string(i);
        s.hasCaptain = i % 2 == 0;
        s.waterContainer.capacity = 100.0f + static_cast<float>(i);
        s.waterContainer.amount = 37.5f;
        s.waterContainer.deltaPerSecond = 2.0f;
        m.fireStations.insert_or_assign(s.id, s);
    }
    for (int i = 0; i < 500; ++i) {
        game::generators::GeneratorPersistentData g;
        g.id = "GENERATOR_" + std::to_string(i);
        g.staticId = "STATIC_" + std::to_string(i % 40);
        g.level = i % 30;
        m.generators.insert_or_assign(g.id, g);
    }
    for (int i = 0; i < 2000; ++i) {
        const std::string key = "STATISTIC_" + std::to_string(i);
        if (i % 3 == 0) m.statistics.intValues.insert_or_assign(key, i);
        else if (i % 3 == 1) m.statistics.doubleValues.insert_or_assign(key, i * 0.5);
        else m.statistics.floatValues.insert_or_assign(key, static_cast<float>(i) * 0.25f);
    }
    return m;
}

void BM_SaveModelRoundTripBesideNlohmann(benchmark::State& state)
{
    platform::engine::Log::SetConsoleEnabled(false);
    auto json = std::make_shared<kernel::JsonSystem>(nullptr);
    kernel::GameSaveSerializerService<game::GamePersistentModel> serializer(json);
    const game::GamePersistentModel model = MakeModel();
    const std::string text = serializer.Serialize(model);
    if (text.empty() || !serializer.Deserialize(text).complete) {
        state.SkipWithError("the model does not round-trip");
        return;
    }
    const nlohmann::json parsed = nlohmann::json::parse(text);
    bench::SideBySide(
        state,
        [&] {
            const std::string written = serializer.Serialize(model);
            auto read = serializer.Deserialize(written);
            benchmark::DoNotOptimize(read.model);
        },
        [&] {
            const std::string written = parsed.dump();
            auto tree = nlohmann::json::parse(written);
            benchmark::DoNotOptimize(tree);
        });
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveModelRoundTripBesideNlohmann)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
