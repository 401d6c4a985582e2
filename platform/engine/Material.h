#pragma once

#include "platform/engine/Asset.h"

namespace platform::engine {

// A drawing material. Nothing is rendered, so a material is only what names it; the components that
// hold one (image effects) keep it for a front end that draws.
class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::string materialName) { name = std::move(materialName); }
};

} // namespace platform::engine
