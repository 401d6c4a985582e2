#pragma once

#include "game/managers/IManagersView.h"
#include "game/managers/ManagerServicePersistentModel.h"

#include <cstdint>
#include <string>

namespace game::managers {

class IManagerService {
public:
    virtual ~IManagerService() = default;
    virtual void Initialize() = 0;
    virtual void InitializeScene(IManagersView& managersView) = 0;
    virtual void Dispose() = 0;
    virtual void Load(const ManagerServicePersistentModel& persistentModel) = 0;
    virtual ManagerServicePersistentModel Save() const = 0;
    virtual void HireManager(const std::string& managerId) = 0;
    // Sum, in single precision and hiring order, of the hired managers of the type.
    virtual float GetUnlockedManagerBonusByType(const std::string& type) const = 0;
    virtual int32_t GetUnlockedManagerCountByType(const std::string& type) const = 0;
    // Sum over every record of the type, hired or not.
    virtual float GetManagerMaxBonusByType(const std::string& type) const = 0;
    virtual bool HasManager(const std::string& managerId) const = 0;
};

} // namespace game::managers
