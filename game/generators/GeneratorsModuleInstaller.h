#pragma once

#include "platform/di/IInstaller.h"

namespace game::generators {

// The idle generator module, then the generators module's listener bridge, persistence, the four factories
// and the one generator system.
class GeneratorsModuleInstaller : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace game::generators
