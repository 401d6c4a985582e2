#pragma once

#include <glm/glm.hpp>

#include <string>

namespace kernel {

// Colours by key, with a default for keys it lacks.
class IColorLibrary {
public:
    virtual ~IColorLibrary() = default;
    virtual glm::vec4 GetAssociatedColor(const std::string& key) const = 0;
};

} // namespace kernel
