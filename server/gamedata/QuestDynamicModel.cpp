/*
 * Attaches callbacks to the record's completion and claim flags, and forwards completion to the
 * message bus as an event.
 */
#include "server/gamedata/QuestDynamicModel.h"

#include "kernel/messaging/IMessageBus.h"
#include "server/gamedata/EventQuestCompleted.h"

namespace server::gamedata {

platform::reactive::Subscription QuestDynamicModel::SubscribeToCompletion(std::function<void(bool)> handler)
{
    return _rxIsCompleted.Subscribe([handler = std::move(handler)](const bool& v) {
        if (handler) handler(v);
    });
}

platform::reactive::Subscription QuestDynamicModel::SubscribeToClaimed(std::function<void(bool)> handler)
{
    return _rxIsClaimed.Subscribe([handler = std::move(handler)](const bool& v) {
        if (handler) handler(v);
    });
}

void QuestDynamicModel::InitSubscriptions(const std::shared_ptr<kernel::IMessageBusGlobalSubscriber>& bus)
{
    // Set before subscribing, because the handler can run inside Subscribe when the flag is
    // already true.
    if (alreadySubscribed) return;
    alreadySubscribed = true;
    // The weak pointer keeps the record from prolonging the bus's life; once the bus is gone,
    // completion is simply not announced.
    std::weak_ptr<kernel::IMessageBusGlobalSubscriber> weakBus = bus;
    _completionEvents = _rxIsCompleted.Subscribe([this, weakBus](const bool& completed) {
        if (!completed) return;
        if (auto live = weakBus.lock()) {
            EventQuestCompleted event(id);
            live->Notify<EventQuestCompleted>(event);
        }
    });
}

} // namespace server::gamedata
