/*
 * Joins a quest's template, which defines goals and rewards, with the dynamic record of its state;
 * either may be null. The constructor copies the goal checks and parses the goal contexts once,
 * while the other getters read the records when called. Setters write into the shared dynamic
 * record.
 */
#include "server/gamedata/Quest.h"

namespace server::gamedata {

namespace {
// Returns a copy of the entry, or the fallback for a position outside the list. With two entries,
// 0 and 1 are read, while -1 and 2 give the fallback.
template <class T>
T At(const std::vector<T>& list, int position, T fallback)
{
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return fallback;
    return list[static_cast<std::size_t>(position)];
}
const QuestStaticModel& EmptyTemplate()
{
    // A function-local static is built once and outlives the call, so the returned reference stays
    // valid.
    static const QuestStaticModel empty;
    return empty;
}
const QuestDynamicModel& EmptyData()
{
    static const QuestDynamicModel empty;
    return empty;
}
} // namespace

Quest::Quest(std::shared_ptr<QuestStaticModel> templateRecord, std::shared_ptr<QuestDynamicModel> data)
    : Template(std::move(templateRecord)), Data(std::move(data))
{
    // Reads the member, not the parameter, which has been moved from and is null by now.
    const QuestStaticModel& t = Template ? *Template : EmptyTemplate();
    // These lists are snapshots: a later change to the template's lists does not reach
    // GetCheckType or GetContext, though ChecksCount would see it.
    GoalCheck = t.goal_check;
    GoalContext.reserve(t.goal_context.size());
    for (const std::string& text : t.goal_context) GoalContext.push_back(ParseContext(text));
}

std::string Quest::Id() const { return Data ? Data->id : std::string(); }
void Quest::SetId(const std::string& id)
{
    if (Data) Data->id = id;
}
// A template id of "daily" gives "daily_DEFINITION"; without a template the key is just
// "_DEFINITION".
std::string Quest::DefinitionKey() const { return (Template ? Template->id : std::string()) + "_DEFINITION"; }
int32_t Quest::StartTime() const { return Data ? Data->start_time : 0; }
void Quest::SetStartTime(int32_t value)
{
    if (Data) Data->start_time = value;
}
// Without a dynamic record the quest reads as not completed, and the setter below has no effect.
bool Quest::IsCompleted() const { return Data && Data->is_completed(); }
void Quest::SetIsCompleted(bool value)
{
    if (Data) Data->set_is_completed(value);
}
bool Quest::IsClaimed() const { return Data && Data->is_claimed(); }
void Quest::SetIsClaimed(bool value)
{
    if (Data) Data->set_is_claimed(value);
}
bool Quest::IsCheckedInServer() const { return Template && Template->resolved_at_server; }
// Counts the reward_resource entries only; if reward_amount is shorter, GetResourceRewardAmount
// answers 0 for the rest.
int Quest::RewardsCount() const { return Template ? static_cast<int>(Template->reward_resource.size()) : 0; }
int Quest::ChecksCount() const { return Template ? static_cast<int>(Template->goal_check.size()) : 0; }
std::string Quest::RewardGachaId() const { return Template ? Template->reward_gacha : std::string(); }
std::string Quest::RewardChestId() const { return Template ? Template->reward_chest : std::string(); }
bool Quest::HasRewardGacha() const
{
    const std::string gacha = RewardGachaId();
    // Both an empty id and the exact text "none" mean no gacha; RewardGachaId returns either
    // unchanged.
    return !gacha.empty() && gacha != "none";
}

std::string Quest::GetResourceRewardId(int position) const
{
    // The explicit type argument lets the literal "none" convert to std::string, where deduction
    // would find two conflicting types.
    return At<std::string>((Template ? *Template : EmptyTemplate()).reward_resource, position, "none");
}
int32_t Quest::GetResourceRewardAmount(int position) const
{
    return At<int32_t>((Template ? *Template : EmptyTemplate()).reward_amount, position, 0);
}
std::string Quest::GetCheckType(int position) const { return At<std::string>(GoalCheck, position, "none"); }
Quest::EContext Quest::GetContext(int position) const { return At<EContext>(GoalContext, position, EContext::NONE); }
std::string Quest::GetParameter(int position) const
{
    return At<std::string>((Template ? *Template : EmptyTemplate()).goal_parameter, position, std::string());
}
int32_t Quest::GetTargetValue(int position) const
{
    return At<int32_t>((Template ? *Template : EmptyTemplate()).goal_value, position, 0);
}
int32_t Quest::GetInitialValue(int position) const
{
    // The start amount comes from the dynamic record and the target from the template. With
    // goal_value {10} and no dynamic record, position 0 gives target 10 and start 0.
    return At<int32_t>((Data ? *Data : EmptyData()).goal_start_amount, position, 0);
}
float Quest::GetProgress(int position) const { return At<float>((Data ? *Data : EmptyData()).progress, position, 0.0f); }
std::string Quest::GetVisualProgress(int position) const
{
    return At<std::string>((Data ? *Data : EmptyData()).visual_progress, position, std::string());
}

} // namespace server::gamedata
