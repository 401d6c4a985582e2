/*
 * Joins two shared records into one entity: the definition in Template and the player's state in
 * Data. Rewards and checks are read by position, and the factory at the end builds the entity from
 * both records. AssociateWith swaps only the player's record, so the definition and the two goal
 * lists stay as they were.
 */
#pragma once

#include "kernel/mvc/IModel.h"
#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/QuestDynamicModel.h"
#include "server/gamedata/QuestEnums.h"
#include "server/gamedata/QuestStaticModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace server::gamedata {

// A quest: its definition paired with the player's record. A missing definition or record reads as
// empty, so the entity stays usable.
class Quest : public kernel::IModel {
public:
    using EContext = server::gamedata::EContext;

    Quest(std::shared_ptr<QuestStaticModel> templateRecord, std::shared_ptr<QuestDynamicModel> data);

    std::string Id() const override;
    void SetId(const std::string& id) override;

    std::string DefinitionKey() const;
    int32_t StartTime() const;
    void SetStartTime(int32_t value);
    bool IsCompleted() const;
    void SetIsCompleted(bool value);
    bool IsClaimed() const;
    void SetIsClaimed(bool value);
    bool IsCheckedInServer() const;
    // This and IsCheckedInClient both derive from IsCheckedInServer, so exactly one of the two is
    // true for a quest.
    bool GetIsServerQuest() const { return IsCheckedInServer(); }
    bool IsCheckedInClient() const { return !IsCheckedInServer(); }
    int RewardsCount() const;
    int ChecksCount() const;
    std::string RewardGachaId() const;
    std::string RewardChestId() const;
    bool HasRewardGacha() const;

    std::string GetResourceRewardId(int position) const;
    int32_t GetResourceRewardAmount(int position) const;
    std::string GetCheckType(int position) const;
    EContext GetContext(int position) const;
    std::string GetParameter(int position) const;
    int32_t GetTargetValue(int position) const;
    int32_t GetInitialValue(int position) const;
    float GetProgress(int position) const;
    std::string GetVisualProgress(int position) const;

    // Pairs the entity with a newer record of the same quest.
    void AssociateWith(std::shared_ptr<QuestDynamicModel> data) { Data = std::move(data); }

    // Shared with whoever else holds the definition, so a write through this pointer shows there
    // too.
    std::shared_ptr<QuestStaticModel> Template;
    // Completion and claim subscriptions live in the record itself, so after AssociateWith they
    // remain on the earlier record and do not follow the entity.
    std::shared_ptr<QuestDynamicModel> Data;
    std::vector<std::string> GoalCheck;
    std::vector<EContext> GoalContext;
};

class QuestFactory
    : public platform::di::PlaceholderFactory<Quest, std::shared_ptr<QuestStaticModel>, std::shared_ptr<QuestDynamicModel>> {
};

} // namespace server::gamedata
