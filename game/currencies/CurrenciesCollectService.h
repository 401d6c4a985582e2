/*
 * Declares the service that shows money and parts being collected. The container fills its two
 * dependencies through Inject, which has to run before the other calls, since they use the pool
 * unchecked. Initialize and Dispose pass straight through to that pool, so the pool's lifetime
 * calls follow the service's own.
 */
#pragma once

#include "game/currencies/ICurrenciesCollectService.h"
#include "game/currencies/ICurrencyCollectPool.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Task.h"

#include <memory>

namespace meta::statistics::Primary {
class IStatisticsSystem;
}

namespace game::currencies {

class CurrenciesCollectService : public ICurrenciesCollectService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICurrenciesCollectService>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Dispose() override;
    void CollectMoney(glm::vec2 uiOriginPoint, double amount, const std::string& itemType, const std::string& itemId,
                      const std::string& tag) override;
    // Differs from CollectMoney only in the currency type given to the view and in the statistic
    // that is raised.
    void CollectParts(glm::vec2 uiOriginPoint, double amount, const std::string& itemType, const std::string& itemId,
                      const std::string& tag) override;

private:
    // A failing effect ends the routine before the view goes back and before the tap is counted.
    static platform::engine::Task<void> Collect(std::shared_ptr<ICurrencyCollectPool> pool,
                                                std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> statistics,
                                                glm::vec2 uiOriginPoint, std::string currencyType, double amount,
                                                std::string itemType, std::string itemId, std::string tag,
                                                std::string tapStatistic);

    // Both pointers are copied into each started Collect, which is static and so never reaches
    // back into this object, even if the service is gone before an effect ends.
    std::shared_ptr<ICurrencyCollectPool> _pool;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
};

} // namespace game::currencies
