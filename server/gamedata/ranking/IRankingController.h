/*
 * The interface through which callers read cached rankings, ask whether one is out of date and
 * request new data.
 */
#pragma once

#include "server/gamedata/ranking/IRankingModel.h"

#include <functional>
#include <memory>
#include <string>

namespace server::gamedata {

using OnRefreshRanking = std::function<void()>;

// The ranking cache. Operations in slot order.
class IRankingController {
public:
    virtual ~IRankingController() = default;
    // Null when no ranking is cached under the id.
    virtual std::shared_ptr<IRankingModel> GetRanking(const std::string& rankingId) const = 0;
    virtual bool IsRankingExpired(const std::string& rankingId) const = 0;
    // Either callback may be empty; RankingController tests them before calling.
    virtual void RefreshRanking(const std::string& rankingId, OnRefreshRanking onSuccess, OnRefreshRanking onError) = 0;
};

} // namespace server::gamedata
