// Populating the static game-data model from a generated bundle of several MB, beside a plain
// nlohmann::json parse of the same text.
#include "kernel/json/JsonSystem.h"
#include "platform/engine/Log.h"
#include "server/gamedata/GameStaticModel.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Mirrors the bundle's outermost object, whose one key is "gameData". JsonFields ties that key to
// the member, so that PopulateObject can start at the root and fill the model below it.
struct Target {
    std::shared_ptr<server::gamedata::GameStaticModel> gameData;
    static void JsonFields(platform::json::FieldList<Target>& f) { f.Field("gameData", &Target::gameData); }
};

// Writes three maps of perMap entries each, with keys numbered from 0: a perMap of 2 gives r0 and
// r1, b0 and b1, q0 and q1. The comma goes in front of every entry but a map's first, so no map
// ends in a trailing comma, and a perMap of 0 still gives valid JSON with three empty maps.
std::string MakeBundle(int perMap)
{
    std::string s = R"({"gameData":{"resources":{)";
    for (int i = 0; i < perMap; ++i) {
        if (i) s += ',';
        s += "\"r" + std::to_string(i) + R"(":{"id":"r)" + std::to_string(i)
             + R"(","initial":10,"premium":false,"premium_conversion_range":[1,10,100],"premium_conversion_value":[1,2,3],"icon":"x"})";
    }
    s += R"(},"buildings":{)";
    for (int i = 0; i < perMap; ++i) {
        if (i) s += ',';
        s += "\"b" + std::to_string(i) + R"(":{"id":"b)" + std::to_string(i)
             + R"(","name":"house","build_resource_1":["gold","gold","gold"],"build_cost_1":[10,20,30],"build_duration":[5,10,20],"boost_factor":1.5})";
    }
    s += R"(},"quests":{)";
    for (int i = 0; i < perMap; ++i) {
        if (i) s += ',';
        s += "\"q" + std::to_string(i) + R"(":{"id":"q)" + std::to_string(i)
             + R"(","reward_resource":["gold"],"reward_amount":[5],"goal_check":["count"],"goal_context":["LOCAL"],"goal_value":[3],"xp":7})";
    }
    s += "}}}";
    return s;
}

const std::string& Bundle()
{
    // Built once, at the first call, and then shared: both benchmarks read the same 3 * 8000 =
    // 24000 entries.
    static const std::string text = MakeBundle(8000);
    return text;
}

void BM_PopulateStaticModel(benchmark::State& state)
{
    platform::engine::Log::SetConsoleEnabled(false);
    kernel::JsonSystem json(nullptr);
    for (auto _ : state) {
        // A new model for each iteration, so that no pass writes over the entries of the one
        // before. Making and destroying it is part of the measured time.
        Target target{std::make_shared<server::gamedata::GameStaticModel>()};
        json.PopulateObject(Bundle(), target);
        benchmark::DoNotOptimize(target.gameData->Resources().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Bundle().size()));
}
BENCHMARK(BM_PopulateStaticModel)->Unit(benchmark::kMillisecond);

void BM_NlohmannParse(benchmark::State& state)
{
    for (auto _ : state) {
        // The parsed document is built and destroyed within the iteration, as the model is above.
        auto doc = nlohmann::json::parse(Bundle());
        benchmark::DoNotOptimize(doc.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Bundle().size()));
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
