/*
 * Implements the demo's state machine actions. The two animations work on every update and do not
 * finish by themselves, while the others do their work on entry and then call Finish.
 */
#include "devtools/samples/fsmdemo/FsmDemoActions.h"

#include <glm/gtc/quaternion.hpp>

#include "kernel/fsm/Fsm.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace devtools::samples {

namespace {

// Multiplying on the right applies the turn in the cube's own axes. With a speed of 2, 60 updates
// turn it by 120 degrees.
void Turn(platform::engine::GameObject* cube, const glm::vec3& localAxis, float degrees)
{
    if (!cube) return;
    platform::engine::Transform& t = *cube->transform();
    t.SetLocalRotation(t.localRotation() * glm::angleAxis(glm::radians(degrees), localAxis));
}

} // namespace

void AnimateHorizontal::OnUpdate() { Turn(cube.Get().get(), {0, 1, 0}, speed.Get()); }
void AnimateVertical::OnUpdate() { Turn(cube.Get().get(), {1, 0, 0}, speed.Get()); }

void GoToChild::OnEnter()
{
    if (auto* child = childObject.Get().get())
        if (auto* host = child->GetComponent<kernel::Fsm>()) host->Enable();
    // Outside the checks, so a missing child or host does not hold up the state.
    Finish();
}

void Reset::OnEnter()
{
    // The quaternion takes w first.
    if (auto* c = cube.Get().get()) c->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    Finish();
}

void ReturnToParent::OnEnter()
{
    if (auto* object = fsmObject.Get().get())
        if (auto* host = object->GetComponent<kernel::Fsm>()) {
            // Disabled before the parent hears the event, so the parent's reaction finds this host
            // already off.
            host->Disable();
            if (kernel::IFsm* parent = host->Parent()) parent->SendEvent(eventToParent.Get());
        }
    Finish();
}

void SetRandomMaterialColor::OnEnter()
{
    auto& random = platform::engine::Random::Shared();
    const float r = random.Range(0.0f, 1.0f);
    const float g = random.Range(0.0f, 1.0f);
    const float b = random.Range(0.0f, 1.0f);
    if (auto* c = cube.Get().get())
        if (auto* renderer = c->GetComponent<platform::engine::MeshRenderer>()) renderer->material().color = {r, g, b, 1.0f};
    Finish();
}

} // namespace devtools::samples
