#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform::ui {

// A sprite drawn over its rect; a ray-cast target by default.
class Image : public Graphic {
public:
    std::string spriteName;
    std::string materialName;

    static void JsonFields(platform::json::FieldList<Image>& f)
    {
        f.Base<Graphic>();
        f.Field("spriteName", &Image::spriteName);
        f.Field("materialName", &Image::materialName);
    }
};

// A texture drawn over its rect through a UV window (x, y, w, h); a ray-cast target by default.
class RawImage : public Graphic {
public:
    std::string textureName;
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    static void JsonFields(platform::json::FieldList<RawImage>& f)
    {
        f.Base<Graphic>();
        f.Field("textureName", &RawImage::textureName);
        f.Field("uvRect", &RawImage::uvRect);
    }
};

} // namespace platform::ui
