/*
 * Holds the sprites twice: as an optional list that Load and AddSprite fill, and as a map that
 * GetSprite searches. Setup rebuilds the map from the list, so it has to run after loading or
 * adding before a sprite can be found.
 */
#include "server/assets/Atlas.h"

#include <algorithm>

namespace server::assets {

void Atlas::Setup()
{
    atlasDict.clear();
    if (!spritesData) return;
    for (const auto& data : *spritesData) atlasDict.emplace(data.name, data.sprite);
}

void Atlas::AddSprite(const std::string& name, std::shared_ptr<platform::sdk::Sprite> sprite)
{
    // An atlas that has no list yet ignores additions.
    if (!spritesData) return;
    if (std::any_of(spritesData->begin(), spritesData->end(), [&](const SpriteData& d) { return d.name == name; }))
        return;
    spritesData->push_back(SpriteData{std::move(sprite), name});
}

std::shared_ptr<platform::sdk::Sprite> Atlas::GetSprite(const std::string& name) const
{
    auto it = atlasDict.find(name);
    return it == atlasDict.end() ? nullptr : it->second;
}

std::shared_ptr<Atlas> Atlas::Load(const std::string& contentRoot, const std::string& name)
{
    auto list = platform::sdk::LoadSpriteList(contentRoot, name);
    if (!list) return nullptr;
    auto atlas = std::make_shared<Atlas>();
    // Creates the list even when no sprites were read, so AddSprite works on an empty atlas.
    atlas->spritesData.emplace();
    for (auto& sprite : *list) atlas->spritesData->push_back(SpriteData{sprite, sprite->name});
    return atlas;
}

} // namespace server::assets
