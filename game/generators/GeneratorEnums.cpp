/*
 * Translates between the names used in data and the enums for generator types, categories and
 * vehicles. Each lookup walks a small constant table from the top and returns the first match, or
 * the Unknown or Undefined value when there is none. Matching is exact, so "truck" is not "Truck".
 */
#include "game/generators/FireExtensions.h"
#include "game/generators/GeneratorCategoryUtility.h"
#include "game/generators/GeneratorTypeUtility.h"

#include <array>
#include <utility>

namespace game::generators {

namespace {

// The stated size has to equal the number of rows. A size too large would add empty rows that
// match an empty text and whose data() is null.
constexpr std::array<std::pair<std::string_view, eGeneratorType>, 10> kTypeNames{{
    {"Unknown", eGeneratorType::Unknown},
    {"Truck", eGeneratorType::Truck},
    {"Helicopter", eGeneratorType::Helicopter},
    {"Seaplane", eGeneratorType::Seaplane},
    {"Research", eGeneratorType::Research},
    {"Upgrade", eGeneratorType::Upgrade},
    {"Station", eGeneratorType::Station},
    {"StationCapacity", eGeneratorType::StationCapacity},
    {"StationGeneration", eGeneratorType::StationGeneration},
    {"Square", eGeneratorType::Square},
}};

constexpr std::array<std::pair<std::string_view, eGeneratorCategory>, 6> kCategoryNames{{
    {"Unknown", eGeneratorCategory::Unknown},
    {"Vehicle", eGeneratorCategory::Vehicle},
    {"Research", eGeneratorCategory::Research},
    {"Upgrade", eGeneratorCategory::Upgrade},
    {"Station", eGeneratorCategory::Station},
    {"Square", eGeneratorCategory::Square},
}};

// Type texts that are not category names but still belong to one.
constexpr std::array<std::pair<std::string_view, eGeneratorCategory>, 5> kCategoryByType{{
    {"Truck", eGeneratorCategory::Vehicle},
    {"Helicopter", eGeneratorCategory::Vehicle},
    {"Seaplane", eGeneratorCategory::Vehicle},
    {"StationCapacity", eGeneratorCategory::Station},
    {"StationGeneration", eGeneratorCategory::Station},
}};

constexpr std::array<std::pair<std::string_view, eVehicleType>, 5> kVehicleNames{{
    {"Undefined", eVehicleType::Undefined},
    {"DecorationCar", eVehicleType::DecorationCar},
    {"Truck", eVehicleType::Truck},
    {"Helicopter", eVehicleType::Helicopter},
    {"Plane", eVehicleType::Plane},
}};

} // namespace

eGeneratorType GeneratorTypeUtility::ToGeneratorType(std::string_view text)
{
    for (const auto& [name, value] : kTypeNames) {
        if (name == text) return value;
    }
    return eGeneratorType::Unknown;
}

const char* GeneratorTypeUtility::ToString(eGeneratorType type)
{
    for (const auto& [name, value] : kTypeNames) {
        // data() can serve as a C string only because the names are whole string literals, which
        // end in a null character and live as long as the program.
        if (value == type) return name.data();
    }
    return "Unknown";
}

eGeneratorCategory GeneratorCategoryUtility::ToGeneratorCategory(std::string_view text)
{
    for (const auto& [name, value] : kCategoryNames) {
        if (name == text) return value;
    }
    // The category names are tried first. "StationCapacity" is missing there and is found here as
    // Station, while "Station" is already settled by the first table.
    for (const auto& [name, value] : kCategoryByType) {
        if (name == text) return value;
    }
    return eGeneratorCategory::Unknown;
}

const char* GeneratorCategoryUtility::ToString(eGeneratorCategory category)
{
    for (const auto& [name, value] : kCategoryNames) {
        if (value == category) return name.data();
    }
    // Reached by values outside the table, which the cast from a plain number can produce.
    return "Unknown";
}

} // namespace game::generators

namespace game {

// Lives in namespace game but reads a table from the unnamed namespace above, so it has to stay in
// the same source file as that table.
generators::eVehicleType FireExtensions::ToVehicleType(std::string_view text)
{
    for (const auto& [name, value] : generators::kVehicleNames) {
        if (name == text) return value;
    }
    return generators::eVehicleType::Undefined;
}

} // namespace game
