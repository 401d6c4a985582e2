#pragma once

namespace meta::tutorials {

// The gameplay event ids the tutorial graphs wait on. Placeholders take plain decimal integers and upper-case
// names; the ids are case-sensitive.
struct TutorialFsmEvents {
    static constexpr const char* MENU_OPEN_FORMAT = "UI/OPEN/{0}";
    static constexpr const char* MENU_CLOSED_FORMAT = "UI/CLOSE/{0}";
    static constexpr const char* TAB_SWITCH_FORMAT = "UI/TAB_SWITCH/{0}";
    static constexpr const char* GENERATOR_LEVEL_UP_FORMAT = "GENERATOR/LEVEL_UP/{0}/{1}";
    static constexpr const char* DISTRICT_LEVEL_UP_FORMAT = "DISTRICT/LEVEL_UP/{0}";
    static constexpr const char* SQUARE_LEVEL_UP_FORMAT = "SQUARE/LEVEL_UP/{0}/{1}";
    static constexpr const char* SQUARE_LEVEL_UP_GENERIC = "SQUARE/LEVEL_UP";
    static constexpr const char* WATER_CAPACITY_UPGRADED = "WATER_CAPACITY_UPGRADED";
    static constexpr const char* WATER_GENERATION_UPGRADED = "WATER_GENERATION_UPGRADED";
    static constexpr const char* WATER_TRANSFER_STARTED = "WATER_TRANSFER/STARTED";
    static constexpr const char* WATER_TRANSFER_FINISHED = "WATER_TRANSFER/FINISHED";
    // The spelling is the one the graphs wait for.
    static constexpr const char* FIRE_EXTINGUISED = "FIRE/EXTINGUISED";
    static constexpr const char* FIRE_STATION_TAPPED = "FIRE_STATION_TAPPED";
    static constexpr const char* MONEY_COLLECTED = "MONEY_COLLECTED";
};

} // namespace meta::tutorials
