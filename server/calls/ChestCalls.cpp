#include "server/calls/ChestCalls.h"

#include "coresystems/gacha/EventGachaCallSuccessful.h"
#include "kernel/messaging/IMessageBus.h"

#include <type_traits>

namespace server {

namespace {

template <class Event>
void Publish(kernel::IMessageBusGlobalSubscriber& bus, const PrizeList& prizes)
{
    // The prize event becomes publishable once it is marked as a bus event.
    if constexpr (std::is_base_of_v<kernel::IMessageBusEvent, Event>) {
        Event event(prizes ? *prizes : std::vector<coresystems::GachaPrizesModel>{});
        bus.Notify(event);
    }
}

} // namespace

void PublishGachaPrizes(CallBase& call, const PrizeList& prizes)
{
    if (call._messageBus) Publish<coresystems::EventGachaCallSuccessful>(*call._messageBus, prizes);
}

} // namespace server
