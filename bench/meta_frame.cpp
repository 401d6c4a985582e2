// The quest refresh the game runs after every fire put out: RefreshAllGroups over 10 groups of 5 quests with
// 2 goals each against 200 statistic keys, beside one plain loop doing the same three lookups, the division
// and the text writes. Both write their texts into the capacity they already hold.
#include "bench/support/CountingAllocator.h"
#include "meta/quests/FireQuestListeners.h"
#include "meta/quests/QuestsInstaller.h"
#include "meta/statistics/StatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/gamedata/GameDynamicModel.h"
#include "server/gamedata/GameStaticModel.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kGroups = 10;
constexpr int kQuests = 5;
constexpr int kGoals = 2;
constexpr int kKeys = 200;

std::string Key(int i) { return "STAT_" + std::to_string(i); }

struct QuestWorld {
    std::shared_ptr<server::gamedata::GameStaticModel> statics = std::make_shared<server::gamedata::GameStaticModel>();
    std::shared_ptr<server::gamedata::GameDynamicModel> dynamics = std::make_shared<server::gamedata::GameDynamicModel>();
    std::shared_ptr<meta::statistics::Primary::StatisticsSystem> stats = std::make_shared<meta::statistics::Primary::StatisticsSystem>();
    std::shared_ptr<platform::di::Container> container = platform::di::Container::Create(nullptr, "bench quests");
    std::shared_ptr<meta::QuestSystem> system;

    QuestWorld()
    {
        for (int k = 0; k < kKeys; ++k) stats->SetInt(Key(k), k * 3);
        int n = 0;
        for (int g = 0; g < kGroups; ++g) {
            auto group = std::make_shared<server::gamedata::QuestGroupDynamicModel>();
            group->id = "G" + std::to_string(g);
            for (int q = 0; q < kQuests; ++q, ++n) {
                auto d = std::make_shared<server::gamedata::QuestStaticModel>();
                d->id = "Q" + std::to_string(n);
                for (int i = 0; i < kGoals; ++i) {
                    d->goal_check.push_back("CHECK_STATISTIC");
                    d->goal_context.push_back("GLOBAL");
                    d->goal_parameter.push_back(Key((n * kGoals + i) % kKeys));
                    d->goal_value.push_back(1000);
                }
                statics->SetQuest(d->id, d);
                auto r = std::make_shared<server::gamedata::QuestDynamicModel>();
                r->id = d->id;
                r->template_id = d->id;
                dynamics->SetQuest(r->id, r);
                group->quests.push_back(r->id);
            }
            dynamics->SetQuestsGroup(group->id, group);
        }
        auto& c = *container;
        c.Bind<server::gamedata::IGameStaticModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameStaticModel>(statics));
        c.Bind<server::gamedata::IGameDynamicModel>().FromInstance(std::static_pointer_cast<server::gamedata::IGameDynamicModel>(dynamics));
        c.Bind<meta::statistics::Primary::IStatisticsSystem>().FromInstance(
            std::static_pointer_cast<meta::statistics::Primary::IStatisticsSystem>(stats));
        meta::QuestsInstaller module;
        c.Install(module);
        c.Bind<meta::IQuestPersistentService>().To<meta::FireQuestPersistentService>().AsSingle();
        c.Build();
        system = c.Resolve<meta::QuestSystem>();
        system->Initialize();
    }
    ~QuestWorld() { container->Dispose(); }
};

// The same work without the module: the goal's three lookups, the division and the two numbers' text.
struct PlainQuests {
    struct Goal {
        std::string key;
        float target;
        float start = 0;
        float progress = 0;
        std::string text;
    };
    std::vector<Goal> goals;
    std::unordered_map<std::string, int> ints;
    std::unordered_map<std::string, float> floats;
    std::unordered_map<std::string, double> doubles;

    PlainQuests()
    {
        for (int k = 0; k < kKeys; ++k) ints[Key(k)] = k * 3;
        for (int n = 0; n < kGroups * kQuests; ++n)
            for (int i = 0; i < kGoals; ++i) goals.push_back({Key((n * kGoals + i) % kKeys), 1000.0f, 0.0f, 0.0f, std::string()});
    }
    static void Append(std::string& out, float v)
    {
        char buffer[32];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    }
    void Refresh()
    {
        for (auto& g : goals) {
            int value = 0;
            if (auto it = ints.find(g.key); it != ints.end() && it->second != 0)
                value = it->second;
            else if (auto f = floats.find(g.key); f != floats.end() && f->second != 0.0f)
                value = static_cast<int>(f->second);
            else if (auto d = doubles.find(g.key); d != doubles.end())
                value = static_cast<int>(d->second);
            float amount = static_cast<float>(value) - g.start;
            if (amount > g.target) amount = g.target;
            g.progress = amount / g.target;
            g.text.clear();
            Append(g.text, amount);
            g.text.push_back('/');
            Append(g.text, g.target);
        }
        benchmark::DoNotOptimize(goals.data());
    }
};

void BM_QuestRefresh(benchmark::State& state)
{
    platform::engine::Log::SetEnabled(false);
    QuestWorld world;
    world.system->RefreshAllGroups(); // texts reach their steady length
    const long long before = bench::Allocations();
    for (auto _ : state) world.system->RefreshAllGroups();
    state.counters["allocs/refresh"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuestRefresh);

void BM_QuestRefreshPlainLoop(benchmark::State& state)
{
    PlainQuests plain;
    plain.Refresh();
    const long long before = bench::Allocations();
    for (auto _ : state) plain.Refresh();
    state.counters["allocs/refresh"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuestRefreshPlainLoop);

} // namespace

BENCHMARK_MAIN();
