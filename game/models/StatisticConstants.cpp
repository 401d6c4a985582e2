/*
 * Builds the text keys under which per-district, per-square and per-upgrade counters are kept. A
 * key must come out identical wherever it is used, since a different padding names a different
 * counter. Some keys pad the district number to two digits and others do not.
 */
#include "game/models/StatisticConstants.h"

#include <fmt/format.h>

namespace game {

namespace {
// Shared by the builder and the comparison below, so the two cannot drift apart.
constexpr const char* kDistrictFiresDown = "{}_DISTRICT_{:02}";
}

std::string StatisticConstants::DistrictFiresDown(int32_t districtNumber)
{
    return fmt::format(fmt::runtime(kDistrictFiresDown), GlobalFiresDown, districtNumber);
}

bool StatisticConstants::IsDistrictFiresDown(std::string_view id, int32_t districtNumber)
{
    // Enough for any district number: 27 fixed characters plus at most 11 for a 32-bit integer
    // make 38.
    char key[64];
    const auto written = fmt::format_to_n(key, sizeof key, fmt::runtime(kDistrictFiresDown), GlobalFiresDown, districtNumber);
    // The size is the full length the text needs, even when it was cut to fit, so it is tested
    // before the buffer is read.
    return written.size <= sizeof key && id == std::string_view(key, written.size);
}

// No padding here: district 2 gives DISTRICT_2, not DISTRICT_02.
std::string StatisticConstants::SquareLevel(int32_t districtNumber, int32_t squareNumber)
{
    return fmt::format("DISTRICT_{}_SQUARE_{}_LEVEL", districtNumber, squareNumber);
}

std::string StatisticConstants::SquareUnlockedCount(int32_t districtNumber)
{
    return fmt::format("DISTRICT_{}_SQUARE_COUNT", districtNumber);
}

std::string StatisticConstants::WorkshopUpgradeLvlKey(const std::string& upgradeId)
{
    return fmt::format("WORKSHOP_{}_LVL", upgradeId);
}

std::string StatisticConstants::LaboratoryUpgradeLvlKey(const std::string& researchId)
{
    return fmt::format("LABORATORY_{}_LVL", researchId);
}

// Padded to two digits: district 7 ends in _07.
std::string StatisticConstants::StationTankCapacityKey(int32_t districtNumber)
{
    return fmt::format("STATION_TANK_CAPACITY_AT_DISTRICT_{:02}", districtNumber);
}

std::string StatisticConstants::StationTankGenerationKey(int32_t districtNumber)
{
    return fmt::format("STATION_TANK_GENERATION_AT_DISTRICT_{:02}", districtNumber);
}

} // namespace game
