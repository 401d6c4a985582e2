/*
 * Helpers shared by the card widgets that keep the UI usable when a colour library, format string
 * or sprite is missing.
 */
#include "ui/cards/CardsSupport.h"

#include "kernel/utils/IColorLibrary.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <fmt/format.h>

namespace ui::cards_detail {

glm::vec4 LibraryColor(const kernel::IColorLibrary* library, const std::string& key)
{
    return library ? library->GetAssociatedColor(key) : glm::vec4(1.0f);
}

std::string FormatOne(const std::string& format, const std::string& argument)
{
    try {
        // The text is known only at run time, so a bad pattern throws instead of failing to
        // compile. "{0} cards" with "5" gives "5 cards"; an unclosed "{0" comes back as it is.
        return fmt::format(fmt::runtime(format), argument);
    } catch (const fmt::format_error&) {
        return format;
    }
}

std::string FormatOne(const std::string& format, int argument)
{
    try {
        return fmt::format(fmt::runtime(format), argument);
    } catch (const fmt::format_error&) {
        return format;
    }
}

void SetSprite(const platform::engine::Handle<platform::ui::Image>& image, server::assets::IAssetProvider* provider,
               const std::string& name)
{
    auto* i = image.get();
    if (!i) return;
    std::string sprite;
    // Writes only a resolved, different name, so a failed lookup keeps the current sprite.
    if (generators_detail::ResolveSprite(provider, name, sprite) && i->spriteName != sprite) i->spriteName = sprite;
}

} // namespace ui::cards_detail
