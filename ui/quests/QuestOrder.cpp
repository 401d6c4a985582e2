/*
 * Supplies the ordering, reward and progress-text helpers that the quest screens share.
 * SortedQuests asks QuestOrderIndex for each quest's place and sorts by it, and
 * DotSeparatedProgress sends each part of a progress string through ReadHalf. The functions keep
 * no state, and missing data gives a fallback value instead of an error.
 */
#include "ui/quests/QuestOrder.h"

#include "kernel/utils/ExtensionsUtil.h"
#include "meta/quests/QuestController.h"
#include "meta/quests/QuestGroupController.h"
#include "server/gamedata/IGameStaticModel.h"
#include "server/gamedata/QuestGroupStaticModel.h"
#include "server/gamedata/QuestStaticModel.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace ui::quests {

// The index counts within one group, not across groups: with groups {a, b} and {c}, both a and c
// get 0 and b gets 1.
int QuestOrderIndex(server::gamedata::IGameStaticModel* staticModel, const std::string& definitionId)
{
    // With no static model each quest gets the same largest value, so a stable sort leaves the
    // order unchanged.
    if (!staticModel) return std::numeric_limits<int>::max();
    for (const std::string& groupId : staticModel->QuestGroups()) {
        auto group = staticModel->GetQuestGroup(groupId);
        if (!group) continue;
        const auto at = std::find(group->quests.begin(), group->quests.end(), definitionId);
        if (at != group->quests.end()) return static_cast<int>(at - group->quests.begin());
    }
    return std::numeric_limits<int>::max();
}

std::vector<std::shared_ptr<meta::QuestController>> SortedQuests(server::gamedata::IGameStaticModel* staticModel,
                                                                  const meta::QuestGroupController& group)
{
    // Places are looked up once per quest before sorting, since each lookup scans the static
    // groups and would be costly inside the comparison.
    std::vector<std::pair<int, std::shared_ptr<meta::QuestController>>> keyed;
    for (const auto& [id, quest] : group.GetQuests()) {
        if (!quest) continue;
        const auto& model = quest->GetDynamicModel();
        // The static groups list definition ids, so the template id is used; the group's own key
        // stands in when the quest has no dynamic model.
        keyed.emplace_back(QuestOrderIndex(staticModel, model ? model->template_id : id), quest);
    }
    // Compares the place alone; comparing whole pairs would break ties by pointer value.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<meta::QuestController>> out;
    out.reserve(keyed.size());
    for (auto& entry : keyed) out.push_back(std::move(entry.second));
    return out;
}

bool FirstReward(const meta::QuestController& quest, std::string& resource, double& amount)
{
    const auto& definition = quest.GetStaticModel();
    // Both lists need an entry before front() may be called. On false the output arguments stay
    // untouched.
    if (!definition || definition->reward_resource.empty() || definition->reward_amount.empty()) return false;
    resource = definition->reward_resource.front();
    amount = static_cast<double>(definition->reward_amount.front());
    return true;
}

namespace {

// from_chars does not skip leading spaces, hence the trimming before it.
double ReadHalf(std::string_view half)
{
    while (!half.empty() && half.front() == ' ') half.remove_prefix(1);
    while (!half.empty() && half.back() == ' ') half.remove_suffix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(half.data(), half.data() + half.size(), value);
    // The whole text must be consumed: "12k" stops at the k and gives 0, not 12. An empty half
    // fails to parse and gives 0 too.
    if (error != std::errc() || end != half.data() + half.size()) return 0.0;
    return value;
}

} // namespace

std::string DotSeparatedProgress(const std::string& visualProgress)
{
    std::string out;
    std::string_view rest(visualProgress);
    while (true) {
        // Without a slash, substr takes the whole rest and the loop ends after this part. "1500/
        // 20000" yields 1500, then 20000; "5/" yields 5, then 0.
        const size_t slash = rest.find('/');
        out += kernel::ExtensionsUtil::ToDotSeparated(ReadHalf(rest.substr(0, slash)), "N0");
        if (slash == std::string_view::npos) return out;
        out += '/';
        rest.remove_prefix(slash + 1);
    }
}

} // namespace ui::quests
