#pragma once

#include "kernel/tasks/Task.h"

#include <memory>

namespace kernel {
class ISaveService;
}
namespace meta::tutorials::Secondary {
class ITutorialProgressService;
} // namespace meta::tutorials::Secondary
namespace meta::video::Secondary {
class IVideoProfitsService;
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

// Applies the held save to the services that own its parts. A game with progress (a station or a
// generator record) gets every part; a converted old save gets its money; the video timer, prestige,
// disasters and tutorials always load. Building and station records for objects that do not exist yet
// wait in their persistence services until the district scenes make them.
class TaskLoadPersistentData : public kernel::Task {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void DoStart() override;
    static void JsonFields(platform::json::FieldList<TaskLoadPersistentData>& f) { f.Base<kernel::Task>(); }

private:
    std::shared_ptr<kernel::ISaveService> _saveService;
    std::shared_ptr<currencies::ICurrenciesService> _currenciesService;
    std::shared_ptr<generators::GeneratorPersistenceService> _generatorPersistenceService;
    std::shared_ptr<districts::DistrictsPersistenceService> _districtsPersistenceService;
    std::shared_ptr<stations::FireStationPersistenceService> _fireStationPersistenceService;
    std::shared_ptr<buildings::BuildingPersistenceService> _buildingPersistenceService;
    std::shared_ptr<IPrestigeService> _prestigeService;
    std::shared_ptr<meta::video::Secondary::IVideoProfitsService> _videoProfitsService;
    std::shared_ptr<IDangersService> _dangersService;
    std::shared_ptr<meta::tutorials::Secondary::ITutorialProgressService> _tutorialProgressService;
    std::shared_ptr<managers::ManagersService> _managerService;
};

} // namespace game
