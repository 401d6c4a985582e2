#pragma once

#include "game/buildings/IBuildingView.h"
#include "game/stations/IFireStationView.h"
#include "kernel/utils/IAnimationStateListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"
#include "scene/loading/PrefabFolderData.h"
#include "kernel/utils/PrefabCollectionLoader.h"
#include "platform/di/IInjectable.h"
#include "scene/views/SceneAudio.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace platform::engine {
class Animator;
}
namespace kernel {
class IFsm;
}

namespace scene {

// A building's scene view. A state change runs in two halves: the old visual's animator plays out,
// the visual of the new state is swapped in and its animator plays in; each half ends when the
// animator next leaves a state, or at once without an animator.
class BuildingView : public platform::engine::Component,
                     public game::buildings::IBuildingView,
                     public kernel::IAnimationStateListener,
                     public platform::di::IInjectable {
public:
    enum class eTransitionState { Unknown = 0, OutStart = 1, OutFinish = 2, InStart = 3, InFinish = 4 };

    PrefabFolderData prefabsFolder;
    bool overrideEmptyPrefab = false;
    PrefabFolderData emptyPrefabFolder;
    std::string emptyPrefabName;
    int squareTier = 1;

    static void JsonFields(platform::json::FieldList<BuildingView>& f)
    {
        f.Field("prefabsFolder", &BuildingView::prefabsFolder);
        f.Field("overrideEmptyPrefab", &BuildingView::overrideEmptyPrefab);
        f.Field("emptyPrefabFolder", &BuildingView::emptyPrefabFolder);
        f.Field("emptyPrefabName", &BuildingView::emptyPrefabName);
        f.Field("squareTier", &BuildingView::squareTier);
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    int SquareTier() const override { return squareTier; }
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override { TickInternal(deltaTime); }
    // This class's TickInternal does nothing; a derived class may give it work, so only a view of exactly
    // this class is known to tick nothing.
    bool TicksNothing() const override { return typeid(*this) == typeid(BuildingView); }
    void StartStateTransition(game::buildings::eBuildingState previousState, game::buildings::eBuildingState newState,
                              game::buildings::IBuildingViewEventsListener* listener) override;
    std::string Id() const override;
    std::vector<IPointView*> Points() const override { return _points; }
    void CopyPointsTo(std::vector<IPointView*>& out) const override { out.assign(_points.begin(), _points.end()); }
    glm::vec3 WorldPosition() const override;

    void OnAnimatorStateEntered(platform::engine::Animator& animator, int nodeHash) override;
    void OnAnimatorStateExited(platform::engine::Animator& animator, int nodeHash) override;

    // The out half again with the stored ends, as a graph asks for it.
    void StartTransition() { OnTransitionOutStarted(); }
    void OnTransitionFinished();
    // The editor's choices for emptyPrefabName.
    std::vector<std::string> GetEmptyFolderNameOptions() const;

    game::buildings::eBuildingState PreviousState() const { return previousState; }
    game::buildings::eBuildingState NextState() const { return nextState; }
    eTransitionState TransitionState() const { return transitionState; }
    platform::engine::Animator* CurrentAnimator() const;
    // The loaded state visual and empty visual, or none.
    platform::engine::GameObject* StateVisual() const;
    platform::engine::GameObject* EmptyVisual() const;
    void RefreshPoints();

    // The animator boolean of a state, or none.
    static const char* AnimatorBoolOf(game::buildings::eBuildingState state);

protected:
    virtual void OnTransitionOutStarted();
    virtual void OnTransitionOutFinished();
    virtual void OnTransitionInStarted();
    virtual void OnTransitionInFinished();
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void TickInternal(float) {}
    // Takes the new visual's animator and rebuilds the point list.
    void OnVisualChange(platform::engine::GameObject* visual);
    void SetStateBooleans();

    // None for a folder that is not set: such a view is placed without visuals.
    std::shared_ptr<kernel::PrefabCollectionLoader> MakeLoader(const PrefabFolderData& folder);
    // Whether the loaders keep the visuals they replace, hidden, for the next load of their name.
    virtual bool KeepsStateVisuals() const { return true; }

    std::shared_ptr<kernel::PrefabCollectionLoader::Factory> _prefabLoaderFactory;
    std::shared_ptr<kernel::PrefabCollectionLoader> prefabLoader;
    std::shared_ptr<kernel::PrefabCollectionLoader> emptyLoader;
    platform::engine::Handle<platform::engine::Animator> _animator;
    game::buildings::IBuildingViewEventsListener* _listener = nullptr;
    game::buildings::eBuildingState previousState = game::buildings::eBuildingState::UNKNOWN;
    game::buildings::eBuildingState nextState = game::buildings::eBuildingState::UNKNOWN;
    eTransitionState transitionState = eTransitionState::Unknown;
    std::vector<IPointView*> _points;

private:
    void LoadState(game::buildings::eBuildingState state);
    // A building that stands catches fire some day: the fire visual is made with the first standing one
    // (while the district loads, as a rule) rather than on the frame of its first fire.
    void PrepareFireVisual(kernel::PrefabCollectionLoader& loader, const std::string& standing);
    bool _fireVisualPrepared = false;
};

// A special building: its own state machine follows the transitions and the animations.
class SpecialBuildingView : public BuildingView, public game::buildings::ISpecialBuildingView {
public:
    platform::engine::Handle<RandomSound> _rebuiltSound;

    static void JsonFields(platform::json::FieldList<SpecialBuildingView>& f)
    {
        f.Base<BuildingView>();
        f.Field("_rebuiltSound", &SpecialBuildingView::_rebuiltSound);
    }

    void OnAnimatorStateEntered(platform::engine::Animator& animator, int nodeHash) override;
    void OnAnimatorStateExited(platform::engine::Animator& animator, int nodeHash) override;
    kernel::IFsm* Machine() const { return _fsm; }

protected:
    void OnTransitionOutStarted() override;
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;

private:
    kernel::IFsm* _fsm = nullptr;
    platform::engine::Handle<platform::engine::Component> _fsmHandle;
};

// Placed on a visual whose animator ends the transition of the building view above it.
class BuildingAnimatorListener : public platform::engine::Component, public kernel::IAnimationStateListener {
public:
    platform::engine::Handle<BuildingView> view;

    static void JsonFields(platform::json::FieldList<BuildingAnimatorListener>& f)
    {
        f.Field("view", &BuildingAnimatorListener::view);
    }
    void OnAnimatorStateEntered(platform::engine::Animator&, int) override {}
    void OnAnimatorStateExited(platform::engine::Animator&, int) override
    {
        if (auto* building = view.get()) building->OnTransitionFinished();
    }
};

// A station's view: one visual per tier ("01", "02", ...) instead of one per state; the empty visual
// stands for tier 0.
class FireStationView : public BuildingView, public game::stations::IFireStationView {
public:
    platform::engine::Handle<platform::engine::ParticleSystem> _tapParticles;

    static void JsonFields(platform::json::FieldList<FireStationView>& f)
    {
        f.Base<BuildingView>();
        f.Field("_tapParticles", &FireStationView::_tapParticles);
    }
    platform::engine::Task<platform::engine::GameObject*> LoadTierLevel(int level) override;
    void ShowTapFeedback() override;
    static std::string GetPrefabName(int level);

protected:
    // A station only goes up its tiers: a visual it leaves is not asked for again.
    bool KeepsStateVisuals() const override { return false; }
};

} // namespace scene
