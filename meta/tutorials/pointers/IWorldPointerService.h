#pragma once

#include <glm/vec3.hpp>

#include <functional>

namespace meta::tutorials {

// The marker over a point of the city. Both calls take a second before they report.
class IWorldPointerService {
public:
    virtual ~IWorldPointerService() = default;
    virtual void ShowWorldPointer(const glm::vec3& worldPoint, std::function<void()> onFinished = nullptr) = 0;
    virtual void HideWorldPointer(std::function<void()> onFinished = nullptr) = 0;
};

} // namespace meta::tutorials
