/*
 * Plain record of game-wide settings for ads, version, message history, clans and gifts. Scalars
 * start at false or zero and texts and lists empty, and the field list maps each member to a JSON
 * key of the same name.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace server::gamedata {

// The one configuration record of the game data (stored under the id "config").
struct ConfigurationStaticModel {
    bool evolution_reset = false;
    bool video_ads_enabled = false;
    int32_t max_daily_video_ads = 0;
    std::vector<std::string> video_ad_providers_order;
    // Being a float, it cannot tell 1.10 from 1.1, and it holds most decimal fractions only
    // approximately, so exact comparison needs care.
    float required_version = 0.0f;
    int32_t max_history_messages = 0;
    std::string clan_creation_resource;
    int32_t clan_creation_resource_amount = 0;
    int32_t clan_creation_min_level = 0;
    int32_t clan_join_min_hours = 0;
    int32_t clan_expel_min_hours = 0;
    int32_t clan_max_members = 0;
    // The two gift lists are independent; code that pairs them by index must check both sizes.
    std::vector<std::string> gift_resources;
    std::vector<std::string> gift_values;

    virtual ~ConfigurationStaticModel() = default;

    static void JsonFields(platform::json::FieldList<ConfigurationStaticModel>& f)
    {
        using C = ConfigurationStaticModel;
        // The string is the JSON key: renaming the member alone leaves the format unchanged, while
        // editing the string changes it.
        f.Field("evolution_reset", &C::evolution_reset);
        f.Field("video_ads_enabled", &C::video_ads_enabled);
        f.Field("max_daily_video_ads", &C::max_daily_video_ads);
        f.Field("video_ad_providers_order", &C::video_ad_providers_order);
        f.Field("required_version", &C::required_version);
        f.Field("max_history_messages", &C::max_history_messages);
        f.Field("clan_creation_resource", &C::clan_creation_resource);
        f.Field("clan_creation_resource_amount", &C::clan_creation_resource_amount);
        f.Field("clan_creation_min_level", &C::clan_creation_min_level);
        f.Field("clan_join_min_hours", &C::clan_join_min_hours);
        f.Field("clan_expel_min_hours", &C::clan_expel_min_hours);
        f.Field("clan_max_members", &C::clan_max_members);
        f.Field("gift_resources", &C::gift_resources);
        f.Field("gift_values", &C::gift_values);
    }
};

} // namespace server::gamedata
