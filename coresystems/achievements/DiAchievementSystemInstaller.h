#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// Binds the achievement system of this build's platform (Android) and asks the game's subclass for its
// achievements container. The iOS binding is here for an iOS build.
class DiAchievementSystemInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;

protected:
    void InstallAndroidSystem(platform::di::Container& container);
    void InstalliOSystem(platform::di::Container& container);
    virtual void InstallAndroidContainer(platform::di::Container& container) = 0;
    virtual void InstalliOSContainer(platform::di::Container& container) = 0;
};

} // namespace coresystems
