#pragma once

#include "platform/di/IInstaller.h"

namespace server {

// Binds ServerTimeController as itself and as each of its interfaces (the container ticks it; calls read
// the hours offset through IHoursDifferenceSource), single instance, built with the bound
// IMessageBusGlobalSubscriber and, when bound, an IDeviceClock (else the real device clock).
class ServerTimeControllerInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
    static void Install(platform::di::Container& container);
};

} // namespace server
