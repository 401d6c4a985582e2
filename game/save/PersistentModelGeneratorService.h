#pragma once

#include "game/save/GamePersistentModel.h"
#include "kernel/save/IPersistentModelGeneratorService.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace kernel {
class ITimeService;
class ISaveService;
} // namespace kernel
namespace meta::statistics::Primary {
class IStatisticsSystem;
}

namespace game {

// Fills the save model before every save. It works on the model the save service holds, so the parts
// it does not own keep what was loaded and a save never writes less than it read.
class PersistentModelGeneratorService final : public kernel::IPersistentModelGeneratorService<GamePersistentModel>,
                                              public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<GamePersistentModel> GeneratePersistentModel() override;
    std::shared_ptr<GamePersistentModel> CreateNewPersistentModel() override;

private:
    std::shared_ptr<kernel::ITimeService> _timeService;
    std::weak_ptr<kernel::ISaveService> _saveService;
    std::shared_ptr<meta::statistics::Primary::IStatisticsSystem> _statisticsSystem;
};

} // namespace game
