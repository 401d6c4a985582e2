/*
 * Turns achievement calls made with the game's ids into asynchronous game-service requests, and
 * answers queries from the last list the service delivered. A write passes the sign-in and id
 * guard, is sent, and on success notifies the bus and reloads the list. Queries never wait for the
 * service, so they can lag behind a report until its reload arrives. Each callback holds a weak
 * reference to _alive and tests it before touching the captured this.
 */
#include "coresystems/achievements/AchievementSystems.h"

#include "coresystems/achievements/AchievementEvents.h"
#include "kernel/messaging/IMessageBus.h"

namespace coresystems {

// The service gets a fallback here because the methods dereference it without a check, while the
// container and the bus may stay null and are tested where they are used.
AchievementSystemBase::AchievementSystemBase(std::shared_ptr<IAchievementsContainer> container,
                                             std::shared_ptr<kernel::IMessageBus> bus,
                                             std::shared_ptr<platform::sdk::AndroidGameService> service)
    : _container(std::move(container)),
      _bus(std::move(bus)),
      _service(service ? std::move(service) : platform::sdk::AndroidGameService::Shared())
{
}

std::string AchievementSystemBase::GuardedNativeId(const std::string& id)
{
    if (!_service->IsAuthenticated() || id.empty() || !_container) return {};
    return _container->GetAchivementNativeId(id);
}

void AchievementSystemBase::Refresh(std::function<void()> then)
{
    // When signed out nothing is requested, the old list stays and `then` is dropped without being
    // called.
    if (!_service->IsAuthenticated()) return;
    std::weak_ptr<bool> alive = _alive;
    _service->LoadAchievements([this, alive, then = std::move(then)](std::optional<std::vector<PlatformAchievement>> list) {
        // A failed load keeps the previous list and skips `then`, so follow-up work only runs on
        // fresh data.
        if (alive.expired() || !list) return;
        _achievements = std::move(list);
        if (then) then();
    });
}

std::optional<PlatformAchievement> AchievementSystemBase::FindAchievement(const std::string& id)
{
    const std::string nativeId = GuardedNativeId(id);
    // The guard also applies to reads: after a sign-out this finds nothing even if a list is still
    // held.
    if (nativeId.empty() || !_achievements) return std::nullopt;
    for (const auto& a : *_achievements)
        if (a.id == nativeId) return a;
    return std::nullopt;
}

bool AchievementSystemBase::IsUnlocked(const std::string& id)
{
    auto found = FindAchievement(id);
    return found && found->completed;
}

double AchievementSystemBase::GetProgress(const std::string& id)
{
    auto found = FindAchievement(id);
    // Zero can mean no progress, but also an unknown id, a signed-out user or a list not loaded
    // yet.
    return found ? found->percentCompleted : 0.0;
}

bool AchievementSystemBase::Unlock(const std::string& id)
{
    const std::string nativeId = GuardedNativeId(id);
    if (nativeId.empty()) return false;
    std::weak_ptr<bool> alive = _alive;
    _service->ReportProgress(nativeId, 100.0, [this, alive, id, nativeId](bool success) {
        if (alive.expired() || !success) return;
        if (_bus) _bus->Notify(AchievementUnlockedEvent(id, nativeId));
        Refresh();
    });
    // The outcome comes later through the callback; a failed report sends no event and starts no
    // reload.
    return true;
}

void AchievementSystemBase::OnProgressReported(const std::string& id, const std::string& nativeId, int delta)
{
    // The event goes out before the reload is requested, so a listener that calls GetProgress at
    // once may still read the old figure.
    if (_bus) _bus->Notify(AchievementProgressUpdatedEvent(id, nativeId, delta));
    Refresh([this, id] {
        // GetProgress reads the list that was just replaced. Unlock reloads without a follow-up,
        // so this does not repeat itself.
        if (GetProgress(id) >= 100.0) Unlock(id);
    });
}

bool AndroidAchievementSystem::AddProgress(const std::string& id, int progressDelta)
{
    const std::string nativeId = GuardedNativeId(id);
    if (nativeId.empty()) return false;
    std::weak_ptr<bool> alive = _alive;
    _service->IncrementSteps(nativeId, progressDelta, [this, alive, id, nativeId, progressDelta](bool success) {
        if (!alive.expired() && success) OnProgressReported(id, nativeId, progressDelta);
    });
    return true;
}

bool iOSAchievementSystem::AddProgress(const std::string& id, int progressDelta)
{
    const std::string nativeId = GuardedNativeId(id);
    if (nativeId.empty()) return false;
    std::weak_ptr<bool> alive = _alive;
    _service->ReportProgress(nativeId, static_cast<double>(progressDelta), [this, alive, id, nativeId, progressDelta](bool success) {
        if (!alive.expired() && success) OnProgressReported(id, nativeId, progressDelta);
    });
    return true;
}

} // namespace coresystems
