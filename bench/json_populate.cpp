// PopulateObject of a ~1 MB game-data document into existing models, against a plain
// nlohmann::json::parse of the same text.

#include "coresystems/clans/ClanMemberJsonCreationConverter.h"
#include "kernel/json/JsonSystem.h"
#include "tests/platform/json_BenchDocument.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

const std::string& Document()
{
    static const std::string text = jsonbench::MakeDocument(20261226);
    return text;
}

void BM_NlohmannParse(benchmark::State& state)
{
    const std::string& text = Document();
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

void BM_PopulateObject(benchmark::State& state)
{
    const std::string& text = Document();
    kernel::JsonSystem json(std::make_shared<coresystems::ClanMemberJsonCreationConverter>());
    for (auto _ : state) {
        state.PauseTiming();
        auto models = std::make_unique<jsonbench::GameData>(jsonbench::MakeExistingModels());
        state.ResumeTiming();
        json.PopulateObject(text, *models);
        benchmark::DoNotOptimize(models.get());
        state.PauseTiming();
        models.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["document_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_PopulateObject)->Unit(benchmark::kMillisecond);

void BM_SerializeObject(benchmark::State& state)
{
    kernel::JsonSystem json(std::make_shared<coresystems::ClanMemberJsonCreationConverter>());
    jsonbench::GameData models;
    json.PopulateObject(Document(), models);
    for (auto _ : state) {
        std::string text = json.SerializeObject(models);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SerializeObject)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
