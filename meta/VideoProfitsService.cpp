/*
 * Keeps the time left on the income bonus and tells the money income when to recompute. Load
 * restores the time, Tick lowers it and a watched video raises it, all within 0 and the limit. The
 * income is refreshed when a video is watched and when Tick brings the time to 0.
 */
#include "meta/VideoProfitsService.h"

#include "game/currencies/IMoneyPerSecondService.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace meta {

platform::di::NeedList VideoProfitsService::Needs()
{
    return {platform::di::Need::Optional<game::currencies::IMoneyPerSecondService>()};
}

void VideoProfitsService::Inject(platform::di::Container& container)
{
    _moneyPerSecond = container.TryResolve<game::currencies::IMoneyPerSecondService>();
}

void VideoProfitsService::Load(const video::Secondary::VideoProfitsSaveModel& profitSaveModel)
{
    float value = profitSaveModel.remainingTime;
    // Written as a negated range check because NaN fails both comparisons and so lands here too.
    if (!(value >= 0.0f && value <= MAX_REMAINING_TIME)) {
        const float clamped = std::isnan(value) ? 0.0f : (value < 0.0f ? 0.0f : MAX_REMAINING_TIME);
        platform::engine::Log::Error(fmt::format(
            "#Video# The saved video income time {} s is outside 0 to {} s; it is read as {} s.", value,
            MAX_REMAINING_TIME, clamped));
        value = clamped;
    }
    // The whole record is copied first, then its time is replaced by the checked value.
    _saveModel = profitSaveModel;
    _saveModel.remainingTime = value;
}

void VideoProfitsService::Tick(float deltaTime)
{
    // A negative or broken delta would wind the timer back up.
    if (!(_saveModel.remainingTime > 0.0f) || !(deltaTime > 0.0f)) return;
    // The clamp turns an overshoot into exactly 0 (0.01 s left minus 0.03 s gives 0), which the
    // equality test below relies on.
    _saveModel.remainingTime = std::clamp(_saveModel.remainingTime - deltaTime, 0.0f, VIDEO_PROFITS_LIMIT_TIME);
    if (_saveModel.remainingTime == 0.0f) RefreshMoneyPerSecond();
}

void VideoProfitsService::OnProfitVideoWatched()
{
    // With 20700 s left, a video gives 22500 s, cut to 21600 s.
    _saveModel.remainingTime =
        std::clamp(_saveModel.remainingTime + VIDEO_PROFITS_TIME_PER_VIDEO, 0.0f, VIDEO_PROFITS_LIMIT_TIME);
    RefreshMoneyPerSecond();
}

void VideoProfitsService::RefreshMoneyPerSecond()
{
    if (auto moneyPerSecond = _moneyPerSecond.lock()) moneyPerSecond->Refresh();
}

} // namespace meta
