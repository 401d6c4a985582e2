/*
 * Answers bonus lookups from a public map that the test fills, while the other queries return
 * zero, false or a default model and the remaining calls do nothing.
 */
#pragma once

// Managers that give a fixed bonus per type and hire nothing.

#include <map>
#include <string>

#include "game/managers/IManagerService.h"

namespace testfakes {

class BonusManagers final : public game::managers::IManagerService {
public:
    void Initialize() override {}
    void InitializeScene(game::managers::IManagersView&) override {}
    void Dispose() override {}
    void Load(const game::managers::ManagerServicePersistentModel&) override {}
    game::managers::ManagerServicePersistentModel Save() const override { return {}; }
    void HireManager(const std::string&) override {}
    float GetUnlockedManagerBonusByType(const std::string& type) const override
    {
        // Uses find because the method is const and operator[] would insert. With only "a" set to
        // 0.5, "a" gives 0.5 and "b" gives 0.
        auto it = bonusByType.find(type);
        return it == bonusByType.end() ? 0.0f : it->second;
    }
    // Stays 0 even for a type that has a bonus in the map.
    int32_t GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
    float GetManagerMaxBonusByType(const std::string&) const override { return 0.0f; }
    bool HasManager(const std::string&) const override { return false; }
    std::map<std::string, float> bonusByType;
};

} // namespace testfakes
