/*
 * Provides a unit that can be walked without a real vehicle or person view, and a frame step for
 * the walk system. The unit moves its own transform and records each navigation callback. Tests
 * start walks through its controller, run frames, and then read the records.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/traffic/ITrafficUnitView.h"
#include "scene/walk/UnitWalkController.h"
#include "scene/walk/UnitWalkSystem.h"

namespace scenetest {

// A test unit: what the vehicle and person views are to the walker, recording what it hears.
class TestWalker : public platform::engine::Component,
                   public scene::INavigationUnit,
                   public scene::INavigationEventsListener,
                   public scene::traffic::ITrafficUnitView {
public:
    float speed = 2.0f;
    bool moving = false;
    // Holds all three kinds of callback in the order they came, which the separate lists and the
    // counter cannot show.
    std::vector<std::string> events;
    std::vector<glm::vec3> directions;
    int completed = 0;
    std::vector<std::string> errors;
    std::unique_ptr<scene::UnitWalkController> walk;
    // Not owned: the component belongs to the same game object.
    platform::pathfinding::PathRequester* seeker = nullptr;
    // Run inside OnNavigationCompleted / OnNavigationSegmentCompleted.
    std::function<void()> onCompleted;
    std::function<void()> onSegment;

    // The request component is added first because the controller takes it when it is built. The
    // walker is passed twice, once as the unit to move and once as the listener. With no system
    // given, the controller is left for the caller to initialize.
    static TestWalker* Make(const std::string& name, bool curves, scene::UnitWalkSystem* system = nullptr)
    {
        auto* object = platform::engine::GameObject::Create(name);
        auto* seeker = object->AddComponent<platform::pathfinding::PathRequester>();
        auto* w = object->AddComponent<TestWalker>();
        w->seeker = seeker;
        w->walk = std::make_unique<scene::UnitWalkController>(seeker, w, w, curves);
        if (system) w->walk->Initialize(*system);
        return w;
    }

    glm::vec3 Position() const override { return transform()->position(); }
    void SetPosition(const glm::vec3& p) override { transform()->SetPosition(p); }
    glm::quat Rotation() const override { return transform()->rotation(); }
    void SetRotation(const glm::quat& q) override { transform()->SetRotation(q); }
    float Speed() const override { return speed; }
    void SetSpeed(float s) override { speed = s; }
    float RotationSpeed() const override { return 360.0f; }
    bool IsMoving() const override { return moving; }
    void SetIsMoving(bool m) override { moving = m; }
    platform::engine::Transform* Transform() const override { return transform(); }
    platform::pathfinding::PathRequester* PathfindingSeeker() const override { return seeker; }
    platform::pathfinding::PathRequester* Seeker() override { return seeker; }

    void OnNavigationCompleted() override
    {
        // Recorded before the hook runs, so a hook that starts another walk finds this event
        // already in place.
        ++completed;
        events.push_back("completed");
        if (onCompleted) onCompleted();
    }
    void OnNavigationSegmentCompleted(const glm::vec3& d) override
    {
        directions.push_back(d);
        events.push_back("segment");
        if (onSegment) onSegment();
    }
    void OnNavigationError(const std::string& e) override
    {
        errors.push_back(e);
        events.push_back("error");
    }
};

// One frame step of the walk system as the game scene runs it.
inline void WalkFrame(scene::UnitWalkSystem& system, double dt)
{
    // The job of the last frame must end before its events are handled, and the new job starts
    // last. What happens during dt is therefore reported by the next call, and a job is still
    // running on return.
    system.EndJob();
    system.ProcessEvents();
    system.StartJob(dt);
}

} // namespace scenetest
