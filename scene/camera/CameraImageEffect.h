#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/json/FieldList.h"

namespace scene {

// A post-processing pass over its camera's finished image through `EffectMaterial`. With no renderer
// there is no image to copy; the material is held for a front end that draws.
class CameraImageEffect : public platform::engine::Component {
public:
    std::shared_ptr<platform::engine::Material> EffectMaterial;

    static void JsonFields(platform::json::FieldList<CameraImageEffect>& f)
    {
        f.Field("EffectMaterial", &CameraImageEffect::EffectMaterial);
    }
};

} // namespace scene
