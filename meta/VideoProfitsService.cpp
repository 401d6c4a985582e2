#include "meta/VideoProfitsService.h"

#include "platform/engine/Log.h"

#include <cmath>
#include <fmt/format.h>

namespace meta {

void VideoProfitsService::Load(const VideoProfitsSaveModel& model)
{
    float value = model.remainingTime;
    if (!(value >= 0.0f && value <= MAX_REMAINING_TIME)) {
        const float clamped = std::isnan(value) ? 0.0f : (value < 0.0f ? 0.0f : MAX_REMAINING_TIME);
        platform::engine::Log::Error(fmt::format(
            "#Video# The saved video income time {} s is outside 0 to {} s; it is read as {} s.", value,
            MAX_REMAINING_TIME, clamped));
        value = clamped;
    }
    _remainingTime = value;
}

void VideoProfitsService::RunDown(float seconds)
{
    if (!(seconds > 0.0f)) return;
    _remainingTime = _remainingTime > seconds ? _remainingTime - seconds : 0.0f;
}

} // namespace meta
