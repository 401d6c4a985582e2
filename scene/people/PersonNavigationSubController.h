#pragma once

#include <memory>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Routine.h"
#include "scene/vehicles/VehicleTrafficSubController.h"

namespace scene {

class IPersonController;
class ITrafficSettings;

// Moves a person on its district's people roads: the path is walked as the search gives it (only
// the start is added), and a failed search only tells the machine.
class PersonNavigationSubController : public platform::di::IInjectable {
public:
    class Factory : public platform::di::PlaceholderFactory<PersonNavigationSubController, IPersonController*> {};

    static constexpr float kSearchPollSeconds = 0.01f;
    static constexpr float kStartTolerance = 0.01f;

    explicit PersonNavigationSubController(IPersonController* person) : _person(person) {}
    ~PersonNavigationSubController() override = default;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;
    void SetTrafficSettings(std::shared_ptr<ITrafficSettings> settings) { _trafficSettings = std::move(settings); }

    void Initialize() {}
    void Dispose() {}

    IPersonController* person() const { return _person; }

    // Runs on the bound view; a walk under way goes on and the new path queues behind it.
    void MoveTo(const glm::vec3& targetPoint);
    void MoveThrough(std::span<const glm::vec3> path);
    void Stop();
    void Teleport(const glm::vec3& worldPoint, const glm::quat& rotation);
    // A child routine awaited by its caller; `out` lives in the caller.
    platform::engine::Routine FindPath(glm::vec3 startPoint, glm::vec3 endPoint, PathSearch& out);

private:
    platform::engine::Routine MoveToRoutine(glm::vec3 targetPoint);

    IPersonController* const _person;
    std::shared_ptr<ITrafficSettings> _trafficSettings;
};

} // namespace scene
