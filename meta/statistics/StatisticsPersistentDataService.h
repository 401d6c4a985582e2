#pragma once

#include "meta/statistics/IStatisticsPersistentDataService.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace kernel {
class ISaveService;
}

namespace meta::statistics {

class IStatisticsPersistentModelHolder;

// Keeps the counters in the `statistics` record of the save model the save service holds, so they are
// written with the rest of the save.
class StatisticsPersistentDataService : public Secundary::IStatisticsPersistentDataService,
                                        public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<Secundary::IStatisticsPersistentDataService>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<kernel::ISaveService> saveService);

    // Empty counters, logged, when no save model is held.
    Primary::StatisticsSaveModel LoadStatisticsPersistenceData() override;
    // Logged and dropped when no save model is held.
    void SaveStatisticsPersistentData(const Primary::StatisticsSaveModel& saveModel) override;

private:
    IStatisticsPersistentModelHolder* HeldModel() const;

    // Weak: the save service holds the model generator, which holds the statistics system, which holds
    // this service; a strong reference back would keep all of them alive after their container is gone.
    std::weak_ptr<kernel::ISaveService> _saveService;
};

} // namespace meta::statistics
