#pragma once

#include "platform/di/MonoInstaller.h"

namespace kernel {

// Binds the local bus (MessageBus, under itself, IMessageBus and the disposable interface) and the
// global subscriber (MessageBusController over that same local bus), both made when the container builds.
class DIMessageBusInstaller : public platform::di::MonoInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
};

} // namespace kernel
