/*
 * Plain record of one listed friend, mapped to JSON under the members' own names.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace server::gamedata {

// One friend as the server lists it.
struct Friend {
    std::string Nick;
    std::string Avatar;
    int32_t Level = 0;
    int32_t LastConnection = 0;
    bool todayGifted = false;

    virtual ~Friend() = default;

    static void JsonFields(platform::json::FieldList<Friend>& f)
    {
        // The keys mix capitalised names with "todayGifted"; tidying their case would change the
        // JSON format.
        f.Field("Nick", &Friend::Nick);
        f.Field("Avatar", &Friend::Avatar);
        f.Field("Level", &Friend::Level);
        f.Field("LastConnection", &Friend::LastConnection);
        f.Field("todayGifted", &Friend::todayGifted);
    }
};

} // namespace server::gamedata
