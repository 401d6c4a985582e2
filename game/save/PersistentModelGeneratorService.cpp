#include "game/save/PersistentModelGeneratorService.h"

#include "kernel/save/ISaveService.h"
#include "kernel/time/ITimeService.h"
#include "meta/statistics/IStatisticsSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Version.h"

namespace game {

platform::di::NeedList PersistentModelGeneratorService::Needs()
{
    return {platform::di::Need::Of<kernel::ITimeService>(), platform::di::Need::Of<kernel::ISaveService>(),
            platform::di::Need::Of<meta::statistics::Primary::IStatisticsSystem>()};
}

void PersistentModelGeneratorService::Inject(platform::di::Container& container)
{
    _timeService = container.Resolve<kernel::ITimeService>();
    // The save service holds this generator; a weak reference keeps the pair from owning each other.
    _saveService = container.Resolve<kernel::ISaveService>();
    _statisticsSystem = container.Resolve<meta::statistics::Primary::IStatisticsSystem>();
}

std::shared_ptr<GamePersistentModel> PersistentModelGeneratorService::GeneratePersistentModel()
{
    std::shared_ptr<GamePersistentModel> model;
    if (auto save = _saveService.lock()) model = save->GetPersistentModel<GamePersistentModel>();
    if (!model) model = CreateNewPersistentModel();
    model->timestamp = _timeService->RealTime();
    model->gameVersion = platform::engine::kVersionString;
    // The statistics write their counters into the model the save service holds.
    _statisticsSystem->Save();
    return model;
}

std::shared_ptr<GamePersistentModel> PersistentModelGeneratorService::CreateNewPersistentModel()
{
    return std::make_shared<GamePersistentModel>();
}

} // namespace game
