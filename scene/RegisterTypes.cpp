/*
 * Ties string names to C++ types in two separate registries. Components go into the type registry
 * the caller passes in, while state machine actions go into the registry of the current
 * FsmRuntime, through a helper that leaves a name alone once it is taken. The two halves share no
 * state, but the action half depends on what was registered before it runs. Names are written by
 * hand beside each type: a misspelt type fails to compile, while a misspelt name compiles and
 * registers under the wrong key.
 */
#include "scene/RegisterTypes.h"

#include "scene/actions/DecorationActions.h"
#include "scene/loading/DecorationService.h"
#include "scene/loading/DecorationVehicle.h"
#include "scene/camera/CameraActions.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraGameInstaller.h"
#include "scene/camera/CameraGestureInput.h"
#include "scene/camera/CameraImageEffect.h"
#include "scene/camera/SetDayCycleTime.h"
#include "scene/camera/SetMaskPlanes.h"
#include "scene/buildings/BuildingMarkers.h"
#include "scene/buildings/BuildingView.h"
#include "scene/districts/DistrictUnlockViewPool.h"
#include "scene/districts/DistrictView.h"
#include "scene/flow/DangerFlowActions.h"
#include "scene/flow/PrestigeResetGame.h"
#include "scene/squares/SquareView.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/fsm/FsmRuntime.h"
#include "scene/points/PointActions.h"
#include "scene/points/PointView.h"
#include "scene/traffic/Crossroad.h"
#include "scene/traffic/GetRandomPointFromRoad.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/traffic/TrafficSettings.h"
#include "scene/actions/BuildingFlowActions.h"
#include "scene/actions/UnitActions.h"
#include "scene/actions/VehicleActions.h"
#include "scene/units/UnitGame.h"
#include "scene/views/DistrictActions.h"
#include "scene/views/SceneAudioComponents.h"
#include "scene/units/UnitView.h"
#include "scene/vehicles/VehicleView.h"
#include "scene/vehicles/VehiclesInstallers.h"
#include "scene/actions/WorkerActions.h"
#include "scene/people/PersonActions.h"
#include "scene/people/PersonView.h"
#include "scene/units/WorkersGame.h"

namespace scene {
namespace {
// Registers T under the name unless the action registry already has that name, so the first
// registration stands and a later one is dropped without a message. That makes the action half of
// RegisterTypes repeatable, and lets an action registered earlier elsewhere keep its name. It also
// means that a name used twice in the list below would quietly keep the upper type.
template <class T>
void Action(platform::fsm::ActionRegistry& actions, const char* name)
{
    if (!actions.Contains(name)) actions.Register<T>(name);
}
} // namespace

// Only the actions are checked for a name already taken: a second call passes every component name
// to the registry again. The FsmRuntime is looked up inside, so it must be usable by the time this
// is called.
void RegisterTypes(platform::engine::TypeRegistry& registry)
{
    registry.RegisterComponent<DecorationGameInstaller>("DecorationGameInstaller");
    registry.RegisterComponent<DecorationVehicleView>("DecorationVehicleView");
    registry.RegisterComponent<DecorationPersonView>("DecorationPersonView");
    registry.RegisterComponent<CameraController>("CameraController");
    registry.RegisterComponent<CameraFocusPoint>("CameraFocusPoint");
    registry.RegisterComponent<CameraGestureInput>("CameraGestureInput");
    registry.RegisterComponent<CameraGameInstaller>("CameraGameInstaller");
    registry.RegisterComponent<SetDayCycleTime>("SetDayCycleTime");
    registry.RegisterComponent<SetMaskPlanes>("SetMaskPlanes");
    registry.RegisterComponent<CameraImageEffect>("CameraImageEffect");
    registry.RegisterComponent<PointView>("PointView");
    registry.RegisterComponent<BuildingView>("BuildingView");
    registry.RegisterComponent<SpecialBuildingView>("SpecialBuildingView");
    registry.RegisterComponent<FireStationView>("FireStationView");
    registry.RegisterComponent<BuildingAnimatorListener>("BuildingAnimatorListener");
    registry.RegisterComponent<RandomSound>("RandomSound");
    registry.RegisterComponent<AmbianceSoundController>("AmbianceSoundController");
    registry.RegisterComponent<AnimatorAudioEventsListener>("AnimatorAudioEventsListener");
    // This key carries the full namespace, unlike traffic::Crossroad below, which is registered as
    // plain "Crossroad". The key is whatever the string says and is not derived from the type, so
    // moving a class to another namespace does not change it.
    registry.RegisterComponent<audio::PlayMusic>("scene::audio::PlayMusic");
    registry.RegisterComponent<SquareView>("SquareView");
    registry.RegisterComponent<DistrictView>("DistrictView");
    registry.RegisterComponent<DistrictUnlockView>("DistrictUnlockView");
    // The three building marker views are the types BuildingsGameInstaller binds from templates,
    // as DistrictUnlockView is in DistrictsGameInstaller. The same strings are written out in
    // those files, so check both places when renaming one.
    registry.RegisterComponent<BuildingMoneyView>("BuildingMoneyView");
    registry.RegisterComponent<BuildingPartsView>("BuildingPartsView");
    registry.RegisterComponent<BuildingGlowView>("BuildingGlowView");
    registry.RegisterComponent<SquareBuildView>("SquareBuildView");
    registry.RegisterComponent<SquareUpgradeIndicator>("SquareUpgradeIndicator");
    registry.RegisterComponent<CameraPointView>("CameraPointView");
    registry.RegisterComponent<traffic::Crossroad>("Crossroad");
    registry.RegisterComponent<traffic::TrafficAreaController>("TrafficAreaController");
    registry.RegisterComponent<TrafficGameInstaller>("TrafficGameInstaller");
    registry.RegisterComponent<VehicleView>("VehicleView");
    registry.RegisterComponent<VehiclesGameInstaller>("VehiclesGameInstaller");
    registry.RegisterComponent<UnitView>("UnitView");
    registry.RegisterComponent<UnitGameInstaller>("UnitGameInstaller");
    registry.RegisterComponent<PersonView>("PersonView");
    registry.RegisterComponent<WorkerView>("WorkerView");
    registry.RegisterComponent<WorkersGameInstaller>("WorkersGameInstaller");
    // Taken by reference so that the registrations land in the runtime's own registry. The
    // caller's type registry plays no part from here on.
    auto& actions = platform::fsm::FsmRuntime::Current().Actions();
    Action<GetRandomPointFromRoad>(actions, "GetRandomPointFromRoad");
    Action<LockCamera>(actions, "LockCamera");
    Action<UnlockCamera>(actions, "UnlockCamera");
    Action<LockCameraOnElement>(actions, "LockCameraOnElement");
    Action<ZoomCamera>(actions, "ZoomCamera");
    Action<LockCameraOnBuilding>(actions, "LockCameraOnBuilding");
    Action<LockCameraOnSquare>(actions, "LockCameraOnSquare");
    Action<LockCameraOnUnit>(actions, "LockCameraOnUnit");
    Action<AssignPoint>(actions, "AssignPoint");
    Action<FreePoint>(actions, "FreePoint");
    Action<GetPointPositionAndRotation>(actions, "GetPointPositionAndRotation");
    // The flow types are registered without their namespace, so they compete for plain names with
    // every other action: if "ForceFireCreation" is already present, this type is not registered
    // at all.
    Action<flow::ShouldShowDisasterCinematic>(actions, "ShouldShowDisasterCinematic");
    Action<flow::ForceDisasterCreation>(actions, "ForceDisasterCreation");
    Action<flow::ForceFireCreation>(actions, "ForceFireCreation");
    Action<flow::RefreshDisastersCreation>(actions, "RefreshDisastersCreation");
    Action<flow::PrestigeResetGame>(actions, "PrestigeResetGame");
    Action<AllFlamewardsInVehicle>(actions, "AllFlamewardsInVehicle");
    Action<ExistsDangerInDistict>(actions, "ExistsDangerInDistict");
    Action<ExistsFire>(actions, "ExistsFire");
    Action<IsTankEmpty>(actions, "IsTankEmpty");
    Action<IsTankFull>(actions, "IsTankFull");
    Action<TryToAssignFire>(actions, "TryToAssignFire");
    Action<SetDangerDataAerial>(actions, "SetDangerDataAerial");
    Action<Unpark>(actions, "Unpark");
    Action<Park>(actions, "Park");
    Action<UnassignParking>(actions, "UnassignParking");
    Action<RefreshUnitSpeed>(actions, "RefreshUnitSpeed");
    Action<ConfigureTankView>(actions, "ConfigureTankView");
    Action<SpawnFlamewards>(actions, "SpawnFlamewards");
    Action<SendEventToFlamewards>(actions, "SendEventToFlamewards");
    Action<TransferWater>(actions, "TransferWater");
    Action<RefillWaterFromStation>(actions, "RefillWaterFromStation");
    Action<HelicopterMove>(actions, "HelicopterMove");
    Action<MoveVehicleToPoint>(actions, "MoveVehicleToPoint");
    Action<PauseVehicle>(actions, "PauseVehicle");
    Action<ResumeVehicle>(actions, "ResumeVehicle");
    Action<StopVehicle>(actions, "StopVehicle");
    Action<TeleportVehicle>(actions, "TeleportVehicle");
    Action<RotateVehicle>(actions, "RotateVehicle");
    Action<IsOnCurve>(actions, "IsOnCurve");
    Action<IsTargetNear>(actions, "IsTargetNear");
    Action<GetDistrictFireStation>(actions, "GetDistrictFireStation");
    Action<SelectPointFromBuilding>(actions, "SelectPointFromBuilding");
    Action<MovePersonToPoint>(actions, "MovePersonToPoint");
    Action<StopPerson>(actions, "StopPerson");
    Action<TeleportPerson>(actions, "TeleportPerson");
    Action<SetFirePositionData>(actions, "SetFirePositionData");
    Action<MoveFlamewardToPoint>(actions, "MoveFlamewardToPoint");
    Action<FindVehiclePosition>(actions, "FindVehiclePosition");
    Action<EnterAssociatedPointAnimation>(actions, "EnterAssociatedPointAnimation");
    Action<ExitAssociatedPointAnimation>(actions, "ExitAssociatedPointAnimation");
    Action<EnterPointAnimation>(actions, "EnterPointAnimation");
    Action<ExitPointAnimation>(actions, "ExitPointAnimation");
    Action<HoseEnabler>(actions, "HoseEnabler");
    Action<UnassingPoint>(actions, "UnassingPoint");
    Action<WorkerDespawn>(actions, "WorkerDespawn");
    Action<HasToShowDistrictLevelUpVisuals>(actions, "HasToShowDistrictLevelUpVisuals");
    Action<ShowDistrictsLevelUpVisuals>(actions, "ShowDistrictsLevelUpVisuals");
    Action<StartDistrictCinematic>(actions, "StartDistrictCinematic");
    Action<LoadDistrict>(actions, "LoadDistrict");
    Action<FinishDistrictCinematic>(actions, "FinishDistrictCinematic");
    // Here actions:: means the namespace scene::actions, although a local variable of the same
    // name is in scope: name lookup before :: ignores variables. The argument in the parentheses
    // is still the variable, the registry reference.
    Action<actions::StartAnimatorTransition>(actions, "StartAnimatorTransition");
    // The interface's own actions of these names come with the interface.
    Action<actions::HideDisasterCinematicMenu>(actions, "scene::actions::HideDisasterCinematicMenu");
    // The qualified key keeps both versions reachable. With plain "HideHeader", whichever was
    // registered first would hide the other; as "scene::actions::HideHeader" the check looks for a
    // different string, so this type is added even when "HideHeader" is taken. Shortening the key
    // would make the result depend on registration order.
    Action<actions::HideHeader>(actions, "scene::actions::HideHeader");
    Action<actions::HideMainMenu>(actions, "scene::actions::HideMainMenu");
    Action<actions::RefreshMainMenu>(actions, "scene::actions::RefreshMainMenu");
    Action<actions::ShowHeader>(actions, "scene::actions::ShowHeader");
    Action<actions::ShowMainMenu>(actions, "scene::actions::ShowMainMenu");
    // From here the keys are plain again though the types still come from scene::actions, so an
    // earlier registration of the same short name wins over these.
    Action<actions::CheckIfWaterTankIsFull>(actions, "CheckIfWaterTankIsFull");
    Action<actions::GetRandomBuildingOnSquare>(actions, "GetRandomBuildingOnSquare");
    Action<actions::GetBuildingPointPosition>(actions, "GetBuildingPointPosition");
    Action<actions::SelectRandomBuilding>(actions, "SelectRandomBuilding");
    Action<actions::TriggerExplosion>(actions, "TriggerExplosion");
    Action<actions::StartDisasterCameraAnimationOverBuilding>(actions, "StartDisasterCameraAnimationOverBuilding");
    Action<actions::IsObjectInFront>(actions, "IsObjectInFront");
    Action<actions::AddToCount>(actions, "AddToCount");
    Action<PlayStinger>(actions, "PlayStinger");
    Action<PlayMusicPlaylist>(actions, "PlayMusicPlaylist");
    Action<PlayRandomSoundFromSource>(actions, "PlayRandomSoundFromSource");
}
}
