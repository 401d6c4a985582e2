/*
 * Ties together an installer, a start-up component and a demo unit for trying out traffic
 * pathfinding. The component keeps the injected traffic system until its start. The unit plays two
 * roles and passes itself in both: the view bound to its controller, and the listener that path
 * answers come back to.
 */
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/di/IInjectable.h"
#include "platform/di/MonoInstaller.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/json/FieldList.h"
#include "platform/pathfinding/PathRequester.h"
#include "scene/traffic/ITrafficSystem.h"
#include "scene/traffic/ITrafficUnitView.h"
#include "scene/traffic/TrafficAreaController.h"
#include "scene/traffic/TrafficUnitController.h"

namespace devtools::samples {

// The traffic module on its own, then its default game installer.
class TestInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

// Initialises the scene's traffic areas once it is injected.
class TrafficTest : public platform::engine::Component, public platform::di::IInjectable {
public:
    // Filled by injection, which has to come before the start; if it is still null then, nothing
    // is initialised.
    std::shared_ptr<scene::traffic::ITrafficSystem> trafficSystem;
    void Inject(platform::di::Container& container) override;
    void Start() override;
};

// Asks one area's road graph for a path to its target and follows it with a path tween.
class ExampleTrafficUnit : public platform::engine::Component,
                           public scene::traffic::ITrafficUnitView,
                           public scene::traffic::Secondary::ITrafficPathEventsListener {
public:
    ExampleTrafficUnit() = default;
    // Copies the configured fields only. The controller is bound to one unit, so a copy makes its
    // own at start, and its tween count and last path begin empty.
    ExampleTrafficUnit(const ExampleTrafficUnit& other)
        : Component(other), targetPoint(other.targetPoint), speed(other.speed), seeker(other.seeker),
          animator(other.animator), trafficSystem(other.trafficSystem)
    {
    }

    platform::engine::Handle<platform::engine::Transform> targetPoint;
    // Distance covered per second, also passed to the animator. Leg lengths are divided by it, so
    // it must be above zero.
    float speed = 1.0f;
    platform::engine::Handle<platform::pathfinding::PathRequester> seeker;
    platform::engine::Handle<platform::engine::Animator> animator;
    // One area's controller, unlike the member of the same name in TrafficTest, which holds the
    // whole system.
    platform::engine::Handle<scene::traffic::TrafficAreaController> trafficSystem;

    platform::pathfinding::PathRequester* Seeker() override { return seeker.get(); }
    glm::vec3 Position() const override;

    void Start() override;
    void OnDestroy() override;
    void DoPath();
    void OnPathFound(const std::vector<glm::vec3>& path) override;
    // Only logs; a tween already running carries on.
    void OnPathNotFound(const glm::vec3& targetPoint) override;

    // Whether a path tween is running on it.
    bool moving() const { return _moving > 0; }
    // The duration of the last tween started.
    float lastDuration() const { return _lastDuration; }
    // The points of the last tween started, including the unit's own position where that was put
    // in front; empty before the first.
    const std::vector<glm::vec3>& lastPoints() const { return _lastPoints; }

    static void JsonFields(platform::json::FieldList<ExampleTrafficUnit>& f)
    {
        f.Field("targetPoint", &ExampleTrafficUnit::targetPoint);
        f.Field("speed", &ExampleTrafficUnit::speed);
        f.Field("seeker", &ExampleTrafficUnit::seeker);
        f.Field("animator", &ExampleTrafficUnit::animator);
        f.Field("trafficSystem", &ExampleTrafficUnit::trafficSystem);
    }

private:
    std::unique_ptr<scene::traffic::TrafficUnitController> controller;
    int _moving = 0;
    float _lastDuration = 0.0f;
    std::vector<glm::vec3> _lastPoints;
};

} // namespace devtools::samples
