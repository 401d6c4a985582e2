#pragma once

#include "game/away/AwayService.h"

#include <memory>

namespace kernel {
class ITimeService;
class ISaveService;
} // namespace kernel
namespace game::managers {
class ManagersService;
}

namespace game {

class AwaySettings;

// The time away on the server clock: from the save's timestamp to now, capped by the base limit plus an
// hour for every whole unit of the hired managers' "Offline" bonus.
class AwayTimeService final : public IAwayTimeService, public platform::di::IInjectable {
public:
    static constexpr std::int32_t SECONDS_IN_HOUR = 3600;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<kernel::ITimeService> timeService,
                            std::shared_ptr<kernel::ISaveService> saveService,
                            std::shared_ptr<AwaySettings> awaySettings,
                            std::shared_ptr<managers::ManagersService> managersService);

    std::int32_t GetCurrentTime() const override;
    std::int32_t CalculateTimeAwayStartTime() const override;
    std::int32_t CalculateTimeAwayLimit() const override;
    bool HasUnlimitedTime() const override { return false; }

private:
    std::shared_ptr<kernel::ITimeService> _timeService;
    std::shared_ptr<kernel::ISaveService> _saveService;
    std::shared_ptr<AwaySettings> _awaySettings;
    std::shared_ptr<managers::ManagersService> _managersService;
};

} // namespace game
