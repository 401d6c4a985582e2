#include "scene/people/PersonView.h"

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/Fsm.h"
#include "platform/di/Container.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/people/PersonModel.h"
#include "scene/vehicles/VehicleNavigationSubController.h"
#include "scene/walk/UnitWalkSystem.h"

namespace scene {

using kernel::Debug;

namespace {
// Made once: a walk's end is reported every lap, and a name this long would be a heap string each time.
const std::string kNavigationCompleted = "NAVIGATION_COMPLETED";
const std::string kNavigationFailed = "NAVIGATION_FAILED";
} // namespace

PersonView::PersonView(const PersonView& other)
    : Component(other), _movementSpeed(other._movementSpeed), _rotationSpeed(other._rotationSpeed)
{
}

PersonView::~PersonView() = default;

platform::di::NeedList PersonView::Needs()
{
    return {platform::di::Need::Optional<platform::di::Container>(), platform::di::Need::Optional<UnitWalkSystem>()};
}

void PersonView::Inject(platform::di::Container& container)
{
    _container = container.weak_from_this();
    _walkSystem = container.TryResolve<UnitWalkSystem>();
}

void PersonView::Initialize(int personId)
{
    _seeker = GetComponent<platform::pathfinding::PathRequester>();
    _fsm = GetComponent<kernel::Fsm>();
    if (!_unitWalk) {
        _unitWalk = std::make_unique<UnitWalkController>(_seeker, this, this, UnitWalkController::DISABLE_CURVE);
        _unitWalk->autoWalkOnPathCalculated = false;
        _unitWalk->ReserveWalk(PersonModel::kPathRoom);
    }
    if (_walkSystem) _unitWalk->Initialize(*_walkSystem);
    if (_fsm) {
        _fsm->Initialize();
        _fsm->Enable();
        _fsm->SetInt("ID", personId);
    }
}

void PersonView::Dispose()
{
    // A MoveTo still searching belongs to the person that is leaving this view.
    StopAllRoutines();
    if (_unitWalk) _unitWalk->Dispose();
    SetIsMoving(false);
    if (_fsm) {
        _fsm->Disable();
        _fsm->Dispose();
    }
}

kernel::IFsm* PersonView::Fsm() const { return _fsm; }

void PersonView::Tick(float deltaTime)
{
    if (_fsm) _fsm->Tick(deltaTime);
}

void PersonView::SetVisualsFolder(const PrefabFolderData& prefasFolder)
{
    _prefabsFolder = prefasFolder;
    if (_loader) _loader->Dispose();
    _animator = nullptr;
    std::shared_ptr<platform::di::Container> container = _container.lock();
    if (container)
        _loader = std::make_unique<kernel::PrefabCollectionLoader>(_prefabsFolder.folderPath,
                                                                   _prefabsFolder.prefabsPrefix, transform(), *container);
    else
        _loader = std::make_unique<kernel::PrefabCollectionLoader>(_prefabsFolder.folderPath,
                                                                   _prefabsFolder.prefabsPrefix, transform());
}

void PersonView::RandomizeVisual()
{
    const auto& names = _prefabsFolder.prefabNames;
    if (names.empty()) {
        // A random index into an empty list would read before its start.
        Debug::LogError("Error loading visual. The folder \"" + _prefabsFolder.folderPath + "\" lists no visuals.");
        return;
    }
    if (!_loader) SetVisualsFolder(_prefabsFolder);
    const int index = platform::engine::Random::Shared().Range(0, static_cast<int>(names.size()));
    platform::engine::GameObject* visual = _loader->Load(names[static_cast<size_t>(index)]);
    _animator = visual ? visual->GetComponent<platform::engine::Animator>() : nullptr;
    if (_animator) _animator->SetBool("IsMoving", _isMoving);
}

platform::engine::GameObject* PersonView::Visual() const { return _loader ? _loader->InstanceInScene() : nullptr; }

glm::vec3 PersonView::Position() const { return transform()->position(); }
void PersonView::SetPosition(const glm::vec3& position) { transform()->SetPosition(position); }
glm::quat PersonView::Rotation() const { return transform()->rotation(); }
void PersonView::SetRotation(const glm::quat& rotation) { transform()->SetRotation(rotation); }

void PersonView::SetIsMoving(bool moving)
{
    _isMoving = moving;
    if (_animator) _animator->SetBool("IsMoving", moving);
}

void PersonView::OnNavigationCompleted()
{
    SetIsMoving(false);
    if (_fsm) _fsm->SendEvent(kNavigationCompleted);
}

void PersonView::OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint)
{
    // Persons turn for any direction but a zero one, which has no heading.
    transform()->SetRotation(VehicleNavigationSubController::LookAlong(directionNextPoint, transform()->rotation()));
}

void PersonView::OnNavigationError(const std::string& errorMessage)
{
    Debug::Log("Person " + (gameObject() ? gameObject()->name() : std::string()) +
               " failed to find path with error: " + errorMessage);
    if (_fsm) _fsm->SendEvent(kNavigationFailed);
}

} // namespace scene
