/*
 * Names the balance keys as compile-time constants and gathers them in All, so that code can walk
 * the full set. The keys are string views while IGlobalsService takes a std::string, so a caller
 * converts explicitly, as in GetFloat(std::string(BaseIncome)). A key that differs from the
 * table's spelling raises no error, because the service just answers 0; a constant's text and its
 * table entry therefore have to change together.
 */
#pragma once

#include <array>
#include <string_view>

namespace game::GlobalKeys {

// The balance keys the game reads through IGlobalsService; the bundle's "globals" table holds each.
inline constexpr std::string_view BaseIncome = "BASE_INCOME";
inline constexpr std::string_view InitialMoney = "INITIAL_MONEY";
inline constexpr std::string_view InitialFireDeposit = "INITIAL_FIRE_DEPOSIT";
inline constexpr std::string_view FireRewardMultiplier = "FIRE_REWARD_MULTIPLIER";
inline constexpr std::string_view FirstDisasterDelay = "FIRST_DISASTER_DELAY";
inline constexpr std::string_view PartsRewardBase = "PARTS_REWARD_BASE";
inline constexpr std::string_view WaterToFireRatio = "WATER_TO_FIRE_RATIO";
inline constexpr std::string_view FireExtinguishSpeed = "FIRE_EXTINGUISH_SPEED";
inline constexpr std::string_view WaterTransferSpeed = "WATER_TRANSFER_SPEED";
inline constexpr std::string_view VideoForSpeedMultiplier = "VIDEO_FOR_SPEED_MULTIPLIER";
inline constexpr std::string_view TapBaseFill = "TAP_BASE_FILL";
inline constexpr std::string_view SimulationTravelTime = "SIMULATION_TRAVEL_TIME";
inline constexpr std::string_view PrestigeBaseCost = "PRESTIGE_BASE_COST";
inline constexpr std::string_view PrestigeCostGrowth = "PRESTIGE_COST_GROWTH";
inline constexpr std::string_view TechRewardBase = "TECH_REWARD_BASE";
inline constexpr std::string_view FiresForPrestige = "FIRES_FOR_PRESTIGE";
inline constexpr std::string_view FiresForPrestigeGrowth = "FIRES_FOR_PRESTIGE_GROWTH";
inline constexpr std::string_view TechForMultiplier = "TECH_FOR_MULTIPLIER";
inline constexpr std::string_view PrestigeBase = "PRESTIGE_BASE";
inline constexpr std::string_view PrestigeExpo = "PRESTIGE_EXPO";
inline constexpr std::string_view PrestigeMulti = "PRESTIGE_MULTI";
inline constexpr std::string_view MpvMoneyPerTechPoint = "MPV_MONEY_PER_TECH_POINT";
inline constexpr std::string_view MpvMoneyPerDistrict2Unlocked = "MPV_MONEY_PER_DISTRICT2_UNLOCKED";
inline constexpr std::string_view MpvMoneyPerGeneratorLevel = "MPV_MONEY_PER_GENERATOR_LEVEL";
inline constexpr std::string_view MpvMoneyFixed = "MPV_MONEY_FIXED";
inline constexpr std::string_view FireLevelForTutorial = "FIRE_LEVEL_FOR_TUTORIAL";

// Lists the constants above in their declaration order, 26 in all. A new key does not get in here
// by itself: declare it, append it and raise the size. With 27 entries and a size of 26 the
// compiler stops; with a size of 27 and only 26 entries the last element is silently an empty
// view, which is none of the keys above.
inline constexpr std::array<std::string_view, 26> All = {
    BaseIncome,           InitialMoney,        InitialFireDeposit,       FireRewardMultiplier,
    FirstDisasterDelay,   PartsRewardBase,     WaterToFireRatio,         FireExtinguishSpeed,
    WaterTransferSpeed,   VideoForSpeedMultiplier, TapBaseFill,          SimulationTravelTime,
    PrestigeBaseCost,     PrestigeCostGrowth,  TechRewardBase,           FiresForPrestige,
    FiresForPrestigeGrowth, TechForMultiplier, PrestigeBase,             PrestigeExpo,
    PrestigeMulti,        MpvMoneyPerTechPoint, MpvMoneyPerDistrict2Unlocked, MpvMoneyPerGeneratorLevel,
    MpvMoneyFixed,        FireLevelForTutorial,
};

} // namespace game::GlobalKeys
