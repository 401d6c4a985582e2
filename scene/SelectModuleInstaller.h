/*
 * Binds the selection interface to its implementation as a single, so users can ask for
 * ISelectService without naming the concrete class.
 */
#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"
#include "scene/selection/SelectService.h"

namespace scene {

// The tap selection module.
class SelectModuleInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<ISelectService>().To<SelectService>().AsSingle();
    }
};

} // namespace scene
