#pragma once

#include "game/idle/IIdleGeneratorCostReductionService.h"
#include "game/idle/IIdleGeneratorProductionBonusService.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"

#include <memory>
#include <string>

namespace meta {
class ICardsService;
}
namespace game::currencies {
class ICurrenciesService;
}
namespace game::managers {
class IManagerService;
}
namespace game::stations {
class IFireStationsSystem;
}

namespace game::generators {

class IGeneratorsSystem;
class GeneratorModel;

// Price reductions from the cards, and production bonuses from the district's station, the currency's
// own bonus and the managers.
class GeneratorBonusesService final : public idle::IIdleGeneratorCostReductionService,
                                      public idle::IIdleGeneratorProductionBonusService,
                                      public platform::di::IInjectable {
public:
    using Interfaces =
        platform::di::TypeList<idle::IIdleGeneratorCostReductionService, idle::IIdleGeneratorProductionBonusService>;

    static constexpr const char* PARTS_TYPE = "Parts";
    static constexpr const char* PROFITS_TYPE = "Profits";

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    float GetCostReduction(const std::string& id) override;
    float GetModelCostReduction(const idle::IdleGeneratorModel& model) override;
    float GetProductionBonus(const std::string& id) override;

    // The card that lowers the price of a generator of that type and id; empty when none does.
    static const std::string& CostReductionCard(const GeneratorModel& model);

private:
    float StationBonus(const GeneratorModel& model) const;
    float ManagersBonus(const char* type) const;

    // Weak: the generators' calculators ask this service, and each of these reaches the generators.
    std::weak_ptr<currencies::ICurrenciesService> _currenciesService;
    std::weak_ptr<IGeneratorsSystem> _generatorsSystem;
    std::weak_ptr<stations::IFireStationsSystem> _fireStationsSystem;
    std::weak_ptr<managers::IManagerService> _managersService;
    std::weak_ptr<meta::ICardsService> _cardsService;
};

} // namespace game::generators
