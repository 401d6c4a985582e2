/*
 * Couples a set of plain values and their defaults with the table that ties each value to its JSON
 * key. The members are public and unchecked, so whoever reads them has to cope with empty strings.
 */
#pragma once

#include "platform/engine/Asset.h"
#include "platform/json/FieldList.h"

#include <array>
#include <cstdint>
#include <string>

namespace kernel {

// The game's own settings object: names, store addresses and a few switches read across the game.
class GameSettings : public platform::engine::Asset {
public:
    std::string APP_NAME = "Game template";
    // A float holds only the nearest value to 0.1, so comparing it with a double literal for
    // equality fails.
    float APP_VERSION = 0.1f;   // sent as "version" on every server call
    std::string URL_APPSTORE;
    std::string URL_GOOGLE_PLAY;
    std::string GOOGLE_SENDER_ID;
    bool DISABLE_LOGS = false;
    bool TUTORIAL_DISABLED = false;
    bool DISABLE_REBUILD_WAREHOUSES_IN_QUESTS = false;
    std::int32_t CLANS_CACHE_EXPIRATION_TIME = 60;
    // Each channel is one byte, from 0 to 255.
    std::array<std::uint8_t, 4> NOTIFICATION_ICON_BACKGROUND_COLOR{0, 0, 0, 255}; // RGBA, opaque black

    // The quoted keys belong to the data format: renaming one cuts it off from existing data,
    // while the C++ member can be renamed freely. A new member needs its own entry here to take
    // part.
    static void JsonFields(platform::json::FieldList<GameSettings>& f)
    {
        f.Field("APP_NAME", &GameSettings::APP_NAME);
        f.Field("APP_VERSION", &GameSettings::APP_VERSION);
        f.Field("URL_APPSTORE", &GameSettings::URL_APPSTORE);
        f.Field("URL_GOOGLE_PLAY", &GameSettings::URL_GOOGLE_PLAY);
        f.Field("GOOGLE_SENDER_ID", &GameSettings::GOOGLE_SENDER_ID);
        f.Field("DISABLE_LOGS", &GameSettings::DISABLE_LOGS);
        f.Field("TUTORIAL_DISABLED", &GameSettings::TUTORIAL_DISABLED);
        f.Field("DISABLE_REBUILD_WAREHOUSES_IN_QUESTS", &GameSettings::DISABLE_REBUILD_WAREHOUSES_IN_QUESTS);
        f.Field("CLANS_CACHE_EXPIRATION_TIME", &GameSettings::CLANS_CACHE_EXPIRATION_TIME);
        f.Field("NOTIFICATION_ICON_BACKGROUND_COLOR", &GameSettings::NOTIFICATION_ICON_BACKGROUND_COLOR);
    }
};

} // namespace kernel
