/*
 * Forwards added and spent amounts from the currency controllers to the message bus. Each handler
 * fills its stored event first and then notifies, so subscribers read the current change; without
 * a bus the change ends here silently.
 */
#include "game/currencies/core/CurrencyEventToMessageBus.h"

#include "kernel/messaging/IMessageBus.h"
#include "platform/di/Container.h"

namespace game::currencies::core {

// These zero amounts and empty names are placeholders: Set overwrites the add and spend events
// before they are sent.
CurrencyEventToMessageBus::CurrencyEventToMessageBus() : _addEvent(0, 0, {}), _spendEvent(0, 0, {}), _errorEvent(0, 0, {})
{
}

platform::di::NeedList CurrencyEventToMessageBus::Needs()
{
    return {platform::di::Need::Optional<kernel::IMessageBus>()};
}

void CurrencyEventToMessageBus::Inject(platform::di::Container& container)
{
    _messageBus = container.TryResolve<kernel::IMessageBus>();
}

void CurrencyEventToMessageBus::OnAmountAdded(double delta, double total, const std::string& currencyType,
                                              const std::string& tag)
{
    _addEvent.Set(delta, total, currencyType, tag);
    if (_messageBus) {
        _messageBus->Notify<CurrencyAddEvent>(_addEvent);
    }
}

void CurrencyEventToMessageBus::OnAmountSpent(double delta, double total, const std::string& currencyType,
                                              const std::string& tag)
{
    _spendEvent.Set(delta, total, currencyType, tag);
    if (_messageBus) {
        _messageBus->Notify<CurrencySpendEvent>(_spendEvent);
    }
}

} // namespace game::currencies::core
