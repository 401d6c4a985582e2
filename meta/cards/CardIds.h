/*
 * Names the cards whose bonuses the economy looks up, once as single constants and once as a list
 * to loop over. The constants are views of string literals, so they stay valid for the whole run
 * and cost no allocation. A string view does not turn into a std::string by itself, so a call such
 * as CardBonus, which takes a std::string, needs an explicit conversion.
 */
#pragma once

#include <array>
#include <string_view>

namespace meta::CardIds {

// The cards whose bonuses act on the economy.
inline constexpr std::string_view MechanicHandymanTruck = "MECHANIC_HANDYMAN_TRUCK";
inline constexpr std::string_view MechanicHandymanHelicopter = "MECHANIC_HANDYMAN_HELICOPTER";
inline constexpr std::string_view MechanicHandymanPlane = "MECHANIC_HANDYMAN_PLANE";
inline constexpr std::string_view MechanicHandymanStation = "MECHANIC_HANDYMAN_STATION";
inline constexpr std::string_view ImprovedToolsTruck = "IMPROVED_TOOLS_TRUCK";
inline constexpr std::string_view ImprovedToolsHelicopter = "IMPROVED_TOOLS_HELICOPTER";
inline constexpr std::string_view ImprovedToolsPlane = "IMPROVED_TOOLS_PLANE";
inline constexpr std::string_view ImprovedToolsSystems = "IMPROVED_TOOLS_SYSTEMS";
inline constexpr std::string_view ConstructionOfficer = "CONSTRUCTION_OFFICER";
inline constexpr std::string_view MoneyPrinter = "MONEY_PRINTER";
inline constexpr std::string_view PartsPrinter = "PARTS_PRINTER";
inline constexpr std::string_view ExemplaryNeighborhood = "EXEMPLARY_NEIGHBORHOOD";
inline constexpr std::string_view TechnologyContract = "TECHNOLOGY_CONTRACT";
inline constexpr std::string_view PrestigiousContract = "PRESTIGIOUS_CONTRACT";
inline constexpr std::string_view RealEstateContract = "REAL_ESTATE_CONTRACT";
inline constexpr std::string_view LucrativeContract = "LUCRATIVE_CONTRACT";
inline constexpr std::string_view NeighborhoodCollab = "NEIGHBORHOOD_COLLAB";
inline constexpr std::string_view MechanicsCommission = "MECHANICS_COMMISSION";
inline constexpr std::string_view SmartNegotiator = "SMART_NEGOTIATOR";
inline constexpr std::string_view VipManagersCommission = "VIP_MANAGERS_COMMISSION";

// Holds the constants above in the order they are declared. A new card needs its constant, an
// entry here and a larger size. With too small a size the code does not compile, but with too
// large a one it does, and the spare places become empty ids: 21 with 20 entries leaves the last
// one empty.
inline constexpr std::array<std::string_view, 20> All = {
    MechanicHandymanTruck, MechanicHandymanHelicopter, MechanicHandymanPlane, MechanicHandymanStation,
    ImprovedToolsTruck,    ImprovedToolsHelicopter,    ImprovedToolsPlane,    ImprovedToolsSystems,
    ConstructionOfficer,   MoneyPrinter,               PartsPrinter,          ExemplaryNeighborhood,
    TechnologyContract,    PrestigiousContract,        RealEstateContract,    LucrativeContract,
    NeighborhoodCollab,    MechanicsCommission,        SmartNegotiator,       VipManagersCommission,
};

} // namespace meta::CardIds
