#pragma once

#include <glm/vec4.hpp>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"
#include "platform/json/GlmFields.h"

namespace platform::engine {

// The per-renderer material state a front end would draw with; nothing is drawn, it is recorded.
struct RendererMaterial {
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};

    static void JsonFields(platform::json::FieldList<RendererMaterial>& f) { f.Field("color", &RendererMaterial::color); }
};

// A mesh with one material of its own.
class MeshRenderer : public Component {
public:
    RendererMaterial& material() { return material_; }
    const RendererMaterial& material() const { return material_; }

    static void JsonFields(platform::json::FieldList<MeshRenderer>& f) { f.Field("material", &MeshRenderer::material_); }

private:
    RendererMaterial material_;
};

} // namespace platform::engine
