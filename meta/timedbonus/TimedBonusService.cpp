#include "meta/timedbonus/TimedBonusService.h"

#include "meta/timedbonus/ITimedBonusEventListener.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace meta {

platform::di::NeedList TimedBonusService::Needs()
{
    return {platform::di::Need::Optional<ITimedBonusEventListener>()};
}

void TimedBonusService::Inject(platform::di::Container& container)
{
    _listener = container.TryResolve<ITimedBonusEventListener>();
    // Both kinds may end on one tick; the list never grows on the playing frame.
    _typesToRemove.reserve(2);
}

void TimedBonusService::Tick(float deltaTime)
{
    // Counted before the walk: a listener that starts a bonus appends to the list, and the new one first
    // counts down on the next tick.
    const size_t running = _controllers.size();
    if (running == 0) return;
    ITimedBonusEventListener* const listener = _listener.get();
    for (size_t i = 0; i < running; ++i) {
        TimedBonusController& bonus = *_controllers[i];
        bonus.Tick(deltaTime);
        if (bonus.RemainingSeconds <= 0.0f) Finished(bonus);
        else if (listener) listener->OnTimedBonusTick(bonus);
    }
    if (!_typesToRemove.empty()) RemoveFinished(running);
}

[[gnu::noinline]] void TimedBonusService::Finished(TimedBonusController& bonus)
{
    _typesToRemove.push_back(bonus.Type);
    RefreshActive();
    if (ITimedBonusEventListener* const listener = _listener.get()) listener->OnTimedBonusFinished(bonus);
}

[[gnu::noinline]] void TimedBonusService::RemoveFinished(size_t running)
{
    // Only the bonuses that ended on this walk go: one a listener started meanwhile, even of an ended kind,
    // stays and runs.
    const auto walked = _controllers.begin() + static_cast<std::ptrdiff_t>(running);
    const auto kept = std::remove_if(_controllers.begin(), walked, [this](const auto& controller) {
        return controller->RemainingSeconds <= 0.0f &&
               std::find(_typesToRemove.begin(), _typesToRemove.end(), controller->Type) != _typesToRemove.end();
    });
    _controllers.erase(kept, walked);
    _typesToRemove.clear();
    RefreshActive();
}

void TimedBonusService::Dispose()
{
    _controllers.clear();
    _typesToRemove.clear();
    RefreshActive();
}

void TimedBonusService::CreateTimedBonus(eTimedBonus type, float duration, const std::map<std::string, std::string>* data)
{
    if (IsTimedBonusActive(type)) {
        platform::engine::Log::Error("The timed bonus you are trying to put exists in the service.");
        return;
    }
    // A NaN never counts down to 0, so it would hold its kind for good.
    if (!std::isfinite(duration)) {
        platform::engine::Log::Error(
            fmt::format("The timed bonus {} was given a duration of {} s; it is not started.", static_cast<int>(type), duration));
        return;
    }
    _controllers.push_back(std::make_unique<TimedBonusController>(
        type, data ? *data : std::map<std::string, std::string>{}, duration));
    RefreshActive();
    if (_listener) _listener->OnTimedBonusCreated(*_controllers.back());
}

void TimedBonusService::CancelTimedBonus(eTimedBonus type)
{
    if (TimedBonusController* controller = GetTimedBonus(type)) controller->Cancel();
}

bool TimedBonusService::IsTimedBonusActive(eTimedBonus type) const { return WorkOutActive(type); }

const bool* TimedBonusService::ActiveFlag(eTimedBonus type) const
{
    const auto kind = static_cast<int>(type);
    return kind >= 0 && kind < kKinds ? &_active[kind] : nullptr;
}

void TimedBonusService::RefreshActive()
{
    for (int kind = 0; kind < kKinds; ++kind) _active[kind] = WorkOutActive(static_cast<eTimedBonus>(kind));
}

bool TimedBonusService::WorkOutActive(eTimedBonus type) const
{
    // A kind noted for removal reads ended to the listeners of its finish, so what they recompute goes back to base.
    if (std::find(_typesToRemove.begin(), _typesToRemove.end(), type) != _typesToRemove.end()) return false;
    return std::any_of(_controllers.begin(), _controllers.end(),
                       [type](const auto& controller) { return controller->Type == type; });
}

TimedBonusController* TimedBonusService::GetTimedBonus(eTimedBonus type)
{
    for (auto& controller : _controllers)
        if (controller->Type == type) return controller.get();
    return nullptr;
}

} // namespace meta
