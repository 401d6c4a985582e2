#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace scene {

class UnitController;
class WorkerController;

// The crew members of the units on the scene.
class IWorkersSystem {
public:
    virtual ~IWorkersSystem() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // A new member of the unit's crew, or none when no crew can be made.
    virtual std::shared_ptr<WorkerController> CreateWorker(UnitController&) { return nullptr; }
    virtual void RemoveWorker(const std::shared_ptr<WorkerController>&) {}
    // Delivers an event to a member's machine.
    virtual void SendEventTo(const std::shared_ptr<WorkerController>&, const std::string&) {}
    // Places a new member at the unit's pose.
    virtual void Teleport(const std::shared_ptr<WorkerController>&, const glm::vec3&, const glm::quat&) {}
};

} // namespace scene
