/*
 * Names the game's tutorials and converts between their enum values and text. The enum, the switch
 * in ToString and the table in FireTutorialNames repeat the same list by hand, so a new tutorial
 * has to be added to all three.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace meta::tutorials {

// The game's tutorials; a tutorial's id is its name.
enum class eFireTutorial {
    // The numbers are written out because the name table repeats them: NEW_DISTRICT is 9 in both
    // places.
    INTRO = 0,
    UPGRADE_SQUARE = 1,
    UPGRADE_VEHICLE = 2,
    SECOND_VEHICLE = 3,
    FIRST_DISASTER = 4,
    TAP_TO_FILL = 5,
    BUILD_SQUARE = 6,
    PRESTIGE = 7,
    SPEND_TECH = 8,
    NEW_DISTRICT = 9,
};

inline std::string ToString(eFireTutorial tutorial)
{
    switch (tutorial) {
    case eFireTutorial::INTRO: return "INTRO";
    case eFireTutorial::UPGRADE_SQUARE: return "UPGRADE_SQUARE";
    case eFireTutorial::UPGRADE_VEHICLE: return "UPGRADE_VEHICLE";
    case eFireTutorial::SECOND_VEHICLE: return "SECOND_VEHICLE";
    case eFireTutorial::FIRST_DISASTER: return "FIRST_DISASTER";
    case eFireTutorial::TAP_TO_FILL: return "TAP_TO_FILL";
    case eFireTutorial::BUILD_SQUARE: return "BUILD_SQUARE";
    case eFireTutorial::PRESTIGE: return "PRESTIGE";
    case eFireTutorial::SPEND_TECH: return "SPEND_TECH";
    case eFireTutorial::NEW_DISTRICT: return "NEW_DISTRICT";
    }
    // Reached only by a value outside the enum, such as a cast from 10, and gives an empty id.
    return {};
}

// Member names and values, for graph parameters that name a tutorial.
inline const std::vector<std::pair<std::string, int>>& FireTutorialNames()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::pair<std::string, int>> names = {
        {"INTRO", 0},     {"UPGRADE_SQUARE", 1}, {"UPGRADE_VEHICLE", 2}, {"SECOND_VEHICLE", 3}, {"FIRST_DISASTER", 4},
        {"TAP_TO_FILL", 5}, {"BUILD_SQUARE", 6}, {"PRESTIGE", 7},        {"SPEND_TECH", 8},     {"NEW_DISTRICT", 9},
    };
    return names;
}

} // namespace meta::tutorials
