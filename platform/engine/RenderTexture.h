#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Asset.h"

namespace platform::engine {

// A picture a camera renders into. Nothing is drawn headless; the texture is its recorded size,
// which is what the cameras that target it read as their pixel size.
class RenderTexture : public Asset {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : _width(width), _height(height) {}

    int width() const { return _width; }
    int height() const { return _height; }
    // Sizes below 1 pixel are raised to 1: a texture always has a pixel.
    void SetWidth(int width) { _width = width < 1 ? 1 : width; }
    void SetHeight(int height) { _height = height < 1 ? 1 : height; }

    // Fills `texture` from {"width": px, "height": px} (both optional, 1 when absent). A size that is
    // not a whole number of at least 1 is an error (logged, false).
    static bool Read(RenderTexture& texture, const nlohmann::json& j, const std::string& file);

private:
    int _width = 1;
    int _height = 1;
};

} // namespace platform::engine
