/*
 * Supplies interface tests with manager and away-time services that answer from plain public
 * fields. A test fills `records` through Add and hires through HireManager or by writing `hired`;
 * HasManager and FindManagerStaticModel each read one of the two, so an id can be hired without a
 * record, or have a record without being hired. The bonus and count queries return zero whatever
 * has been hired.
 */
#pragma once

#include "game/away/AwayService.h"
#include "game/managers/IManagerService.h"
#include "game/managers/IManagerStaticModelsService.h"
#include "game/managers/ManagerStaticModel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace prestigetest {

// Managers hired by id, with the records the widgets look up.
class FakeManagers final : public game::managers::IManagerService, public game::managers::IManagerStaticModelsService {
public:
    std::vector<std::string> hired;
    Map records;

    void Add(const std::string& id, const std::string& type, float value)
    {
        auto record = std::make_shared<game::managers::ManagerStaticModel>();
        record->id = id;
        record->type = type;
        record->value = value;
        // Adding an id again replaces its record instead of keeping the first one.
        records.insert_or_assign(id, record);
    }

    void Initialize() override {}
    void InitializeScene(game::managers::IManagersView&) override {}
    void Dispose() override {}
    void Load(const game::managers::ManagerServicePersistentModel&) override {}
    game::managers::ManagerServicePersistentModel Save() const override { return {}; }
    // Appends without a check, so hiring the same id twice leaves two entries; HasManager answers
    // the same either way.
    void HireManager(const std::string& managerId) override { hired.push_back(managerId); }
    float GetUnlockedManagerBonusByType(const std::string&) const override { return 0.0f; }
    int32_t GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    float GetManagerMaxBonusByType(const std::string&) const override { return 0.0f; }
    bool HasManager(const std::string& managerId) const override
    {
        return std::find(hired.begin(), hired.end(), managerId) != hired.end();
    }
    std::shared_ptr<game::managers::ManagerStaticModel> FindManagerStaticModel(const std::string& id) const override
    {
        auto it = records.find(id);
        // An id that was never added gives a null pointer, even if it is in `hired`.
        return it == records.end() ? nullptr : it->second;
    }
    const Map& GetManagerStaticModels() const override { return records; }
};

class FakeAwayTime final : public game::IAwayTimeService {
public:
    std::int32_t limit = 7200;
    std::int32_t GetCurrentTime() const override { return 0; }
    std::int32_t CalculateTimeAwayStartTime() const override { return 0; }
    std::int32_t CalculateTimeAwayLimit() const override { return limit; }
    bool HasUnlimitedTime() const override { return false; }
};

} // namespace prestigetest
