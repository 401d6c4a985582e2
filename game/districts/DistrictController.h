/*
 * Owns the parts of one district and hands them out as raw pointers. Calls run in the order
 * Inject, Initialize, BindView, Tick, then UnbindView and Dispose; the sub-controllers exist only
 * between Initialize and Dispose, so their accessors return null outside that span. Level, number
 * and unlocked flag live in the shared model, and the short getters read straight through to it.
 */
#pragma once

#include "game/districts/DistrictModel.h"
#include "game/districts/DistrictSubControllers.h"
#include "game/districts/IDistrictView.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Task.h"

#include <memory>

namespace scene {
// Declared only, since pointers are all this header needs; code that uses these types includes
// their own headers.
class DistrictSceneSubController;
class DistrictTrafficSubController;
class DistrictDecorationSubController;
} // namespace scene

namespace game::districts {

// One district of the city: the aggregate through which its buildings, squares, station, level and
// workshop bonuses are reached.
class DistrictController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictController, std::shared_ptr<DistrictModel>>;

    // The model must not be null: the getters read it without a test.
    explicit DistrictController(std::shared_ptr<DistrictModel> districtModel) : model(std::move(districtModel)) {}
    ~DistrictController() override;

    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    int32_t Number() const { return model->number; }
    // Zero-based: district number 1 has index 0.
    int32_t Index() const { return model->number - 1; }
    bool IsUnlocked() const { return model->isUnlocked; }
    int32_t Level() const { return model->level; }
    int32_t MaxLevel() const;
    // Not owned. Null until BindView, and again after UnbindView or Dispose.
    IDistrictView* View() const { return _view; }

    // The district keeps ownership of what these accessors return, so a caller must not hold such
    // a pointer past Dispose.
    scene::DistrictSceneSubController* Scene() const { return _scene.get(); }
    scene::DistrictTrafficSubController* Traffic() const { return _traffic.get(); }
    scene::DistrictDecorationSubController* Decoration() const { return _decoration.get(); }
    DistrictFiresSubController* Fires() const { return _fires.get(); }
    DistrictDisastersSubController* Disasters() const { return _disasters.get(); }
    DistrictFireStationSubController* FireStation() const { return _fireStation.get(); }
    DistrictBuildingsSubController* Buildings() const { return _buildings.get(); }
    DistrictSpecialBuildingsSubController* SpecialBuildings() const { return _specialBuildings.get(); }
    DistrictProgressSubController* Progress() const { return _progress.get(); }
    DistrictSquaresSubController* Squares() const { return _squares.get(); }
    DistrictWorkshopSubController* Workshop() const { return _workshop.get(); }

    void Initialize();
    void Dispose();
    void Tick(float deltaTime);
    // Paid: short of money the district stays locked, nothing is spent and nobody is told.
    bool Unlock();
    // Opens the district at level 1 with no price check and no refund.
    void UnlockFree();
    void Lock();
    platform::engine::Task<void> BindView(IDistrictView* view);
    platform::engine::Task<void> UnbindView();
    DistrictPersistentModel GeneratePersistentData() const;
    void LoadPersistentData(const DistrictPersistentModel& persistentData);

    std::shared_ptr<DistrictModel> model;

private:
    // Pays back a share of the unlock price when the cards give a bonus for it; Unlock calls it
    // after spending.
    void ChechCardBonus();

    IDistrictView* _view = nullptr;
    std::shared_ptr<scene::DistrictSceneSubController> _scene;
    std::shared_ptr<scene::DistrictTrafficSubController> _traffic;
    std::shared_ptr<scene::DistrictDecorationSubController> _decoration;
    std::shared_ptr<DistrictFiresSubController> _fires;
    std::shared_ptr<DistrictDisastersSubController> _disasters;
    std::shared_ptr<DistrictFireStationSubController> _fireStation;
    std::shared_ptr<DistrictBuildingsSubController> _buildings;
    std::shared_ptr<DistrictSpecialBuildingsSubController> _specialBuildings;
    std::shared_ptr<DistrictProgressSubController> _progress;
    std::shared_ptr<DistrictSquaresSubController> _squares;
    std::shared_ptr<DistrictWorkshopSubController> _workshop;

    platform::di::Container* _container = nullptr;
    // Locked each time something is resolved after Inject; empty once the container is gone.
    std::weak_ptr<platform::di::Container> _containerRef;
    std::shared_ptr<IDistrictsEventsListener> _listener;
    std::shared_ptr<meta::ICardsService> _cardsService;
    std::shared_ptr<currencies::ICurrenciesService> _currencies;
};

} // namespace game::districts
