/*
 * Moves the statistics record between the statistics system and the save model held by the save
 * service. Both directions look the model up afresh through HeldModel, and both log an error and
 * carry on when there is none.
 */
#include "meta/statistics/StatisticsPersistentDataService.h"

#include "kernel/assertions/Debug.h"
#include "kernel/save/ISaveService.h"
#include "meta/statistics/IStatisticsPersistentModelHolder.h"
#include "platform/di/Container.h"

namespace meta::statistics {

platform::di::NeedList StatisticsPersistentDataService::Needs()
{
    return {platform::di::Need::Of<kernel::ISaveService>()};
}

void StatisticsPersistentDataService::Inject(platform::di::Container& container)
{
    InjectDependencies(container.Resolve<kernel::ISaveService>());
}

void StatisticsPersistentDataService::InjectDependencies(std::shared_ptr<kernel::ISaveService> saveService)
{
    _saveService = std::move(saveService);
}

IStatisticsPersistentModelHolder* StatisticsPersistentDataService::HeldModel() const
{
    const auto saveService = _saveService.lock();
    if (!saveService) {
        return nullptr;
    }
    // A null model and a model that does not implement the holder interface both come out as null.
    // The raw pointer owns nothing, so callers use it at once and never keep it.
    return dynamic_cast<IStatisticsPersistentModelHolder*>(saveService->PersistentModelBase().get());
}

Primary::StatisticsSaveModel StatisticsPersistentDataService::LoadStatisticsPersistenceData()
{
    IStatisticsPersistentModelHolder* held = HeldModel();
    if (held == nullptr) {
        kernel::Debug::LogError("Statistics: no save model is held; the counters start empty.");
        return {};
    }
    // Returned by value: later changes to the caller's counters reach the model only through
    // SaveStatisticsPersistentData.
    return held->StatisticsRecord();
}

void StatisticsPersistentDataService::SaveStatisticsPersistentData(const Primary::StatisticsSaveModel& saveModel)
{
    IStatisticsPersistentModelHolder* held = HeldModel();
    if (held == nullptr) {
        kernel::Debug::LogError("Statistics: no save model is held; the counters were not stored.");
        return;
    }
    // Replaces the whole record in the held model, so counters absent from the given one are gone
    // from it; writing the save out is not done here.
    held->StatisticsRecord() = saveModel;
}

} // namespace meta::statistics
