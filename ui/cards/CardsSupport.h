#pragma once

#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

#include <glm/vec4.hpp>

#include <string>

namespace kernel {
class IColorLibrary;
}
namespace server::assets {
class IAssetProvider;
}

namespace ui::cards_detail {

// The library's colour for the key; white without a library.
glm::vec4 LibraryColor(const kernel::IColorLibrary* library, const std::string& key);
// The text with its one "{0}" argument; the text unchanged when it does not format.
std::string FormatOne(const std::string& format, const std::string& argument);
std::string FormatOne(const std::string& format, int argument);
// The sprite a name stands for, kept when no atlas has it (the asset layer says so).
void SetSprite(const platform::engine::Handle<platform::ui::Image>& image, server::assets::IAssetProvider* provider,
               const std::string& name);
inline void SetMaterial(const platform::engine::Handle<platform::ui::Image>& image, const std::string& material)
{
    if (auto* i = image.get(); i && i->materialName != material) i->materialName = material;
}
inline void SetColor(const platform::engine::Handle<platform::ui::Image>& image, const glm::vec4& color)
{
    if (auto* i = image.get()) i->color = color;
}

} // namespace ui::cards_detail
