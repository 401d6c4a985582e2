/*
 * Plays the collect effect for an amount of money or parts and then counts the tap in the
 * statistics. Both public calls feed one coroutine, which borrows a view from the pool, waits for
 * its effect and gives the view back. The amount is only handed on to the view; no balance is
 * touched here.
 */
#include "game/currencies/CurrenciesCollectService.h"

#include "game/currencies/CurrencyType.h"
#include "game/models/StatisticConstants.h"
#include "kernel/assertions/Debug.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"

namespace game::currencies {

platform::di::NeedList CurrenciesCollectService::Needs()
{
    return {platform::di::Need::Of<ICurrencyCollectPool>(),
            platform::di::Need::Of<meta::statistics::Primary::IStatisticsSystem>()};
}

void CurrenciesCollectService::Inject(platform::di::Container& container)
{
    _pool = container.Resolve<ICurrencyCollectPool>();
    _statisticsSystem = container.Resolve<meta::statistics::Primary::IStatisticsSystem>();
}

void CurrenciesCollectService::Initialize() { _pool->Initialize(); }

void CurrenciesCollectService::Dispose() { _pool->Dispose(); }

void CurrenciesCollectService::CollectMoney(glm::vec2 uiOriginPoint, double amount, const std::string& itemType,
                                            const std::string& itemId, const std::string& tag)
{
    // The returned task is not kept, so the caller is not told when the effect ends or whether a
    // view was found.
    Collect(_pool, _statisticsSystem, uiOriginPoint, CurrencyType::MONEY_TYPE, amount, itemType, itemId, tag,
            StatisticConstants::TapOnMoney);
}

void CurrenciesCollectService::CollectParts(glm::vec2 uiOriginPoint, double amount, const std::string& itemType,
                                            const std::string& itemId, const std::string& tag)
{
    Collect(_pool, _statisticsSystem, uiOriginPoint, CurrencyType::PARTS_TYPE, amount, itemType, itemId, tag,
            StatisticConstants::TapOnParts);
}

// The parameters are taken by value because the routine can outlive the call that started it:
// references to the caller's strings could dangle after the first suspension. The shared pointers
// likewise keep the pool and the statistics alive until the end.
platform::engine::Task<void> CurrenciesCollectService::Collect(
    std::shared_ptr<ICurrencyCollectPool> pool, std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> statistics,
    glm::vec2 uiOriginPoint, std::string currencyType, double amount, std::string itemType, std::string itemId,
    std::string tag, std::string tapStatistic)
{
    std::shared_ptr<ICurrencyCollectView> view = pool->Spawn();
    if (!view) {
        kernel::Debug::LogError("Currencies: the collect pool gave no view; " + currencyType + " was not collected.");
        co_return;
    }
    // The view goes back only after its effect has finished; returned earlier, it could be handed
    // out again while still playing.
    co_await view->ShowCollect(uiOriginPoint, currencyType, amount, itemType, itemId, tag);
    pool->Despawn(view);
    statistics->AddInt(tapStatistic, 1);
}

} // namespace game::currencies
