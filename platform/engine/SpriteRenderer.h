#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

namespace platform::engine {

// A sprite drawn in the world, by name; recorded state only.
class SpriteRenderer : public Component {
public:
    std::string sprite;

    static void JsonFields(platform::json::FieldList<SpriteRenderer>& f) { f.Field("sprite", &SpriteRenderer::sprite); }
};

} // namespace platform::engine
