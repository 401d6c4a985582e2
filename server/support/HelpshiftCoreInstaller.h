#pragma once

#include "platform/di/IInstaller.h"

namespace server::support {

// Binds IHelpProviderService to HelpshiftProvider and IHelpSystem to HelpshiftSystem, both single.
class HelpshiftCoreInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override { Install(container); }
    static void Install(platform::di::Container& container);
};

} // namespace server::support
