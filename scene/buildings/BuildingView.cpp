#include "scene/buildings/BuildingView.h"

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/IFsm.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "scene/points/PointView.h"
#include "scene/views/SceneAudio.h"

#include <fmt/format.h>

namespace scene {

using game::buildings::eBuildingState;
using platform::engine::GameObject;

namespace {

// Straight into the view's kept list: a state load refreshes it, and a list per subtree would be made and
// dropped on every fire.
void AddActivePoints(const GameObject& root, std::vector<IPointView*>& out)
{
    root.VisitTree(false, [&](const GameObject& g) {
        for (const auto& c : g.Components())
            if (auto* point = dynamic_cast<PointView*>(c.get())) out.push_back(point);
        return true;
    });
}

bool IsLive(GameObject* object) { return object && !object->IsDestroyed(); }

const std::string kFireStateSuffix = "fire";

} // namespace

std::string BuildingView::Id() const { return gameObject() ? gameObject()->name() : std::string(); }

glm::vec3 BuildingView::WorldPosition() const { return transform() ? transform()->position() : glm::vec3(0.0f); }

const char* BuildingView::AnimatorBoolOf(eBuildingState state)
{
    switch (state) {
    case eBuildingState::LOCKED: return "IsEmpty";
    case eBuildingState::UNLOCKED: return "IsBuilt";
    case eBuildingState::ON_FIRE: return "IsOnFire";
    default: return nullptr;
    }
}

platform::engine::Animator* BuildingView::CurrentAnimator() const { return _animator.get(); }

platform::di::NeedList BuildingView::Needs()
{
    return {platform::di::Need::Optional<kernel::PrefabCollectionLoader::Factory>()};
}

void BuildingView::Inject(platform::di::Container& container)
{
    _prefabLoaderFactory = container.TryResolve<kernel::PrefabCollectionLoader::Factory>();
}

std::shared_ptr<kernel::PrefabCollectionLoader> BuildingView::MakeLoader(const PrefabFolderData& folder)
{
    if (folder.folderPath.empty() || folder.prefabsPrefix.empty()) return nullptr;
    if (_prefabLoaderFactory)
        if (auto loader = _prefabLoaderFactory->Create(folder.folderPath, folder.prefabsPrefix, transform())) return loader;
    return std::make_shared<kernel::PrefabCollectionLoader>(folder.folderPath, folder.prefabsPrefix, transform());
}

GameObject* BuildingView::StateVisual() const { return prefabLoader ? prefabLoader->InstanceInScene() : nullptr; }

GameObject* BuildingView::EmptyVisual() const { return emptyLoader ? emptyLoader->InstanceInScene() : nullptr; }

void BuildingView::Initialize()
{
    // A repeated set-up (the district, then the square) makes new loaders that adopt the visuals in place;
    // the old ones go first, with the visuals they kept hidden.
    prefabLoader.reset();
    emptyLoader.reset();
    prefabLoader = MakeLoader(prefabsFolder);
    emptyLoader = MakeLoader(emptyPrefabFolder);
    // A building goes back and forth between a few states all game long: the visual of each is made once.
    for (auto* loader : {prefabLoader.get(), emptyLoader.get()})
        if (loader) loader->KeepVisuals(KeepsStateVisuals());
    _fireVisualPrepared = false;
    _points.clear();
    RefreshPoints();
    InitializeInternal();
}

void BuildingView::Dispose()
{
    DisposeInternal();
    if (prefabLoader) prefabLoader->Dispose();
    if (emptyLoader) emptyLoader->Dispose();
    prefabLoader.reset();
    emptyLoader.reset();
    _points.clear();
    _animator = {};
}

void BuildingView::RefreshPoints()
{
    _points.clear();
    if (!transform()) return;
    GameObject* state = StateVisual();
    GameObject* empty = EmptyVisual();
    for (platform::engine::Transform* child : transform()->children()) {
        GameObject* object = child->gameObject();
        if (!IsLive(object) || object == state || object == empty) continue;
        AddActivePoints(*object, _points);
    }
    if (IsLive(state)) AddActivePoints(*state, _points);
    if (IsLive(empty)) AddActivePoints(*empty, _points);
}

void BuildingView::StartStateTransition(eBuildingState previous, eBuildingState newState,
                                        game::buildings::IBuildingViewEventsListener* listener)
{
    _listener = listener;
    nextState = newState;
    transitionState = eTransitionState::OutStart;
    previousState = previous;
    if (_listener) _listener->OnTransitionStarted(previousState, nextState);
    OnTransitionOutStarted();
}

void BuildingView::SetStateBooleans()
{
    platform::engine::Animator* animator = _animator.get();
    if (!animator) return;
    if (const char* was = AnimatorBoolOf(previousState)) animator->SetBool(was, false);
    if (const char* next = AnimatorBoolOf(nextState)) animator->SetBool(next, true);
}

void BuildingView::OnTransitionOutStarted()
{
    if (!_animator.get()) {
        OnTransitionOutFinished();
        return;
    }
    SetStateBooleans();
}

void BuildingView::OnTransitionOutFinished()
{
    transitionState = eTransitionState::OutFinish;
    LoadState(nextState);
    OnTransitionInStarted();
}

void BuildingView::OnTransitionInStarted()
{
    transitionState = eTransitionState::InStart;
    if (!_animator.get()) {
        OnTransitionInFinished();
        return;
    }
    SetStateBooleans();
}

void BuildingView::OnTransitionInFinished()
{
    transitionState = eTransitionState::InFinish;
    OnTransitionFinished();
    transitionState = eTransitionState::Unknown;
}

void BuildingView::OnTransitionFinished()
{
    if (_listener) _listener->OnTransitionFinished(previousState, nextState);
}

void BuildingView::OnAnimatorStateEntered(platform::engine::Animator&, int) {}

void BuildingView::OnAnimatorStateExited(platform::engine::Animator&, int)
{
    if (transitionState == eTransitionState::InStart) OnTransitionInFinished();
    else if (transitionState == eTransitionState::OutStart) OnTransitionOutFinished();
}

void BuildingView::LoadState(eBuildingState state)
{
    static const std::string kNormal = "normal", kEmpty = "empty";
    const std::string& suffix = state == eBuildingState::ON_FIRE    ? kFireStateSuffix
                                : state == eBuildingState::UNLOCKED ? kNormal
                                                                    : kEmpty;
    const bool useEmpty = state == eBuildingState::LOCKED && overrideEmptyPrefab;
    kernel::PrefabCollectionLoader* loader = (useEmpty ? emptyLoader : prefabLoader).get();
    if (auto* other = (useEmpty ? prefabLoader : emptyLoader).get()) other->Unload();
    const std::string& name = useEmpty ? emptyPrefabName : suffix;
    GameObject* visual = nullptr;
    // A view placed without visuals has nothing to swap: it changes state without one.
    if (loader) {
        if (state == eBuildingState::UNLOCKED && !useEmpty) PrepareFireVisual(*loader, name);
        visual = loader->Load(name);
        if (!visual) kernel::Debug::LogError("Failed to load state " + name + " for building " + Id());
    }
    // Whatever failed, the list names only markers that still exist.
    OnVisualChange(visual);
}

void BuildingView::PrepareFireVisual(kernel::PrefabCollectionLoader& loader, const std::string& standing)
{
    if (_fireVisualPrepared || !loader.KeepsVisuals()) return;
    _fireVisualPrepared = true;
    // A standing visual already shown (placed in the scene, or loaded before) stays as it is.
    if (GameObject* shown = loader.InstanceInScene(); shown && shown->name() == loader.GeneratePrefabName(standing))
        return;
    auto* app = platform::engine::Application::TryCurrent();
    if (!app || !app->GetResources().Exists(loader.GenerateFullPrefabPath(kFireStateSuffix))) return;
    // Made now and put away hidden by the standing visual's load right after, as the loader keeps a
    // replaced visual: the frame a fire starts shows it again as a new copy instead of making one.
    loader.Load(kFireStateSuffix);
}

void BuildingView::OnVisualChange(GameObject* visual)
{
    _animator = visual ? visual->GetComponent<platform::engine::Animator>() : nullptr;
    RefreshPoints();
}

std::vector<std::string> BuildingView::GetEmptyFolderNameOptions() const
{
    if (!overrideEmptyPrefab) return {std::string()};
    return emptyPrefabFolder.prefabNames;
}

// ---- special building ----

void SpecialBuildingView::InitializeInternal()
{
    _fsm = gameObject() ? gameObject()->GetComponent<kernel::IFsm>() : nullptr;
    _fsmHandle = dynamic_cast<platform::engine::Component*>(_fsm);
    if (!_fsm) return;
    _fsm->Initialize();
    _fsm->Enable();
    _fsm->SetGlobalString("BuildingId", Id());
}

void SpecialBuildingView::DisposeInternal()
{
    if (_fsm && _fsmHandle.get()) {
        _fsm->Disable();
        _fsm->Dispose();
    }
    _fsm = nullptr;
    _fsmHandle = {};
}

void SpecialBuildingView::TickInternal(float deltaTime)
{
    if (_fsm && _fsmHandle.get()) _fsm->Tick(deltaTime);
}

namespace {
// The machine's event for each state a building turns to, made once rather than at every turn.
const std::string& TransitionEvent(eBuildingState state)
{
    static const std::string events[] = {
        "TRANSITION_UNKNOWN", "TRANSITION_LOCKED", "TRANSITION_UNLOCKED", "TRANSITION_ON_FIRE", "TRANSITION_TRANSITIONING",
    };
    const auto i = static_cast<std::size_t>(state);
    return i < std::size(events) ? events[i] : events[0];
}
} // namespace

void SpecialBuildingView::OnTransitionOutStarted()
{
    BuildingView::OnTransitionOutStarted();
    if (_fsm && _fsmHandle.get()) _fsm->SendEvent(TransitionEvent(nextState));
    if (previousState == eBuildingState::ON_FIRE && nextState == eBuildingState::UNLOCKED)
        if (auto* sound = _rebuiltSound.get()) sound->PlayOneShot();
}

void SpecialBuildingView::OnAnimatorStateEntered(platform::engine::Animator& animator, int nodeHash)
{
    BuildingView::OnAnimatorStateEntered(animator, nodeHash);
    // Made once: the name is too long for the short-string buffer, and every animator state change sends it.
    static const std::string kStarted = "ANIMATION_STARTED";
    if (_fsm && _fsmHandle.get()) _fsm->SendEvent(kStarted);
}

void SpecialBuildingView::OnAnimatorStateExited(platform::engine::Animator& animator, int nodeHash)
{
    BuildingView::OnAnimatorStateExited(animator, nodeHash);
    static const std::string kFinished = "ANIMATION_FINISHED";
    if (_fsm && _fsmHandle.get()) _fsm->SendEvent(kFinished);
}

// ---- fire station ----

std::string FireStationView::GetPrefabName(int level) { return fmt::format("{:02}", level); }

void FireStationView::ShowTapFeedback()
{
    if (auto* particles = _tapParticles.get()) particles->Play(true);
}

platform::engine::Task<GameObject*> FireStationView::LoadTierLevel(int level)
{
    const bool useEmpty = level <= 0 && overrideEmptyPrefab;
    const std::string name = useEmpty ? emptyPrefabName : GetPrefabName(level);
    if (auto* other = (useEmpty ? prefabLoader : emptyLoader).get()) other->Unload();
    // Not owned here: a loader dropped while the template is read ends its load with none.
    kernel::PrefabCollectionLoader* loader = (useEmpty ? emptyLoader : prefabLoader).get();
    if (!loader) co_return nullptr;
    auto self = platform::engine::Handle<FireStationView>::From(this);
    GameObject* visual = co_await loader->LoadAsync(name);
    FireStationView* me = self.get();
    // The scene may have gone while the template was read.
    if (!me || !me->gameObject() || me->gameObject()->IsDestroyed()) co_return nullptr;
    me->OnVisualChange(visual);
    co_return visual;
}

} // namespace scene
