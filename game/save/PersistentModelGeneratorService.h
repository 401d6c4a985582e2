#pragma once

#include "game/save/GamePersistentModel.h"
#include "kernel/save/IPersistentModelGeneratorService.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace kernel {
class ITimeService;
class ISaveService;
} // namespace kernel
namespace meta::tutorials::Secondary {
class ITutorialProgressService;
} // namespace meta::tutorials::Secondary
namespace meta::video::Secondary {
class IVideoProfitsService;
}
namespace meta::statistics::Primary {
class IStatisticsSystem;
}
namespace game::currencies {
class ICurrenciesService;
}
namespace game::generators {
class GeneratorPersistenceService;
}
namespace game::districts {
class DistrictsPersistenceService;
}
namespace game::stations {
class FireStationPersistenceService;
}
namespace game::buildings {
class BuildingPersistenceService;
}
namespace game::managers {
class ManagersService;
}

namespace game {

class IPrestigeService;
class IDangersService;

// Fills the save model before every save: the server time, the build's version, then every part from
// the service that owns it. It works on the model the save service holds, so that object is the one
// written.
class PersistentModelGeneratorService final : public kernel::IPersistentModelGeneratorService<GamePersistentModel>,
                                              public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<GamePersistentModel> GeneratePersistentModel() override;
    std::shared_ptr<GamePersistentModel> CreateNewPersistentModel() override;

private:
    // The save service holds this generator, and several owners of the parts hold the save service:
    // weak references keep them from owning each other (and outliving the game scene).
    std::weak_ptr<kernel::ITimeService> _timeService;
    std::weak_ptr<kernel::ISaveService> _saveService;
    std::weak_ptr<currencies::ICurrenciesService> _currenciesService;
    std::weak_ptr<generators::GeneratorPersistenceService> _generatorPersistenceService;
    std::weak_ptr<districts::DistrictsPersistenceService> _districtsPersistenceService;
    std::weak_ptr<stations::FireStationPersistenceService> _fireStationPersistenceService;
    std::weak_ptr<buildings::BuildingPersistenceService> _buildingPersistenceService;
    std::weak_ptr<IPrestigeService> _prestigeService;
    std::weak_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
    std::weak_ptr<meta::video::Secondary::IVideoProfitsService> _videoProfitsService;
    std::weak_ptr<IDangersService> _dangersService;
    std::weak_ptr<meta::tutorials::Secondary::ITutorialProgressService> _tutorialProgressService;
    std::weak_ptr<managers::ManagersService> _managerService;
};

} // namespace game
