/*
 * Backs the walking unit with its object's transform, seeker and mesh renderer. Position and
 * rotation go straight to the transform, with no copy kept here.
 */
#include "devtools/samples/walk/WalkTestUnit.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/pathfinding/PathRequester.h"

namespace devtools::samples {

glm::vec3 WalkTestUnit::Position() const { return transform()->position(); }
void WalkTestUnit::SetPosition(const glm::vec3& position) { transform()->SetPosition(position); }
glm::quat WalkTestUnit::Rotation() const { return transform()->rotation(); }
void WalkTestUnit::SetRotation(const glm::quat& rotation) { transform()->SetRotation(rotation); }

// Searches for the component only while the cached handle is empty; if none is found, the next
// call searches again.
platform::pathfinding::PathRequester* WalkTestUnit::PathfindingSeeker() const
{
    if (!_pathfinderSeeker.get())
        _pathfinderSeeker = platform::engine::Handle<platform::pathfinding::PathRequester>::From(
            GetComponent<platform::pathfinding::PathRequester>());
    return _pathfinderSeeker.get();
}

void WalkTestUnit::Initialize()
{
    transform()->SetPosition(glm::vec3(0.0f));
    // Emptied first so the lookup really runs instead of returning an earlier seeker.
    _pathfinderSeeker.Reset();
    (void)PathfindingSeeker();
    auto& random = platform::engine::Random::Shared();
    // Separate statements fix the order of the draws; as arguments of one call they could be
    // evaluated in any order.
    const float r = random.Range(0.0f, 1.0f);
    const float g = random.Range(0.0f, 1.0f);
    const float b = random.Range(0.0f, 1.0f);
    if (auto* renderer = _meshRenderer.get()) renderer->material().color = {r, g, b, 1.0f};
}

} // namespace devtools::samples
