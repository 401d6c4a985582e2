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

// This file also sees the game's listener, whose tick does nothing, so GCC would test every listener's tick
// against it before calling it. Any other listener (a test's, a tool's) would then pay that test and two more
// jumps per bonus and frame on top of the call itself, which is most of the cost of a frame here; the game's
// own listener gives back only the skipped empty call.
#if defined(__GNUC__) && !defined(__clang__)
[[gnu::optimize("no-devirtualize-speculatively")]]
#endif
void TimedBonusService::Tick(float deltaTime)
{
    // Counted before the walk: a listener that starts a bonus appends to the list (and to _walk past this
    // count), and the new one first counts down on the next tick.
    const size_t running = _walkCount;
    if (running == 0) return;
    ITimedBonusEventListener* const listener = _listener.get();
    if (running > kWalked || !listener) {
        TickThroughList(deltaTime);
        return;
    }
    for (size_t i = 0; i < running; ++i) {
        TimedBonusController& bonus = *_walk[i];
        bonus.Tick(deltaTime);
        if (bonus.RemainingSeconds <= 0.0f) Finished(bonus);
        else listener->OnTimedBonusTick(bonus);
    }
    if (!_typesToRemove.empty()) RemoveFinished(running);
}

// The same walk over the list itself, for a service without a listener or a list longer than _walk.
[[gnu::noinline]] void TimedBonusService::TickThroughList(float deltaTime)
{
    const size_t running = _controllers.size();
    for (size_t i = 0; i < running; ++i) {
        TimedBonusController& bonus = *_controllers[i];
        bonus.Tick(deltaTime);
        if (bonus.RemainingSeconds <= 0.0f) Finished(bonus);
        else if (ITimedBonusEventListener* const listener = _listener.get()) listener->OnTimedBonusTick(bonus);
    }
    if (!_typesToRemove.empty()) RemoveFinished(running);
}

void TimedBonusService::RefreshWalk()
{
    const size_t count = _controllers.size();
    _walkCount = count;
    // Entries already there stay as they are: a listener adding a bonus mid-walk leaves the walked ones alone.
    if (count > kWalked) return;
    for (size_t i = 0; i < count; ++i) _walk[i] = _controllers[i].get();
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
    RefreshWalk();
    RefreshActive();
}

void TimedBonusService::Dispose()
{
    _controllers.clear();
    _typesToRemove.clear();
    RefreshWalk();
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
    RefreshWalk();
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
