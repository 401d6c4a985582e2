#pragma once

#include "server/gamedata/ranking/RankingItemModel.h"

#include <memory>

namespace server::gamedata {

// One ranking. Operations in slot order.
class IRankingModel {
public:
    virtual ~IRankingModel() = default;
    virtual int GetRankingCount() const = 0;
    // The row at the index, or none outside 0 .. count - 1.
    virtual std::shared_ptr<RankingItemModel> GetRankingItem(int index) const = 0;
    virtual int32_t GetPosition() const = 0;
    virtual void SetPosition(int32_t value) = 0;
};

} // namespace server::gamedata
