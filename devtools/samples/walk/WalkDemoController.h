#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/engine/TemplateRef.h"
#include "platform/json/FieldList.h"
#include "devtools/samples/walk/WalkTestUnitController.h"

namespace scene {
class UnitWalkSystem;
}

namespace devtools::samples {



// Keys spawn (A), despawn (D), pause and resume (Space) and speed (1, 2, 3) test walkers that the
// demo's own walk system moves.
class WalkDemoController : public platform::engine::Component {
public:
    WalkDemoController();
    WalkDemoController(const WalkDemoController& other);
    ~WalkDemoController() override;

    platform::engine::TemplateRef unitPrefab;
    platform::engine::Handle<platform::engine::Transform> unitsContainer;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SpawnCharacter();
    void DespawnCharacter();

    scene::UnitWalkSystem& walkSystem() { return *_walkSystem; }
    const std::vector<platform::engine::Handle<WalkTestUnitController>>& unitsInScene() const { return _unitsInScene; }
    // The latest unit while it exists; null once despawned.
    WalkTestUnitController* latest() const { return _latest.get(); }
    // How many spawns ran (the latest one's spawn number).
    int spawned() const { return _spawned; }

    static void JsonFields(platform::json::FieldList<WalkDemoController>& f)
    {
        f.Field("unitPrefab", &WalkDemoController::unitPrefab);
        f.Field("unitsContainer", &WalkDemoController::unitsContainer);
    }

private:
    std::unique_ptr<scene::UnitWalkSystem> _walkSystem;
    std::vector<platform::engine::Handle<WalkTestUnitController>> _unitsInScene;
    platform::engine::Handle<WalkTestUnitController> _latest;
    int _spawned = 0;
    bool _reported = false;
};

} // namespace devtools::samples
