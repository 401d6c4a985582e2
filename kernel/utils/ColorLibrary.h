#pragma once

#include "kernel/utils/IColorLibrary.h"
#include "platform/engine/Asset.h"
#include "platform/json/FieldList.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace kernel {

// A settings object mapping keys to colours (RGBA 0..1; "[r, g, b, a]" in the file).
class ColorLibrary : public platform::engine::Asset, public IColorLibrary {
public:
    struct ColorNode {
        std::string key;
        glm::vec4 color{1.0f};

        static void JsonFields(platform::json::FieldList<ColorNode>& f)
        {
            f.Field("key", &ColorNode::key);
            f.Field("color", &ColorNode::color);
        }
    };

    glm::vec4 defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<ColorNode> colors;

    // The colour of the first node whose key equals the text; defaultColor when none does.
    glm::vec4 GetAssociatedColor(const std::string& key) const override;

    static void JsonFields(platform::json::FieldList<ColorLibrary>& f)
    {
        f.Field("defaultColor", &ColorLibrary::defaultColor);
        f.Field("colors", &ColorLibrary::colors);
    }
};

} // namespace kernel
