#pragma once

#include <memory>

#include "platform/engine/Task.h"
#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"
#include "ui/flow/UIBaseAction.h"

namespace game::districts {
class DistrictController;
class IDistrictsSystem;
class IDistrictsUnlockViewService;
} // namespace game::districts
namespace kernel {
class ISoundService;
}

namespace scene {

// An action about the district of a zero-based index; an unknown district logs and finishes.
class BaseDistrictAction : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam districtIndex{this, "districtIndex"};

    void Inject(platform::di::Container& container) override;
    void OnEnter() final;

protected:
    virtual void OnDistrict() = 0;
    std::shared_ptr<game::districts::DistrictController> District;
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

class GetDistrictFireStation final : public BaseDistrictAction {
public:
    platform::fsm::StringParam storeStationId{this, "storeStationId", platform::fsm::kOutput};

protected:
    void OnDistrict() override;
};

// A point of a kind that nobody holds, on a district's building, station or special building.
class SelectPointFromBuilding final : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam districtIndex{this, "districtIndex"};
    platform::fsm::StringParam buildingId{this, "buildingId"};
    platform::fsm::EnumParam pointType;
    platform::fsm::BoolParam selectRandom{this, "selectRandom", platform::fsm::kOptional, false};
    platform::fsm::StringParam storePointId{this, "storePointId", platform::fsm::kOutput};
    platform::fsm::EventParam foundEvent{this, "foundEvent", platform::fsm::kOptional};
    platform::fsm::EventParam notFoundEvent{this, "notFoundEvent", platform::fsm::kOptional};

    SelectPointFromBuilding();
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    void NotFound();
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

class ICameraService;
class IFogOfWarService;

// Sends its yes event when an unlocked district has a level-up not yet shown, else its no event.
class HasToShowDistrictLevelUpVisuals final : public platform::fsm::FsmAction {
public:
    platform::fsm::EventParam yesEvent{this, "yesEvent", platform::fsm::kOptional};
    platform::fsm::EventParam noEvent{this, "noEvent", platform::fsm::kOptional};

    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

// The level-up visuals are the graph's; the action itself only lets the graph go on.
class ShowDistrictsLevelUpVisuals final : public platform::fsm::FsmAction {
public:
    void Inject(platform::di::Container& container) override;
    void OnEnter() override { Finish(); }

private:
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
    std::shared_ptr<kernel::ISoundService> _soundService;
};

// The district cinematic's actions read the district from the graph's "districtId".
class DistrictCinematicAction : public ui::UIBaseAction {
public:
    void Inject(platform::di::Container& container) override;

protected:
    int DistrictNumber() const;
    // The district of "districtId", or none (logged, naming the action).
    std::shared_ptr<game::districts::DistrictController> FindDistrict() const;
    void SendToInterfaceFlow(const char* eventName) const;

    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
};

// Hands the district to the cinematic overlay and shows it; the overlay's end moves the graph on.
class StartDistrictCinematic final : public DistrictCinematicAction {
public:
    void OnEnter() override;
};

// Buys the district, loads and binds its scene, tops up its decoration, points the camera at its
// station, spawns its units, moves the fog and the unlock marker on; then finishes.
class LoadDistrict final : public DistrictCinematicAction {
public:
    ~LoadDistrict() override;
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;
    void OnExit() override;

    // Set while the sequence runs.
    bool IsRunning() const { return static_cast<bool>(_routine) && !_routine.IsDone(); }

private:
    platform::engine::Task<void> Run(std::shared_ptr<bool> alive);
    platform::engine::Task<void> Steps(std::shared_ptr<game::districts::DistrictController> district,
                                       std::shared_ptr<bool> alive);

    std::shared_ptr<IFogOfWarService> _fogOfWarService;
    std::shared_ptr<ICameraService> _cameraService;
    std::shared_ptr<game::districts::IDistrictsUnlockViewService> _districtsUnlockViewService;
    std::shared_ptr<bool> _alive;
    platform::engine::Task<void> _routine;
};

// Closes the cinematic overlay.
class FinishDistrictCinematic final : public ui::UIBaseAction {
public:
    void OnEnter() override;
};

} // namespace scene
