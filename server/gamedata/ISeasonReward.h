/*
 * Declares the read side of one season reward over the template record that AssociateWith
 * supplies; ISeason holds such rewards by shared pointer.
 */
#pragma once

#include "kernel/mvc/IModel.h"
#include "server/gamedata/SeasonRewardStaticModel.h"

#include <cstdint>
#include <memory>
#include <string>

namespace server::gamedata {

// A season reward entity. Operations in slot order.
class ISeasonReward : public kernel::IModel {
public:
    virtual std::shared_ptr<SeasonRewardStaticModel> Template() const = 0;
    virtual void AssociateWith(std::shared_ptr<SeasonRewardStaticModel> templateRecord) = 0;
    virtual int32_t Percentage() const = 0;
    virtual int32_t Position() const = 0;
    virtual int32_t MinElo() const = 0;
    virtual int32_t MaxElo() const = 0;
    virtual std::string Rank() const = 0;
    // The name and the amount of a resource are read by separate calls, so pass the same position
    // to both to get a matching pair; the item getters work likewise.
    virtual std::string GetResourceName(int position) const = 0;
    virtual int32_t GetResourceAmount(int position) const = 0;
    virtual std::string GetItemName(int position) const = 0;
    virtual int32_t GetItemAmount(int position) const = 0;
    virtual std::string GachaId() const = 0;
};

} // namespace server::gamedata
