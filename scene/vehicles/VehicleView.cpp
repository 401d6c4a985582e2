/*
 * Runs the scene side of one vehicle over its pooled lives. Initialize looks up the path requester
 * and state machine, readies the walker and starts the machine, and Dispose shuts these down
 * again. The visual follows its own path: a folder gives a loader, and a load by name replaces the
 * animator and the points read from the visual. Walk results come back through the OnNavigation
 * methods, which turn the object at segment ends and pass the outcome to the state machine as an
 * event.
 */
#include "scene/vehicles/VehicleView.h"

#include <algorithm>

#include <fmt/format.h>

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/Fsm.h"
#include "kernel/utils/PrefabCollectionLoader.h"
#include "platform/di/Container.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/points/PointView.h"
#include "scene/vehicles/VehicleNavigationSubController.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

namespace scene {

using kernel::Debug;

namespace {
// Made once: a walk's end is reported every lap, and a name this long would be a heap string each time.
const std::string kNavigationCompleted = "NAVIGATION_COMPLETED";
const std::string kNavigationFailed = "NAVIGATION_FAILED";
} // namespace

// Copies the tuning and the type alone. The walker, loader, component pointers and injected
// references start empty, so a copy never shares them with its source and needs its own Inject and
// Initialize.
VehicleView::VehicleView(const VehicleView& other)
    : Component(other),
      _movementSpeed(other._movementSpeed),
      _rotationSpeed(other._rotationSpeed),
      _vehicleType(other._vehicleType)
{
}

VehicleView::~VehicleView() = default;

platform::di::NeedList VehicleView::Needs()
{
    // Both needs are optional: without a container the loader is built by its shorter constructor,
    // and without a walk system the walker is made but not initialized.
    return {platform::di::Need::Optional<platform::di::Container>(), platform::di::Need::Optional<UnitWalkSystem>()};
}

void VehicleView::Inject(platform::di::Container& container)
{
    // Held weakly so that a view does not keep its container alive; it is locked again each time a
    // loader is built.
    _container = container.weak_from_this();
    _walkSystem = container.TryResolve<UnitWalkSystem>();
}

kernel::IFsm* VehicleView::Fsm() const { return _fsm; }

void VehicleView::Initialize(int vehicleId)
{
    _seeker = GetComponent<platform::pathfinding::PathRequester>();
    _fsm = GetComponent<kernel::Fsm>();
    // The walker outlives Dispose, so a reused view skips this block and keeps the room already
    // reserved.
    if (!_unitWalk) {
        _unitWalk = std::make_unique<UnitWalkController>(_seeker, this, this, UnitWalkController::ENABLE_CURVE);
        _unitWalk->autoWalkOnPathCalculated = false;
        _unitWalk->ReserveWalk(platform::pathfinding::Path::kPointsRoom);
        Debug::Log("Created unit walk controller.");
    }
    // Outside the block above because Dispose also disposes the walker: a kept walker has to be
    // initialized again for each life.
    if (_walkSystem) _unitWalk->Initialize(*_walkSystem);
    if (_fsm) {
        _fsm->Initialize();
        _fsm->Enable();
        _fsm->SetInt("ID", vehicleId);
    }
    // Called last, so an override finds the seeker, the walker and the state machine already set
    // up.
    InitializeInternal();
}

void VehicleView::Dispose()
{
    // A MoveTo still searching belongs to the vehicle that is leaving this view.
    StopAllRoutines();
    if (_unitWalk) _unitWalk->Dispose();
    SetIsMoving(false);
    if (_fsm) {
        _fsm->Disable();
        _fsm->Dispose();
    }
}

void VehicleView::Tick(float deltaTime)
{
    if (_fsm) _fsm->Tick(deltaTime);
}

void VehicleView::SetVisualsFolder(const PrefabFolderData& prefasFolder)
{
    // Stored as well as handed to the loader, since the load methods pick their names from this
    // copy.
    _prefabsFolder = prefasFolder;
    if (_loader) _loader->Dispose();
    std::shared_ptr<platform::di::Container> container = _container.lock();
    if (container)
        _loader = std::make_unique<kernel::PrefabCollectionLoader>(_prefabsFolder.folderPath,
                                                                   _prefabsFolder.prefabsPrefix, transform(), *container);
    else
        _loader = std::make_unique<kernel::PrefabCollectionLoader>(_prefabsFolder.folderPath,
                                                                   _prefabsFolder.prefabsPrefix, transform());
}

void VehicleView::LoadRandomVisual()
{
    const auto& names = _prefabsFolder.prefabNames;
    if (names.empty()) {
        Debug::LogError("Error loading visual. The folder \"" + _prefabsFolder.folderPath + "\" lists no visuals.");
        return;
    }
    LoadName(names[static_cast<size_t>(platform::engine::Random::Shared().Range(0, static_cast<int>(names.size())))]);
}

void VehicleView::LoadVisual(int index)
{
    const auto& names = _prefabsFolder.prefabNames;
    if (names.empty()) {
        // Clamping into an empty list would read before its start.
        Debug::LogError("Error loading visual. The folder \"" + _prefabsFolder.folderPath + "\" lists no visuals.");
        return;
    }
    const int count = static_cast<int>(names.size());
    if (index < 0 || index >= count) {
        Debug::LogError("Error loading visual. Index out of range:" + std::to_string(index));
        // With three names, 7 becomes 2 and -1 becomes 0: a bad index is logged but still gives a
        // visual.
        index = std::clamp(index, 0, count - 1);
    }
    LoadName(names[static_cast<size_t>(index)]);
}

void VehicleView::LoadName(const std::string& suffix)
{
    if (!_loader) SetVisualsFolder(_prefabsFolder);
    platform::engine::GameObject* visual = _loader->Load(suffix);
    // The animator and points belong to the visual just loaded, so both are replaced together; a
    // failed load leaves a null animator and no points.
    _animator = visual ? visual->GetComponent<platform::engine::Animator>() : nullptr;
    _points.clear();
    if (visual)
        for (PointView* point : visual->GetComponentsInChildren<PointView>(false)) _points.push_back(point);
    // SetIsMoving may have run before this animator existed, so the stored flag is replayed to it.
    if (_animator) _animator->SetBool("IsMoving", _isMoving);
}

platform::engine::GameObject* VehicleView::Visual() const { return _loader ? _loader->InstanceInScene() : nullptr; }

glm::vec3 VehicleView::Position() const { return transform()->position(); }
void VehicleView::SetPosition(const glm::vec3& position) { transform()->SetPosition(position); }
glm::quat VehicleView::Rotation() const { return transform()->rotation(); }
void VehicleView::SetRotation(const glm::quat& rotation) { transform()->SetRotation(rotation); }

void VehicleView::SetIsMoving(bool moving)
{
    _isMoving = moving;
    if (_animator) _animator->SetBool("IsMoving", moving);
}

std::string VehicleView::Id() const { return gameObject() ? gameObject()->name() : std::string(); }

void VehicleView::OnNavigationCompleted()
{
    // Cleared before the event is sent: if a state answers by starting the next walk, its true is
    // not overwritten here.
    SetIsMoving(false);
    if (_fsm) _fsm->SendEvent(kNavigationCompleted);
}

void VehicleView::OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint)
{
    // A direction of length 0.5 or zero leaves the rotation alone, while one of length 1 passes
    // the limit of 0.99999 and turns the vehicle.
    if (glm::length(directionNextPoint) < kMinTurnDirection) return;
    transform()->SetRotation(VehicleNavigationSubController::LookAlong(directionNextPoint, transform()->rotation()));
}

void VehicleView::OnNavigationError(const std::string& errorMessage)
{
    Debug::Log("Vehicle " + Id() + " failed to find path with error: " + errorMessage);
    // The event carries no reason; the message goes to the log alone.
    if (_fsm) _fsm->SendEvent(kNavigationFailed);
}

} // namespace scene
