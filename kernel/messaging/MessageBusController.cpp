/*
 * Puts a private global bus and a shared local bus behind one interface. Subscriptions go to one
 * bus or the other depending on the method called, while a notify goes to both. The two pointers
 * double as the alive state: Dispose empties them, and later calls log an error and do nothing.
 */
#include "kernel/messaging/MessageBusController.h"

#include "platform/engine/Log.h"

namespace kernel {

MessageBusController::MessageBusController(std::shared_ptr<IMessageBus> messageBus)
    : _globalBus(std::make_shared<MessageBus>()), _localBus(std::move(messageBus))
{
}

bool MessageBusController::CheckAlive(const char* operation) const
{
    // A null local bus passed to the constructor fails this test too, so even global subscriptions
    // are then refused.
    if (_globalBus && _localBus) return true;
    platform::engine::Log::Error(std::string("#MessageBus# ") + operation + " on a disposed bus controller");
    return false;
}

void MessageBusController::SubscribeGlobalKey(std::type_index type, const MessageHandler& handler)
{
    if (CheckAlive("SubscribeToGlobalBus")) _globalBus->SubscribeKey(type, handler);
}

void MessageBusController::UnSubscribeGlobalKey(std::type_index type, const MessageHandler& handler)
{
    if (CheckAlive("UnSubscribeFromGlobalBus")) _globalBus->UnSubscribeKey(type, handler);
}

void MessageBusController::SubscribeKey(std::type_index type, const MessageHandler& handler)
{
    if (CheckAlive("Subscribe")) _localBus->SubscribeKey(type, handler);
}

void MessageBusController::UnSubscribeKey(std::type_index type, const MessageHandler& handler)
{
    if (CheckAlive("UnSubscribe")) _localBus->UnSubscribeKey(type, handler);
}

void MessageBusController::NotifyKey(std::type_index type, IMessageBusEvent& data)
{
    if (!CheckAlive("Notify")) return;
    // Hold both buses: a handler may dispose the controller during the delivery.
    auto global = _globalBus;
    auto local = _localBus;
    global->NotifyKey(type, data);
    // If a global handler disposed the controller, this bus is disposed by now, and a MessageBus
    // then logs an error and delivers nothing.
    local->NotifyKey(type, data);
}

void MessageBusController::Dispose()
{
    if (_globalBus) _globalBus->Dispose();
    // This ends the local bus for everyone who shares it, not just for the controller.
    if (_localBus) _localBus->Dispose();
    _globalBus.reset();
    _localBus.reset();
}

} // namespace kernel
