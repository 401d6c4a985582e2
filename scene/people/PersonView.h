#pragma once

#include <memory>
#include <string>

#include "kernel/utils/PrefabCollectionLoader.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "scene/loading/PrefabFolderData.h"
#include "scene/people/IPeopleSystem.h"
#include "scene/walk/UnitWalkController.h"

namespace kernel {
class Fsm;
}

namespace scene {

class UnitWalkSystem;

// The pooled scene object of a person. It keeps its walker (and its walk-system slot) across
// lives, and the visuals it has shown of its folder: one under it, those of earlier picks asleep
// under an inactive child, so that a later life picking one again wakes it rather than making
// another. A new folder drops them all.
class PersonView : public platform::engine::Component,
                   public IPersonView,
                   public INavigationEventsListener,
                   public platform::di::IInjectable {
public:
    float _movementSpeed = 1.0f;
    float _rotationSpeed = 1.0f;

    PersonView() = default;
    PersonView(const PersonView& other);
    ~PersonView() override;

    static void JsonFields(platform::json::FieldList<PersonView>& f)
    {
        f.Field("_movementSpeed", &PersonView::_movementSpeed);
        f.Field("_rotationSpeed", &PersonView::_rotationSpeed);
    }
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    platform::engine::Animator* Animator() const override { return _animator; }
    UnitWalkController* UnitWalk() const override { return _unitWalk.get(); }
    platform::engine::GameObject* SceneObject() const override { return gameObject(); }
    kernel::IFsm* Fsm() const override;
    void Initialize(int personId) override;
    void Dispose() override;
    // Final: its controller steps TickHost() in its place.
    void Tick(float deltaTime) final;
    kernel::Fsm* TickHost() const final { return _fsm; }
    void SetVisualsFolder(const PrefabFolderData& prefasFolder) override;
    void RandomizeVisual() override;
    // Makes every visual of the folder that the view has not made yet, asleep, and shows none: the
    // view's first life pays for all its looks, and no later pick makes one on the frame its person
    // appears. For a view between lives (its next pick shows one).
    void PrepareVisuals();
    // The same for a view that has not lived yet, asleep in its pool, with `folder`: its visuals are
    // woken as they are made (as those of a view in play are), then put asleep under it, and its walker
    // is made, so that its first life makes neither, whatever it picks. Nothing when the view has lived
    // or has a folder.
    void PrepareVisualsAhead(const PrefabFolderData& folder);

    glm::vec3 Position() const override;
    void SetPosition(const glm::vec3& position) override;
    glm::quat Rotation() const override;
    void SetRotation(const glm::quat& rotation) override;
    float Speed() const override { return _movementSpeed; }
    void SetSpeed(float speed) override { _movementSpeed = speed; }
    float RotationSpeed() const override { return _rotationSpeed; }
    bool IsMoving() const override { return _isMoving; }
    void SetIsMoving(bool moving) override;
    platform::engine::Transform* Transform() const override { return transform(); }
    platform::pathfinding::PathRequester* PathfindingSeeker() const override { return _seeker; }

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) override;
    void OnNavigationError(const std::string& errorMessage) override;

    const PrefabFolderData& prefabsFolder() const { return _prefabsFolder; }
    platform::engine::GameObject* Visual() const;

private:
    platform::engine::GameObject* ShowVisual(const std::string& suffix);
    // A copy of the folder's template of that name under `parent` (a root when none), not yet shown.
    platform::engine::GameObject* MakeVisual(const std::string& name, platform::engine::Transform* parent);
    void StashVisual();
    void DropVisuals();
    // The walker, kept across lives, made once.
    void MakeWalker();
    void AdoptVisual();

    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<UnitWalkSystem> _walkSystem;
    platform::pathfinding::PathRequester* _seeker = nullptr;
    // The concrete host, so that the frame's tick is its inline step rather than a virtual call.
    kernel::Fsm* _fsm = nullptr;
    PrefabFolderData _prefabsFolder;
    bool _hasFolder = false;
    platform::engine::Handle<platform::engine::GameObject> _visual;
    platform::engine::Handle<platform::engine::GameObject> _spareVisuals;
    std::unique_ptr<UnitWalkController> _unitWalk;
    platform::engine::Animator* _animator = nullptr;
    bool _isMoving = false;
};

} // namespace scene
