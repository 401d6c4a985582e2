#pragma once

#include "game/buildings/BuildingController.h"
#include "game/buildings/IBuildingMarkers.h"
#include "game/buildings/IBuildingsSystem.h"
#include "platform/di/IInjectable.h"
#include "platform/json/OrderedMap.h"

#include <memory>
#include <string>

namespace game::buildings {

class BuildingsSystem : public IBuildingsSystem, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IBuildingsSystem>;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override;
    void Tick(float deltaTime) override;
    void Dispose() override;
    std::shared_ptr<IBuildingController> Create(const std::string& id, int32_t districtNumber) override;
    void Remove(const std::string& id) override;
    std::shared_ptr<IBuildingController> Find(const std::string& id) const override;
    std::vector<std::shared_ptr<IBuildingController>> Find(const Predicate& predicate) const override;
    std::shared_ptr<IBuildingController> FindFirst(const Predicate& predicate) const override;
    std::vector<std::shared_ptr<IBuildingController>> All() const override;
    size_t Count() const override { return _buildingsInScene.size(); }
    using IBuildingsSystem::Create;

protected:
    void Register(const std::string& id, std::shared_ptr<IBuildingController> building) override;
    platform::di::Container* InjectionContainer() const override { return _container.lock().get(); }

private:
    platform::json::OrderedMap<std::string, std::shared_ptr<IBuildingController>> _buildingsInScene;
    std::shared_ptr<IBuildingMoneyPool> _moneyPool;
    std::shared_ptr<IBuildingPartsPool> _partsPool;
    std::shared_ptr<IBuildingGlowPoolService> _glowPool;
    std::weak_ptr<platform::di::Container> _container;
    void OnBuildingsChanged();

    // Ticking walks a snapshot, so a tick that removes or creates a building does not disturb the walk.
    // The snapshot is kept from frame to frame and taken again only after the buildings changed.
    std::vector<std::shared_ptr<IBuildingController>> _tickList;
    bool _tickListStale = true;
    bool _ticking = false;
};

// The saved money and parts of every building. Records loaded for buildings that do not exist yet stay
// pending until their building is created (a district's scene bound later) and are written back into
// every save meanwhile.
class BuildingPersistenceService : public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    platform::json::OrderedMap<std::string, BuildingPersistentModel> GeneratePersistentData() const;
    void LoadPersistentData(const platform::json::OrderedMap<std::string, BuildingPersistentModel>& records);
    // Applies and drops the pending record of the building, if any.
    void ApplyPending(IBuildingController& building);
    size_t PendingCount() const { return _pending.size(); }
    // A reset city or a disposed game has no building left to wait for.
    void ClearPending() { _pending.clear(); }

private:
    std::shared_ptr<IBuildingsSystem> _buildingsSystem;
    platform::json::OrderedMap<std::string, BuildingPersistentModel> _pending;
};

} // namespace game::buildings
