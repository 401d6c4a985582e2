/*
 * Declares the service that owns the hired list and holds the scene's views. Inject resolves the
 * three services named in Needs and passes them to InjectDependencies, which can also be called
 * directly without a container.
 */
#pragma once

#include "game/managers/IManagerService.h"
#include "game/managers/IManagerStaticModelsService.h"
#include "game/managers/IManagersServiceEventListener.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"
#include "platform/json/OrderedMap.h"

#include <memory>
#include <optional>
#include <vector>

namespace kernel {
// A forward declaration is enough, since the class only holds a shared pointer to it.
class ISaveService;
}

namespace game::managers {

class ManagersService : public IManagerService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IManagerService>;
    // These names are compared with a record's type exactly, case included.
    static constexpr const char* PROFITS_TYPE = "Profits";
    static constexpr const char* PARTS_TYPE = "Parts";
    static constexpr const char* OFFLINE_TYPE = "Offline";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<IManagerStaticModelsService> staticModelService,
                            std::shared_ptr<kernel::ISaveService> saveService,
                            std::shared_ptr<IManagersServiceEventListener> listener);

    void Initialize() override;
    void InitializeScene(IManagersView& managersView) override;
    void Dispose() override;
    void Load(const ManagerServicePersistentModel& persistentModel) override;
    ManagerServicePersistentModel Save() const override;
    void HireManager(const std::string& managerId) override;
    float GetUnlockedManagerBonusByType(const std::string& type) const override;
    int32_t GetUnlockedManagerCountByType(const std::string& type) const override;
    float GetManagerMaxBonusByType(const std::string& type) const override;
    bool HasManager(const std::string& managerId) const override;
    // Counts every id in the list, even a loaded one that has no record, so it can exceed the sum
    // of the counts by type.
    int32_t TotalManagerHired() const;

private:
    std::shared_ptr<IManagerStaticModelsService> _staticModelService;
    std::shared_ptr<kernel::ISaveService> _saveService;
    std::shared_ptr<IManagersServiceEventListener> _listener;
    // Absent until Initialize or Load.
    std::optional<std::vector<std::string>> _unlockedManagers;
    // Views by manager id, without nulls. InitializeScene fills the map; Initialize and Dispose
    // empty it.
    platform::json::OrderedMap<std::string, std::shared_ptr<IManagerView>> _managerViews;
};

} // namespace game::managers
