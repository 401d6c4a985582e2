/*
 * Declares the registry that owns the districts by id and the service that saves and restores them
 * through the registry's interface. The registry gets its collaborators in Inject, which must run
 * before Initialize because creation uses the static models and both factories.
 */
#pragma once

#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictsStaticModelService.h"
#include "game/districts/IDistrictsSystem.h"
#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"

namespace game::districts {

class DistrictsSystem : public IDistrictsSystem, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IDistrictsSystem>;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    std::vector<std::shared_ptr<DistrictController>> Districts() const override { return FindAll({}); }
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    std::shared_ptr<DistrictController> Create(const std::string& id) override;
    void Remove(const std::string& id) override;
    std::shared_ptr<DistrictController> Find(const std::string& id) const override;
    std::vector<std::shared_ptr<DistrictController>> FindAll(const Predicate& filter) const override;
    // Walks the map directly, where the interface's default would first build a list through
    // Districts(). The test must be callable: unlike FindAll, an empty one is not treated as
    // accepting everything and would throw. With no districts the answer is false.
    bool Any(const Predicate& test) const override
    {
        for (const auto& [id, district] : _districts)
            if (test(*district)) return true;
        return false;
    }
    std::shared_ptr<DistrictController> FindByNumber(int32_t number) const override;
    std::string GenerateDistrictId(int32_t index) const override;

private:
    // Shared ownership: a caller that keeps a pointer from Find can hold a district past its
    // removal, by which time it has been disposed.
    platform::json::OrderedMap<std::string, std::shared_ptr<DistrictController>> _districts;
    std::shared_ptr<IDistrictsStaticModelService> _staticModels;
    std::shared_ptr<DistrictModel::Factory> _modelFactory;
    std::shared_ptr<DistrictController::Factory> _controllerFactory;
    // A strong reference; the service refers back weakly, so the two do not keep each other alive.
    std::shared_ptr<IDistrictsUnlockViewService> _unlockViewService;
};

// Keeps no saved data of its own: each save is built afresh from the live districts, keyed by
// model id, which is also the key Find uses on load.
class DistrictsPersistenceService : public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    platform::json::OrderedMap<std::string, DistrictPersistentModel> GeneratePersistentData() const;
    void LoadPersistentData(const platform::json::OrderedMap<std::string, DistrictPersistentModel>& records);

private:
    std::shared_ptr<IDistrictsSystem> _districts;
};

} // namespace game::districts
