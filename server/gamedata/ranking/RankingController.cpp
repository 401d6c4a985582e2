/*
 * Caches rankings by id with the time of their last delivery. RefreshRanking starts a server call,
 * delivered data enters through SetRankings, and GetRanking and IsRankingExpired read the two maps
 * that SetRankings keeps in step.
 */
#include "server/gamedata/ranking/RankingController.h"

#include "kernel/json/IJsonSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "server/calls/CallFactory.h"
#include "server/calls/UserSocialCalls.h"

namespace server::gamedata {

platform::di::NeedList RankingController::Needs()
{
    using platform::di::Need;
    return {Need::Optional<kernel::IJsonSystem>(), Need::Optional<RankingSettings>(), Need::Optional<CallFactory>()};
}

void RankingController::Inject(platform::di::Container& container)
{
    _jsonSystem = container.TryResolve<kernel::IJsonSystem>();
    // Assigned only when found, so settings given earlier through SetSettings survive a container
    // that has none.
    if (auto settings = container.TryResolve<RankingSettings>()) _rankingSettings = settings;
    _callFactory = container.TryResolve<CallFactory>();
}

double RankingController::Now() const
{
    // A clock set through SetClock wins over the engine's; with neither, time stands at 0.
    if (_realTime) return _realTime();
    if (platform::engine::Application::TryCurrent()) return platform::engine::Time::Current().realtimeSinceStartupAsDouble();
    return 0.0;
}

std::shared_ptr<IRankingModel> RankingController::GetRanking(const std::string& rankingId) const
{
    auto it = _ranking.find(rankingId);
    return it == _ranking.end() ? nullptr : it->second;
}

bool RankingController::IsRankingExpired(const std::string& rankingId) const
{
    auto it = _lastRankingRefresh.find(rankingId);
    if (it == _lastRankingRefresh.end()) return true;
    const double duration = _rankingSettings ? _rankingSettings->expirationDuration() : RankingSettings{}.expirationDuration();
    // An age equal to the duration already counts as expired. With a duration of 60 and a delivery
    // at 100, it is fresh at 159 (60 > 59) and expired at 160. An id never delivered is expired
    // too.
    return !(duration > Now() - it->second);
}

void RankingController::SetRankings(RankingMap delivered)
{
    // Read once, so the whole delivery carries the same time stamp.
    const double now = Now();
    for (const auto& [id, ranking] : delivered) {
        _ranking.erase(id);
        _lastRankingRefresh.insert_or_assign(id, now);
    }
    // Every delivered id was removed above, so the merge only adds.
    for (auto& [id, ranking] : delivered) _ranking.insert_or_assign(id, std::move(ranking));
}

void RankingController::RefreshRanking(const std::string& /*rankingId*/, OnRefreshRanking onSuccess, OnRefreshRanking onError)
{
    // A missing factory and a factory that makes no call are treated alike: an error is logged and
    // onError runs before this method returns.
    std::shared_ptr<CallRefreshRanking> call = _callFactory ? _callFactory->Create<CallRefreshRanking>() : nullptr;
    if (!call) {
        platform::engine::Log::Error("RankingController: no CallRefreshRanking can be made, the ranking is not refreshed");
        if (onError) onError();
        return;
    }
    // The lambdas hold copies of the callbacks and not the controller, so they do not depend on
    // its lifetime.
    call->Call([onSuccess](CallBase&) { if (onSuccess) onSuccess(); },
               [onError](CallBase&) { if (onError) onError(); });
}

} // namespace server::gamedata
