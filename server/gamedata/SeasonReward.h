/*
 * Declares the reward entity, a view over one shared definition, and the factory that creates it
 * behind ISeasonReward. Before AssociateWith is called, numbers read as zero and texts as empty,
 * except resource names, which read as "none".
 */
#pragma once

#include "platform/di/PlaceholderFactory.h"
#include "server/gamedata/ISeasonReward.h"

namespace server::gamedata {

class SeasonReward : public ISeasonReward {
public:
    std::string Id() const override;
    void SetId(const std::string& id) override;
    std::shared_ptr<SeasonRewardStaticModel> Template() const override { return _template; }
    // Only replaces the pointer. Unlike Season, nothing is cached, so edits to the definition show
    // in the next getter call.
    void AssociateWith(std::shared_ptr<SeasonRewardStaticModel> templateRecord) override
    {
        _template = std::move(templateRecord);
    }
    int32_t Percentage() const override;
    int32_t Position() const override;
    int32_t MinElo() const override;
    int32_t MaxElo() const override;
    std::string Rank() const override;
    std::string GetResourceName(int position) const override;
    int32_t GetResourceAmount(int position) const override;
    std::string GetItemName(int position) const override;
    int32_t GetItemAmount(int position) const override;
    std::string GachaId() const override;

private:
    std::shared_ptr<SeasonRewardStaticModel> _template;
};

// Makes an empty reward; the creator then calls AssociateWith.
class SeasonRewardFactory : public platform::di::PlaceholderFactory<ISeasonReward> {
public:
    SeasonRewardFactory()
    {
        // The cast gives the factory its interface type while the object made is a SeasonReward.
        SetMethod([](platform::di::Container&) { return std::static_pointer_cast<ISeasonReward>(std::make_shared<SeasonReward>()); });
    }
};

} // namespace server::gamedata
