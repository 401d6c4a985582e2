#pragma once

#include "platform/di/IInjectable.h"
#include "platform/json/FieldList.h"
#include "platform/json/OrderedMap.h"
#include "server/gamedata/ranking/IRankingController.h"
#include "server/gamedata/ranking/RankingModel.h"
#include "server/gamedata/ranking/RankingSettings.h"

#include <functional>
#include <memory>
#include <string>

namespace kernel {
class IJsonSystem;
}
namespace server {
class CallFactory;
}

namespace server::gamedata {

// Keeps each ranking with the real time it was last delivered. Replies reach it through the calls'
// "rankingData" member, whose one key "rankings" is read as a new map and handed to SetRankings.
class RankingController : public IRankingController, public platform::di::IInjectable {
public:
    using RankingMap = platform::json::OrderedMap<std::string, std::shared_ptr<RankingModel>>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<IRankingModel> GetRanking(const std::string& rankingId) const override;
    bool IsRankingExpired(const std::string& rankingId) const override;
    void RefreshRanking(const std::string& rankingId, OnRefreshRanking onSuccess, OnRefreshRanking onError) override;

    const RankingMap& rankings() const { return _ranking; }
    // Each delivered ranking replaces the cached one and is stamped now; the others keep theirs.
    void SetRankings(RankingMap delivered);

    // The real time since start, in seconds (default: the engine clock).
    void SetClock(std::function<double()> realTime) { _realTime = std::move(realTime); }
    void SetSettings(std::shared_ptr<RankingSettings> settings) { _rankingSettings = std::move(settings); }

    static void JsonFields(platform::json::FieldList<RankingController>& f)
    {
        f.Property("rankings", &RankingController::rankings, &RankingController::SetRankings).Replace();
    }

private:
    double Now() const;

    RankingMap _ranking;
    platform::json::OrderedMap<std::string, double> _lastRankingRefresh;
    std::shared_ptr<kernel::IJsonSystem> _jsonSystem;
    std::shared_ptr<RankingSettings> _rankingSettings;
    std::shared_ptr<CallFactory> _callFactory;
    std::function<double()> _realTime;
};

} // namespace server::gamedata
