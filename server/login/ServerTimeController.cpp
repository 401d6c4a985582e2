/*
 * Server time is derived from two numbers saved together: the server's seconds and the device's
 * seconds at that moment. Each query reads the device clock again and adds the difference to the
 * first number. Tick uses frame time only to decide when to publish, so uneven frames shift the
 * moment of an event but not the time it carries.
 */
#include "server/login/ServerTimeController.h"

#include "kernel/messaging/IMessageBus.h"
#include "kernel/utils/DateTimeExtensions.h"
#include "server/login/DeviceClock.h"

namespace server {

// The fallback keeps _clock non-null, which the methods that read it rely on.
ServerTimeController::ServerTimeController(std::shared_ptr<kernel::IMessageBusGlobalSubscriber> messageBus,
                                           std::shared_ptr<IDeviceClock> clock)
    : _messageBus(std::move(messageBus)), _clock(clock ? std::move(clock) : std::make_shared<DeviceClock>())
{
}

std::int32_t ServerTimeController::DeviceUnixSeconds()
{
    return kernel::DateTimeExtensions::ToTimestamp(_clock->UtcNow());
}

void ServerTimeController::SetServerReferenceTime(std::int32_t serverTime)
{
    _serverReferenceTime = serverTime;
    _localTimeWhenReferenceSetted = DeviceUnixSeconds();
}

// 32-bit seconds as on the wire; the sums wrap instead of overflowing.
static std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

std::int32_t ServerTimeController::GetDelta()
{
    return Wrap(static_cast<std::int64_t>(DeviceUnixSeconds()) - _localTimeWhenReferenceSetted);
}

std::int32_t ServerTimeController::GetServerTimestamp()
{
    // With reference 1000 stored while the device read 400, a device reading of 460 gives delta 60
    // and timestamp 1060.
    return Wrap(static_cast<std::int64_t>(_serverReferenceTime) + GetDelta());
}

std::chrono::sys_seconds ServerTimeController::GetServerTime()
{
    return std::chrono::sys_seconds(std::chrono::seconds(GetServerTimestamp()));
}

std::int32_t ServerTimeController::GetHoursDifferenceWithServer()
{
    const auto instant = _clock->UtcNow();
    return static_cast<std::int32_t>(_clock->UtcOffsetAt(instant).count() / 3600);
}

void ServerTimeController::Tick(float deltaTime)
{
    // A single 3.0 s frame makes each of the next three calls send one event.
    if (_timeElapsed >= 1.0f) {
        // The sending frame adds no delta: a long frame's backlog goes out one event per frame.
        _timeElapsed -= 1.0f;
        SecondElapsedEvent event(GetServerTimestamp());
        if (_messageBus) _messageBus->Notify<SecondElapsedEvent>(event);
    } else {
        _timeElapsed += deltaTime;
    }
}

} // namespace server
