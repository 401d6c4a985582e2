/*
 * Declares a test component that walks one unit between random targets, and the listener through
 * which the walk's events come back to it. The component owns the listener and the walk
 * controller, while the listener holds just a plain pointer back to the component. Its public
 * fields are the settings named in the JSON list; the private members are runtime state and are
 * not in that list.
 */
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/json/FieldList.h"
#include "devtools/samples/walk/WalkTestUnit.h"
#include "scene/walk/INavigationUnit.h"

namespace scene {
class UnitWalkController;
class UnitWalkSystem;
}

namespace devtools::samples {


class WalkTestUnitController;

// Hands the walker's events to the unit's controller.
class WalkTestEventListener : public scene::INavigationEventsListener {
public:
    explicit WalkTestEventListener(WalkTestUnitController* unitController) : _unitController(unitController) {}
    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint) override;
    void OnNavigationError(const std::string& errorMessage) override;

private:
    // Not owned. The component owns this listener, so the pointer holds as long as the listener
    // does not outlive it.
    WalkTestUnitController* _unitController;
};

// Sends its unit from one random point of a rectangle around the origin to the next, for ever.
class WalkTestUnitController : public platform::engine::Component {
public:
    WalkTestUnitController();
    // Written by hand because the unique_ptr members rule out a generated copy.
    WalkTestUnitController(const WalkTestUnitController& other);
    // Needs its body where UnitWalkController is a complete type, since this header just forward
    // declares it and unique_ptr must delete it.
    ~WalkTestUnitController() override;

    bool faceSegmentSmoothed = true;
    bool useCurves = false;
    float widthMovement = 50.0f;
    float heightMovement = 50.0f;
    platform::engine::Handle<WalkTestUnit> unit;

    void Initialize(scene::UnitWalkSystem& walkSystem);
    void GoToRandomPoint();
    void Toggle();
    void ApplySpeed(float speed);
    void LookAt(const glm::vec3& direction);
    void StopMoving();
    void Dispose();

    // Ownership stays here; the result is null while no walk controller is held.
    scene::UnitWalkController* walkController() const { return _walkController.get(); }
    // The last target drawn.
    const glm::vec3& target() const { return _target; }
    int targetsDrawn() const { return _targetsDrawn; }

    void OnDestroy() override;

    static void JsonFields(platform::json::FieldList<WalkTestUnitController>& f)
    {
        f.Field("faceSegmentSmoothed", &WalkTestUnitController::faceSegmentSmoothed);
        f.Field("useCurves", &WalkTestUnitController::useCurves);
        f.Field("widthMovement", &WalkTestUnitController::widthMovement);
        f.Field("heightMovement", &WalkTestUnitController::heightMovement);
        f.Field("unit", &WalkTestUnitController::unit);
    }

private:
    // Declared before _walkController, so it is destroyed after it and the listener still exists
    // while the walk controller goes away.
    std::unique_ptr<WalkTestEventListener> _eventListener;
    std::unique_ptr<scene::UnitWalkController> _walkController;
    glm::vec3 _target{0.0f};
    int _targetsDrawn = 0;
};

} // namespace devtools::samples
