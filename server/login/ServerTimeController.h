#pragma once

#include "platform/di/ITickable.h"
#include "platform/di/TypeInfo.h"
#include "server/calls/IHoursDifferenceSource.h"
#include "server/login/IDeviceClock.h"
#include "server/login/SecondElapsedEvent.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace kernel {
class IMessageBusGlobalSubscriber;
}

namespace server {

// The server's "now" in whole Unix seconds, without asking the server again: the reference handed
// over at login plus the time passed on the device's UTC clock since then. Before any reference it
// equals the device's own Unix seconds. Publishes a SecondElapsedEvent about once per second, paced
// on frame time but always carrying the time read from the device clock. Main thread only.
class ServerTimeController : public platform::di::ITickable, public IHoursDifferenceSource {
public:
    using Interfaces = platform::di::TypeList<platform::di::ITickable, IHoursDifferenceSource>;
    using SecondElapsedEvent = server::SecondElapsedEvent;

    // A missing clock means the real device clock; a missing bus means no second events.
    explicit ServerTimeController(std::shared_ptr<kernel::IMessageBusGlobalSubscriber> messageBus,
                                  std::shared_ptr<IDeviceClock> clock = nullptr);

    void Tick(float deltaTime) override;
    std::int32_t Time() { return GetServerTimestamp(); }

    std::int32_t ServerReferenceTime() const { return _serverReferenceTime; }
    // Stores the server's time and, at once, the device's Unix seconds of this moment.
    void SetServerReferenceTime(std::int32_t serverTime);

    std::int32_t GetDelta();
    std::int32_t GetServerTimestamp();
    std::chrono::sys_seconds GetServerTime();
    // The device's offset from UTC in whole hours, truncated toward zero (+5:30 -> 5, -3:30 -> -3).
    std::int32_t GetHoursDifferenceWithServer() override;

    IDeviceClock& Clock() { return *_clock; }

private:
    std::int32_t DeviceUnixSeconds();

    std::shared_ptr<kernel::IMessageBusGlobalSubscriber> _messageBus;
    std::shared_ptr<IDeviceClock> _clock;
    std::int32_t _serverReferenceTime = 0;
    std::int32_t _localTimeWhenReferenceSetted = 0;
    float _timeElapsed = 0.0f;
};

} // namespace server
