// The clan system's GetClan answered from a valid, complete cache entry, beside a direct registry Find of the
// same clan followed by the same "CLAN_GET_INFO" event and callback. Both sides pay the event, so the ratio
// is the cost of the cache check.
#include "bench/support/SideBySide.h"

#include "coresystems/clans/ClanSystem.h"
#include "kernel/GameSettings.h"
#include "platform/di/Container.h"
#include "server/UserModel.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/login/FakeDeviceClock.h"
#include "server/login/ServerTimeController.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace {

using namespace coresystems;

// Stands in for the real analytics on both measured sides, so each pays the same virtual call and
// one increment per event. The counter is a plain integer, so events must come from one thread.
class CountingAnalytics final : public server::analytics::IAnalyticsProvider {
public:
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const server::analytics::IEvent&) override
    {
        ++events;
        return true;
    }
    long long events = 0;
};

void BM_ClanCacheGetClan(benchmark::State& state)
{
    auto clock = std::make_shared<server::FakeDeviceClock>();
    clock->SetUnixSeconds(1'700'000'000);
    auto analytics = std::make_shared<CountingAnalytics>();
    auto registry = std::make_shared<ClanWarehouse>();
    auto container = platform::di::Container::Create(nullptr, "clan cache");
    container->Bind<server::UserModel>().FromInstance(std::make_shared<server::UserModel>());
    container->Bind<kernel::GameSettings>().FromInstance(std::make_shared<kernel::GameSettings>());
    container->Bind<server::ServerTimeController>().FromInstance(std::make_shared<server::ServerTimeController>(nullptr, clock));
    // The container gets the interface pointer, while the local pointer keeps the concrete type so
    // that its counter can be read at the end.
    container->Bind<server::analytics::IAnalyticsProvider>().FromInstance(
        std::static_pointer_cast<server::analytics::IAnalyticsProvider>(analytics));
    container->Bind<server::gamedata::IWarehouse<IClan>>().FromInstance(
        std::static_pointer_cast<server::gamedata::IWarehouse<IClan>>(registry));
    container->BindInterfacesAndSelfTo<ClanSystem>().AsSingle();
    // Every binding has to be made before this call, and ClanSystem is resolved only once it has
    // succeeded.
    if (!container->Build()) {
        state.SkipWithError("the container did not build");
        return;
    }
    auto system = container->Resolve<ClanSystem>();
    // A registry of 200 clans; the one read is in the middle.
    for (int i = 0; i < 200; ++i) {
        // The id is set before the record is attached and registered, because it is also the
        // registry key.
        auto record = std::make_shared<ClanDynamicModel>();
        record->id = fmt::format("CLAN_u{}_1700000000", i);
        auto clan = std::make_shared<Clan>();
        clan->AssociateWith(record);
        registry->Register(record->id, clan);
        // All 200 clans go into the cache as well as the registry, so the measured lookup runs
        // against a filled cache, not a single entry.
        system->RefreshCache(clan, true);
    }
    // This is the id made at i = 100. It is built once out here so that neither side pays for
    // formatting it.
    const std::string id = "CLAN_u100_1700000000";
    long long heard = 0;
    // Adds 1 for a clan that was found and 0 for null. It holds a reference to heard, which must
    // outlive every call.
    auto callback = [&heard](std::shared_ptr<IClan> clan, EClanOperationError) { heard += clan != nullptr; };
    // Converted to the system's callback type once, so the conversion is not part of each measured
    // call.
    IClanSystem::ClanCallback cached = callback;
    bench::SideBySide(
        state, [&] { system->GetClan(id, cached); },
        [&] {
            auto clan = registry->Find(id);
            // The map and the event are built anew in each call, as part of the cost of sending.
            server::analytics::DesignEvent::ParameterMap parameters;
            parameters["clanId"] = id;
            const server::analytics::DesignEvent e("CLAN_GET_INFO", parameters, std::vector<std::string>{"Clan", "Operations"},
                                                   std::nullopt);
            analytics->SendEvent(e);
            callback(clan, EClanOperationError::None);
        });
    benchmark::DoNotOptimize(heard);
    // A running total over both sides, not a figure per call.
    state.counters["events"] = static_cast<double>(analytics->events);
    container->Dispose();
}
BENCHMARK(BM_ClanCacheGetClan)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
