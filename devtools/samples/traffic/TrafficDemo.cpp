/*
 * Runs a traffic scene in which a unit follows a path found on an area's road graph. Injection
 * supplies the traffic system, and the later start initialises it. The unit sends its request
 * through a controller it creates at start, gets the answer in the found or not-found callback,
 * and turns a found path into a timed tween plus an animator speed.
 */
#include "devtools/samples/traffic/TrafficDemo.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"
#include "scene/traffic/TrafficSystem.h"

namespace devtools::samples {

void TestInstaller::InstallBindings(platform::di::Container& container)
{
    scene::traffic::TrafficModuleInstaller module;
    module.InstallBindings(container);
    scene::traffic::DefaultTrafficGameInstaller defaults;
    defaults.InstallBindings(container);
}

void TrafficTest::Inject(platform::di::Container& container)
{
    trafficSystem = container.Resolve<scene::traffic::ITrafficSystem>();
    platform::engine::Log::Info("Injected tests.");
}

// The container injects while the scene loads, before its objects are findable, so the areas are
// looked for once the scene has started.
void TrafficTest::Start()
{
    if (trafficSystem) trafficSystem->Initialize();
}

glm::vec3 ExampleTrafficUnit::Position() const { return transform()->position(); }

void ExampleTrafficUnit::Start()
{
    controller = std::make_unique<scene::traffic::TrafficUnitController>();
    controller->BindView(this);
}

void ExampleTrafficUnit::OnDestroy()
{
    // A request still out would call back into this unit.
    if (auto* s = seeker.get()) s->CancelCurrentPathRequest();
    if (controller) controller->UnbindView();
}

void ExampleTrafficUnit::DoPath()
{
    auto* area = trafficSystem.get();
    auto* target = targetPoint.get();
    // There is no controller before the start, and either handle may be empty; no request goes out
    // then.
    if (!controller || !area || !target) return;
    controller->FindPath(*area, target->position(), this);
}

void ExampleTrafficUnit::OnPathFound(const std::vector<glm::vec3>& path)
{
    if (path.empty()) {
        // A search that succeeds with no point leaves nothing to follow.
        OnPathNotFound(targetPoint.get() ? targetPoint.get()->position() : Position());
        return;
    }
    std::vector<glm::vec3> points = path;
    const glm::vec3 here = Position();
    // The tween has to begin where the unit stands. A path that starts elsewhere gets that
    // position in front, so the extra leg counts towards the duration too.
    if (points.front() != here) points.insert(points.begin(), here);
    float duration = 0.0f;
    // Sums the legs at constant speed: (0,0,0), (3,0,0), (3,0,4) at speed 2 gives 1.5 + 2 = 3.5
    // seconds.
    for (size_t i = 1; i < points.size(); ++i) duration += glm::distance(points[i - 1], points[i]) / speed;
    _lastDuration = duration;
    _lastPoints = points;
    if (auto* a = animator.get()) a->SetFloat("Speed", speed);
    // A count, not a flag, because a second path may start before the first tween completes: 2
    // drops to 1, and the unit still reports moving.
    ++_moving;
    // The tween can outlive the unit, so the callback holds a handle and checks it instead of
    // capturing this.
    const auto self = platform::engine::Handle<ExampleTrafficUnit>::From(this);
    platform::tween::DoPath(*transform(), points, duration, platform::tween::PathMode::Full3D, 0.01f, 10)
        .OnComplete([self] {
            ExampleTrafficUnit* unit = self.get();
            if (!unit) return;
            --unit->_moving;
            if (auto* a = unit->animator.get()) a->SetFloat("Speed", 0.0f);
        });
}

void ExampleTrafficUnit::OnPathNotFound(const glm::vec3& target)
{
    platform::engine::Log::Error(
        fmt::format("Failed to calculate path to ({:.2f}, {:.2f}, {:.2f})", target.x, target.y, target.z));
}

} // namespace devtools::samples
