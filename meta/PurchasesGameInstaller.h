#pragma once

#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace meta {

// In-app purchases; no store is reached in this build.
class PurchasesGameInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override
    {
        (void)container;
    }
};

} // namespace meta
