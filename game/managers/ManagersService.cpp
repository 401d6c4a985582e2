/*
 * Keeps the ids of the hired managers and answers bonus, count and membership questions from that
 * list and the balance records. Initialize empties the list and Load replaces it, so Load has to
 * follow Initialize. InitializeScene paints the views from the list, so it comes after both.
 */
#include "game/managers/ManagersService.h"

#include "kernel/save/ISaveService.h"
#include "platform/di/Container.h"

#include <algorithm>

namespace game::managers {

platform::di::NeedList ManagersService::Needs()
{
    using platform::di::Need;
    return {Need::Of<IManagerStaticModelsService>(), Need::Of<kernel::ISaveService>(),
            Need::Of<IManagersServiceEventListener>()};
}

void ManagersService::Inject(platform::di::Container& container)
{
    InjectDependencies(container.Resolve<IManagerStaticModelsService>(), container.Resolve<kernel::ISaveService>(),
                       container.Resolve<IManagersServiceEventListener>());
}

void ManagersService::InjectDependencies(std::shared_ptr<IManagerStaticModelsService> staticModelService,
                                         std::shared_ptr<kernel::ISaveService> saveService,
                                         std::shared_ptr<IManagersServiceEventListener> listener)
{
    _staticModelService = std::move(staticModelService);
    _saveService = std::move(saveService);
    _listener = std::move(listener);
}

void ManagersService::Initialize()
{
    _unlockedManagers.emplace();
    _managerViews.clear();
}

void ManagersService::InitializeScene(IManagersView& managersView)
{
    for (const auto& view : managersView.GetManagerViews()) {
        if (!view) continue;
        const std::string id = view->GetId();
        // The first view of an id wins; a later one with the same id is neither kept nor painted.
        if (!_managerViews.contains(id)) _managerViews.insert_or_assign(id, view);
    }
    for (const auto& [id, view] : _managerViews) {
        if (HasManager(id))
            view->ShowUnlocked();
        else
            view->ShowLocked();
    }
}

void ManagersService::Dispose()
{
    // The list stays present but empty, and the views are shown locked before they are let go.
    if (_unlockedManagers) _unlockedManagers->clear();
    for (const auto& [id, view] : _managerViews) view->ShowLocked();
    _managerViews.clear();
}

void ManagersService::Load(const ManagerServicePersistentModel& persistentModel)
{
    // Replaces the list as a whole and leaves the views as they are; InitializeScene is what
    // paints them.
    _unlockedManagers = persistentModel.unlockedManagers;
}

ManagerServicePersistentModel ManagersService::Save() const
{
    return ManagerServicePersistentModel(_unlockedManagers.value_or(std::vector<std::string>{}));
}

void ManagersService::HireManager(const std::string& managerId)
{
    auto record = _staticModelService ? _staticModelService->FindManagerStaticModel(managerId) : nullptr;
    // An unknown id or a manager already hired ends here, with no notice and no save, so hiring
    // twice adds the bonus once.
    if (!record || HasManager(record->id)) return;
    if (!_unlockedManagers) _unlockedManagers.emplace();
    _unlockedManagers->push_back(record->id);
    if (auto it = _managerViews.find(record->id); it != _managerViews.end()) it->second->ShowUnlocked();
    if (_listener) _listener->OnManagerHired();
    // Saving comes last, after the list has the new id and the listener has reacted.
    if (_saveService) _saveService->Save();
}

float ManagersService::GetUnlockedManagerBonusByType(const std::string& type) const
{
    if (!_unlockedManagers || !_staticModelService) return 0.0f;
    float sum = 0.0f;
    for (const auto& id : *_unlockedManagers) {
        auto record = _staticModelService->FindManagerStaticModel(id);
        if (record && record->type == type) sum += record->value;
    }
    return sum;
}

int32_t ManagersService::GetUnlockedManagerCountByType(const std::string& type) const
{
    if (!_unlockedManagers || !_staticModelService) return 0;
    int32_t count = 0;
    for (const auto& id : *_unlockedManagers) {
        auto record = _staticModelService->FindManagerStaticModel(id);
        if (record && record->type == type) ++count;
    }
    return count;
}

float ManagersService::GetManagerMaxBonusByType(const std::string& type) const
{
    if (!_staticModelService) return 0.0f;
    float sum = 0.0f;
    for (const auto& [id, record] : _staticModelService->GetManagerStaticModels())
        if (record && record->type == type) sum += record->value;
    return sum;
}

// Without a list, before Initialize or Load, nobody counts as hired.
bool ManagersService::HasManager(const std::string& managerId) const
{
    return _unlockedManagers
           && std::find(_unlockedManagers->begin(), _unlockedManagers->end(), managerId) != _unlockedManagers->end();
}

int32_t ManagersService::TotalManagerHired() const
{
    return _unlockedManagers ? static_cast<int32_t>(_unlockedManagers->size()) : 0;
}

} // namespace game::managers
