#pragma once

#include "meta/IVipService.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// The VIP visitors.
class VipGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        container.Bind<IVipService>().To<NoVipService>().AsSingle();
    }
};

} // namespace meta
