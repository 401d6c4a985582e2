#pragma once

#include <memory>
#include <string>
#include <vector>

namespace meta {
class QuestController;
class QuestGroupController;
}
namespace server::gamedata {
class IGameStaticModel;
}

namespace ui::quests {

// The reward resource ids a quest card and the claim know.
inline constexpr const char* MONEY_RESOURCE_ID = "money";
inline constexpr const char* GEMS_RESOURCE_ID = "gems";
inline constexpr const char* PARTS_RESOURCE_ID = "parts";
inline constexpr const char* TECH_RESOURCE_ID = "tech";

// A quest's place: its definition's position in the first static group that lists it; a quest no group
// lists goes last.
int QuestOrderIndex(server::gamedata::IGameStaticModel* staticModel, const std::string& definitionId);

// The group's quests sorted by their place (ties keep the group's own order).
std::vector<std::shared_ptr<meta::QuestController>> SortedQuests(server::gamedata::IGameStaticModel* staticModel,
                                                                  const meta::QuestGroupController& group);

// The first reward's resource id and amount; false for a quest without a reward entry.
bool FirstReward(const meta::QuestController& quest, std::string& resource, double& amount);

// "a/b" with each half as a whole number with thousands separators; a half that does not read is 0.
std::string DotSeparatedProgress(const std::string& visualProgress);

} // namespace ui::quests
