#pragma once

#include "kernel/GameSettings.h"
#include "kernel/Kernel.h"
#include "kernel/KernelSettings.h"
#include "kernel/RestartManager.h"
#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace kernel {

// Binds the kernel's objects of the first scene: the container itself as "MainContainer", the kernel
// settings, the kernel (its initialisation starts the boot), the restart manager and the game settings.
class DIKernelInstaller : public platform::di::MonoInstaller {
public:
    static constexpr const char* kMainContainerId = "MainContainer";

    void InstallBindings(platform::di::Container& container) override;

    std::shared_ptr<KernelSettings> settings;
    platform::engine::Handle<RestartManager> restartManager;
    platform::engine::Handle<Kernel> kernel;
    std::shared_ptr<GameSettings> gameSettings;

    static void JsonFields(platform::json::FieldList<DIKernelInstaller>& f)
    {
        f.Field("settings", &DIKernelInstaller::settings);
        f.Field("restartManager", &DIKernelInstaller::restartManager);
        f.Field("kernel", &DIKernelInstaller::kernel);
        f.Field("gameSettings", &DIKernelInstaller::gameSettings);
    }
};

} // namespace kernel
