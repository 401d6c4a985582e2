#pragma once

#include <glm/vec2.hpp>

namespace platform::engine {
class GameObject;
}

namespace meta::tutorials {

// The arrow over an interface element.
class IScreenPointerService {
public:
    virtual ~IScreenPointerService() = default;
    virtual void ShowScreenPointer(platform::engine::GameObject& element, const glm::vec2& offset) = 0;
    virtual void HideScreenPointer() = 0;
};

} // namespace meta::tutorials
