#include "scene/people/PersonView.h"

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/Fsm.h"
#include "kernel/fsm/GameObjectUtils.h"
#include "platform/di/Container.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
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
// The inactive child that holds the visuals of earlier picks.
constexpr const char* kPersonViewSpareVisuals = "SpareVisuals";

// A visual's template name: the folder's prefix and the pick's suffix, joined by one '_'.
std::string PersonVisualName(const std::string& prefix, const std::string& suffix)
{
    std::string name = prefix;
    if (prefix.empty() || prefix.back() != '_') name += '_';
    name += suffix;
    return name;
}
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
    MakeWalker();
    _fsm = GetComponent<kernel::Fsm>();
    if (_walkSystem) _unitWalk->Initialize(*_walkSystem);
    if (_fsm) {
        _fsm->Initialize();
        _fsm->Enable();
        _fsm->SetInt("ID", personId);
    }
}

void PersonView::MakeWalker()
{
    _seeker = GetComponent<platform::pathfinding::PathRequester>();
    if (_unitWalk) return;
    _unitWalk = std::make_unique<UnitWalkController>(_seeker, this, this, UnitWalkController::DISABLE_CURVE);
    _unitWalk->autoWalkOnPathCalculated = false;
    _unitWalk->ReserveWalk(PersonModel::kPathRoom);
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
    const bool sameFolder = _hasFolder && _prefabsFolder.folderPath == prefasFolder.folderPath &&
                            _prefabsFolder.prefabsPrefix == prefasFolder.prefabsPrefix;
    _prefabsFolder = prefasFolder;
    _animator = nullptr;
    if (sameFolder) {
        // The view shows nothing until the next pick, as with a new folder; what it showed is kept.
        StashVisual();
        return;
    }
    _hasFolder = true;
    DropVisuals();
    AdoptVisual();
}

void PersonView::RandomizeVisual()
{
    const auto& names = _prefabsFolder.prefabNames;
    if (names.empty()) {
        // A random index into an empty list would read before its start.
        Debug::LogError("Error loading visual. The folder \"" + _prefabsFolder.folderPath + "\" lists no visuals.");
        return;
    }
    if (!_hasFolder) SetVisualsFolder(_prefabsFolder);
    const int index = platform::engine::Random::Shared().Range(0, static_cast<int>(names.size()));
    platform::engine::GameObject* visual = ShowVisual(names[static_cast<size_t>(index)]);
    _animator = visual ? visual->GetComponent<platform::engine::Animator>() : nullptr;
    if (_animator) _animator->SetBool("IsMoving", _isMoving);
}

void PersonView::PrepareVisuals()
{
    if (!_hasFolder) SetVisualsFolder(_prefabsFolder);
    StashVisual();
    _animator = nullptr;
    const auto& names = _prefabsFolder.prefabNames;
    platform::engine::GameObject* spares = _spareVisuals.get();
    if (spares && !spares->IsDestroyed() && spares->transform()->childCount() >= static_cast<int>(names.size())) return;
    for (const std::string& suffix : names) {
        ShowVisual(suffix);
        StashVisual();
    }
}

void PersonView::PrepareVisualsAhead(const PrefabFolderData& folder)
{
    if (_hasFolder || _fsm || gameObject()->activeInHierarchy()) return;
    // Its walker and its host's links too, which its first life would make otherwise.
    MakeWalker();
    _unitWalk->ReserveHandlerRoom();
    if (auto* host = GetComponent<kernel::Fsm>()) host->Discover();
    SetVisualsFolder(folder);
    for (const std::string& suffix : _prefabsFolder.prefabNames) {
        // Made as a root of the scene, which is awake, then put under the view as a pick would leave it.
        platform::engine::GameObject* made = MakeVisual(PersonVisualName(_prefabsFolder.prefabsPrefix, suffix), nullptr);
        if (!made) continue;
        // Through the view, as a pick shows it, so that the view has room for it among its children.
        made->transform()->SetParent(transform(), false);
        _visual = made->handle();
        StashVisual();
    }
}

platform::engine::GameObject* PersonView::ShowVisual(const std::string& suffix)
{
    using platform::engine::GameObject;
    const std::string name = PersonVisualName(_prefabsFolder.prefabsPrefix, suffix);
    GameObject* current = Visual();
    if (current && current->name() == name) return current;
    StashVisual();
    if (GameObject* spares = _spareVisuals.get())
        for (platform::engine::Transform* child : spares->transform()->children()) {
            GameObject* spare = child->gameObject();
            if (!spare || spare->IsDestroyed() || spare->name() != name) continue;
            spare->transform()->SetParent(transform(), false);
            spare->transform()->SetLocalPosition(glm::vec3(0.0f));
            spare->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            // A new life starts from the controller's defaults, as a fresh copy of the template does.
            if (auto* animator = spare->GetComponent<platform::engine::Animator>())
                animator->SetController(animator->runtimeAnimatorController());
            _visual = spare->handle();
            return spare;
        }
    GameObject* made = MakeVisual(name, transform());
    if (made) _visual = made->handle();
    return made;
}

platform::engine::GameObject* PersonView::MakeVisual(const std::string& name, platform::engine::Transform* parent)
{
    std::string path = _prefabsFolder.folderPath;
    if (!path.empty() && path.back() != '/') path += "/";
    path += name;
    auto* app = platform::engine::Application::TryCurrent();
    const platform::engine::GameObject* prefab = app ? app->GetResources().LoadTemplate(path) : nullptr;
    if (!prefab) {
        platform::engine::Log::Error("No prefab found at path " + path);
        return nullptr;
    }
    std::shared_ptr<platform::di::Container> container = _container.lock();
    return kernel::PrefabCollectionLoader::Instantiate(*prefab, parent, container.get());
}

void PersonView::StashVisual()
{
    platform::engine::GameObject* current = Visual();
    _visual.Reset();
    if (!current) return;
    platform::engine::GameObject* spares = _spareVisuals.get();
    if (!spares || spares->IsDestroyed()) {
        spares = platform::engine::GameObject::Create(kPersonViewSpareVisuals, transform());
        spares->SetActive(false);
        _spareVisuals = spares->handle();
    }
    current->transform()->SetParent(spares->transform(), false);
}

void PersonView::DropVisuals()
{
    if (platform::engine::GameObject* current = Visual()) kernel::GameObjectUtils::Destroy(current);
    if (platform::engine::GameObject* spares = _spareVisuals.get()) kernel::GameObjectUtils::Destroy(spares);
    _visual.Reset();
    _spareVisuals.Reset();
}

// A visual already placed under the view (the first direct child whose name holds the prefix) is shown.
void PersonView::AdoptVisual()
{
    const std::string& prefix = _prefabsFolder.prefabsPrefix;
    if (prefix.empty())
        platform::engine::Log::Error("PrefabCollectionLoader needs a prefix (folder \"" + _prefabsFolder.folderPath + "\")");
    for (platform::engine::Transform* child : transform()->children()) {
        platform::engine::GameObject* go = child->gameObject();
        if (go && !go->IsDestroyed() && go->name().find(prefix) != std::string::npos) {
            _visual = go->handle();
            return;
        }
    }
}

platform::engine::GameObject* PersonView::Visual() const
{
    platform::engine::GameObject* go = _visual.get();
    return go && !go->IsDestroyed() ? go : nullptr;
}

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
