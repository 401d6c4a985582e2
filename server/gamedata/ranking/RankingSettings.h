#pragma once

#include "platform/json/FieldList.h"

namespace server::gamedata {

// How long a cached ranking stays fresh, in seconds of real time.
struct RankingSettings {
    float _expirationDuration = 1800.0f;
    float expirationDuration() const { return _expirationDuration; }

    static void JsonFields(platform::json::FieldList<RankingSettings>& f)
    {
        f.Field("_expirationDuration", &RankingSettings::_expirationDuration);
    }
};

} // namespace server::gamedata
