#pragma once

#include "platform/di/MonoInstaller.h"

namespace coresystems {

// Binds the inventory factory (template and inventory record in, inventory entity out).
class DIInventoryServiceInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace coresystems
