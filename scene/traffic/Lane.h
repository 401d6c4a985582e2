#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "scene/traffic/TrafficNode.h"

namespace scene::traffic {

// The one lane of a connection, from the origin's out node to the target's in node.
class Lane {
public:
    Lane() = default;
    Lane(std::shared_ptr<TrafficNode> originOut, std::shared_ptr<TrafficNode> targetIn);

    std::shared_ptr<TrafficNode> originOutNode;
    std::shared_ptr<TrafficNode> targetInNode;
    glm::vec3 direction{0.0f};
    float length = 0.0f;

    static glm::vec3 CalculateLaneStartPoint(const glm::vec3& centerPoint, float length, float width,
                                             const glm::vec3& direction);
    static glm::vec3 CalculateLaneEndPoint(const glm::vec3& centerPoint, float length, float width,
                                           const glm::vec3& direction);
};

} // namespace scene::traffic
