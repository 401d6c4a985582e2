#pragma once

#include "platform/sdk/SpriteAssets.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server::assets {

struct SpriteData {
    std::shared_ptr<platform::sdk::Sprite> sprite;
    std::string name;
    friend bool operator==(const SpriteData& a, const SpriteData& b) { return a.name == b.name; }
};

// The legacy atlas of named sprites ("SpriteAtlas" in the resources folder).
class Atlas {
public:
    // Fills the lookup from the list; of two entries named alike the first wins.
    void Setup();
    // Appends unless the name is listed already; a later Setup makes it findable.
    void AddSprite(const std::string& name, std::shared_ptr<platform::sdk::Sprite> sprite);
    std::shared_ptr<platform::sdk::Sprite> GetSprite(const std::string& name) const;

    // From <content>/resources/atlas/<name>.json; none (logged) when missing or malformed.
    static std::shared_ptr<Atlas> Load(const std::string& contentRoot, const std::string& name = "SpriteAtlas");

    std::optional<std::vector<SpriteData>> spritesData;
    std::map<std::string, std::shared_ptr<platform::sdk::Sprite>> atlasDict;
};

} // namespace server::assets
