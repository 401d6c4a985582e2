#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The game's statistic keys. A key names a counter together with its kind (the statistics keep
// integer, 64-bit and 32-bit float counters apart); the kind is noted per key.
struct StatisticConstants {
    static constexpr const char* DisastersCount = "DISASTER_COUNT";                 // integer
    static constexpr const char* WorkshopUpgradeLvl = "WORKSHOP_{0}_LVL";           // integer, {0} = upgrade id
    static constexpr const char* LaboratoryUpgradeLvl = "LABORATORY_{0}_LVL";       // integer, {0} = research id
    static constexpr const char* StationTankCapacity = "STATION_TANK_CAPACITY_AT_DISTRICT_{0:00}";     // integer
    static constexpr const char* StationTankGeneration = "STATION_TANK_GENERATION_AT_DISTRICT_{0:00}"; // integer
    static constexpr const char* TapOnMoney = "MONEY_TAPPED";                       // integer
    static constexpr const char* TapOnParts = "PARTS_TAPPED";                       // integer
    static constexpr const char* TapOnFirestation = "FIRESTATION_TAPPED";           // integer
    static constexpr const char* GlobalFiresDown = "FIRES_EXTINGUISED";             // 64-bit float

    // "FIRES_EXTINGUISED_DISTRICT_03" for district 3 (64-bit float).
    static std::string DistrictFiresDown(int32_t districtNumber);
    // The same key compared without building it: asked for every statistic that changes.
    static bool IsDistrictFiresDown(std::string_view id, int32_t districtNumber);
    // "DISTRICT_2_SQUARE_11_LEVEL" (integer: the square's level).
    static std::string SquareLevel(int32_t districtNumber, int32_t squareNumber);
    // "DISTRICT_2_SQUARE_COUNT" (integer: the district's unlocked squares).
    static std::string SquareUnlockedCount(int32_t districtNumber);

    // The four formats above filled in.
    static std::string WorkshopUpgradeLvlKey(const std::string& upgradeId);
    static std::string LaboratoryUpgradeLvlKey(const std::string& researchId);
    static std::string StationTankCapacityKey(int32_t districtNumber);
    static std::string StationTankGenerationKey(int32_t districtNumber);
};

} // namespace game
