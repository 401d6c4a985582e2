#pragma once

#include "platform/json/FieldList.h"

namespace game {

// The away module's service. This build carries only its settings contract; the measurement of the
// time away comes with the away simulation.
class AwayService {
public:
    // What the module reads of the game's away settings.
    class Settings {
    public:
        virtual ~Settings() = default;
        static void JsonFields(platform::json::FieldList<Settings>&) {}
    };
};

} // namespace game
