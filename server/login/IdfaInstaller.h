#pragma once

#include "platform/di/MonoInstaller.h"

namespace server {

// Registers the tracking call's creator (made at once) and binds IdfaSystem, single instance.
class IdfaInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
    static void Install(platform::di::Container& container);
};

} // namespace server
