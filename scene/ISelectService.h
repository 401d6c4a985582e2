#pragma once

#include <glm/vec2.hpp>

namespace scene {

// Tap selection of buildings and stations.
class ISelectService {
public:
    virtual ~ISelectService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // Selects what lies under a screen point; a stand-in selects nothing.
    virtual void Select(const glm::vec2& /*screenPoint*/) {}
};

} // namespace scene
