/*
 * Keeps a test walker wandering between random points. Initialisation prepares the unit, creates
 * the event listener and walk controller, joins the walk system and picks the first target. From
 * then on the listener drives the loop: a completed or failed walk picks a new target, and a
 * finished segment turns the unit towards the next point.
 */
#include "devtools/samples/walk/WalkTestUnitController.h"

#include <glm/gtc/quaternion.hpp>

#include "devtools/samples/walk/WalkTestUnit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenShortcuts.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

namespace devtools::samples {

void WalkTestEventListener::OnNavigationCompleted() { _unitController->GoToRandomPoint(); }

void WalkTestEventListener::OnNavigationSegmentCompleted(const glm::vec3& directionNextPoint)
{
    _unitController->LookAt(directionNextPoint);
}

// A target that can't be reached doesn't end the wandering: the error is logged and another point
// is drawn.
void WalkTestEventListener::OnNavigationError(const std::string& errorMessage)
{
    platform::engine::Log::Error("Navigation error -> " + errorMessage);
    _unitController->GoToRandomPoint();
}

WalkTestUnitController::WalkTestUnitController() = default;

// The listener and walk controller belong to one walker, so they are not copied; the copy builds
// its own in Initialize.
WalkTestUnitController::WalkTestUnitController(const WalkTestUnitController& other)
    : Component(other), faceSegmentSmoothed(other.faceSegmentSmoothed), useCurves(other.useCurves),
      widthMovement(other.widthMovement), heightMovement(other.heightMovement), unit(other.unit)
{
}

WalkTestUnitController::~WalkTestUnitController() { Dispose(); }

void WalkTestUnitController::Initialize(scene::UnitWalkSystem& walkSystem)
{
    WalkTestUnit* u = unit.get();
    if (!u) return;
    u->Initialize();
    // Both objects are made once and kept. The unit is initialised before this because the walk
    // controller takes its seeker, and the listener comes first because the controller takes that
    // too.
    if (!_eventListener) _eventListener = std::make_unique<WalkTestEventListener>(this);
    if (!_walkController)
        _walkController = std::make_unique<scene::UnitWalkController>(u->PathfindingSeeker(), u, _eventListener.get(),
                                                                      useCurves);
    _walkController->Initialize(walkSystem);
    GoToRandomPoint();
}

void WalkTestUnitController::GoToRandomPoint()
{
    WalkTestUnit* u = unit.get();
    if (!u || !_walkController) return;
    // Has to come before the flag is raised, since stopping clears it.
    StopMoving();
    u->SetIsMoving(true);
    auto& random = platform::engine::Random::Shared();
    // The limits are half extents: a width of 10 draws x from -10 to 10, centred on the world
    // origin and not on the unit.
    const float x = random.Range(-widthMovement, widthMovement);
    const float z = random.Range(-heightMovement, heightMovement);
    _target = {x, 0.0f, z};
    ++_targetsDrawn;
    _walkController->MoveWithPathfinding(u->Position(), _target, std::string(), std::string());
}

void WalkTestUnitController::Toggle()
{
    if (!_walkController) return;
    if (_walkController->IsPaused()) _walkController->Resume();
    else _walkController->Pause();
}

void WalkTestUnitController::ApplySpeed(float speed)
{
    if (_walkController) _walkController->ApplyNewSpeed(speed);
}

void WalkTestUnitController::LookAt(const glm::vec3& direction)
{
    WalkTestUnit* u = unit.get();
    if (!u || !u->gameObject()) return;
    platform::engine::Transform& t = *u->transform();
    // A turn still running from the last segment would fight the new one over the same rotation.
    platform::tween::TweenManager::Current().Kill(&t, false);
    // Height is dropped so the unit turns about the vertical axis and doesn't tilt on slopes; a
    // purely vertical direction leaves no heading, and the rotation stays as it is.
    const glm::vec3 flat(direction.x, 0.0f, direction.z);
    if (flat == glm::vec3(0.0f)) return;
    const glm::quat target = platform::engine::MathUtil::LookRotation(flat, glm::vec3(0, 1, 0));
    const float angle = platform::engine::MathUtil::Angle(t.rotation(), target);
    // Measured from the world origin, not from the unit, as the demo always did.
    const glm::vec3 ahead = u->Position() + flat;
    if (glm::dot(ahead, ahead) <= 0.1f) return;
    if (faceSegmentSmoothed) {
        // Dividing by the rotation speed gives every turn the same rate, whatever its size, and
        // linear easing keeps that rate even throughout.
        platform::tween::DoRotate(t, target, angle / u->RotationSpeed()).SetEase(platform::tween::Ease::Linear);
    } else {
        t.SetRotation(target);
    }
}

void WalkTestUnitController::StopMoving()
{
    if (WalkTestUnit* u = unit.get()) u->SetIsMoving(false);
    if (_walkController) _walkController->ForceStopWalk();
}

// Reached from a despawn, OnDestroy and the destructor, so it must stand being repeated: a later
// call finds both pointers null and does nothing.
void WalkTestUnitController::Dispose()
{
    _eventListener.reset();
    if (_walkController) {
        _walkController->Dispose();
        _walkController.reset();
    }
}

void WalkTestUnitController::OnDestroy() { Dispose(); }

} // namespace devtools::samples
