/*
 * Holds one ranking filled from JSON and serves it to readers through IRankingModel, by index or,
 * on the class itself, by iteration.
 */
#pragma once

#include "platform/json/FieldList.h"
#include "server/gamedata/ranking/IRankingModel.h"

#include <memory>
#include <vector>

namespace server::gamedata {

// A ranking as the server sends it: its rows in order, the own player's position and score.
class RankingModel : public IRankingModel {
public:
    std::vector<std::shared_ptr<RankingItemModel>> ranking;
    int32_t position = 0;
    // Not part of IRankingModel, so it can be read only through this class.
    int32_t score = 0;

    int GetRankingCount() const override { return static_cast<int>(ranking.size()); }
    std::shared_ptr<RankingItemModel> GetRankingItem(int index) const override
    {
        // With 3 rows, indexes 0 to 2 return a row, while -1 and 3 return null.
        if (index < 0 || static_cast<std::size_t>(index) >= ranking.size()) return nullptr;
        return ranking[static_cast<std::size_t>(index)];
    }
    int32_t GetPosition() const override { return position; }
    void SetPosition(int32_t value) override { position = value; }

    // Lets a range-based for loop walk the rows directly.
    auto begin() const { return ranking.begin(); }
    auto end() const { return ranking.end(); }

    static void JsonFields(platform::json::FieldList<RankingModel>& f)
    {
        f.Field("ranking", &RankingModel::ranking);
        f.Field("position", &RankingModel::position);
        f.Field("score", &RankingModel::score);
    }
};

} // namespace server::gamedata
