#pragma once

#include "game/away/AwayService.h"
#include "platform/json/FieldList.h"

#include <cstdint>

namespace game {

// The game's away settings. One object answers both the module's contract and the game's own.
class AwaySettings : public AwayService::Settings {
public:
    // A shorter time away is not simulated.
    std::int32_t minimunSecondsToSimulate = 0;
    // The time away counted without managers.
    std::int32_t baseOfflineTimeLimit = 0;

    static void JsonFields(platform::json::FieldList<AwaySettings>& f)
    {
        f.Base<AwayService::Settings>();
        f.Field("minimunSecondsToSimulate", &AwaySettings::minimunSecondsToSimulate);
        f.Field("baseOfflineTimeLimit", &AwaySettings::baseOfflineTimeLimit);
    }
};

} // namespace game
