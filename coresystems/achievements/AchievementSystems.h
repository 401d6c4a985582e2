#pragma once

#include "coresystems/achievements/IAchievementSystem.h"
#include "coresystems/achievements/IAchievementsContainer.h"
#include "platform/di/IInitializable.h"
#include "platform/di/TypeInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace kernel {
class IMessageBus;
}

namespace coresystems {

// What the two platforms share: the guard, the snapshot of the platform's list and the unlock. The list is
// loaded at Initialize and after each successful report, and answers every query until the next load.
class AchievementSystemBase : public IAchievementSystem, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::TypeList<IAchievementSystem, platform::di::IInitializable>;

    // A null service means the process's shared game-service stand-in.
    AchievementSystemBase(std::shared_ptr<IAchievementsContainer> container, std::shared_ptr<kernel::IMessageBus> bus,
                          std::shared_ptr<platform::sdk::AndroidGameService> service = nullptr);

    void Initialize() override { Refresh(); }

    bool IsUnlocked(const std::string& id) override;
    bool Unlock(const std::string& id) override;
    double GetProgress(const std::string& id) override;
    std::optional<PlatformAchievement> FindAchievement(const std::string& id) override;

    platform::sdk::AndroidGameService& Service() { return *_service; }

protected:
    // The native id when the user is signed in and the game names one; else empty.
    std::string GuardedNativeId(const std::string& id);
    void Refresh(std::function<void()> then = {});
    // Announces the progress and refreshes; an achievement the refresh shows complete is unlocked.
    void OnProgressReported(const std::string& id, const std::string& nativeId, int delta);

    std::shared_ptr<IAchievementsContainer> _container;
    std::shared_ptr<kernel::IMessageBus> _bus;
    std::shared_ptr<platform::sdk::AndroidGameService> _service;
    std::optional<std::vector<PlatformAchievement>> _achievements;
    // Lets platform answers that arrive after the system is gone find nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Adds progress as steps of an incremental achievement.
class AndroidAchievementSystem : public AchievementSystemBase {
public:
    using AchievementSystemBase::AchievementSystemBase;
    bool AddProgress(const std::string& id, int progressDelta) override;
};

// Adds progress as a percentage report: the delta itself is sent as the percent.
class iOSAchievementSystem : public AchievementSystemBase {
public:
    using AchievementSystemBase::AchievementSystemBase;
    bool AddProgress(const std::string& id, int progressDelta) override;
};

} // namespace coresystems
