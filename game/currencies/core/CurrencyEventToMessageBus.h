/*
 * Declares the listener that stands between the currency controllers and the message bus. The bus
 * comes from Inject or SetMessageBus, and the handlers work with or without one.
 */
#pragma once

#include "game/currencies/ICurrencyEventListener.h"
#include "game/currencies/core/CurrencyAddEvent.h"
#include "game/currencies/core/CurrencySpendErrorEvent.h"
#include "game/currencies/core/CurrencySpendEvent.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace kernel {
// The name is enough for the shared pointer below; the .cpp includes the full type to call Notify.
class IMessageBus;
}

namespace game::currencies::core {

// Turns every currency change into a bus event. One event object per kind is made once and reused.
class CurrencyEventToMessageBus : public ICurrencyEventListener, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ICurrencyEventListener>;

    CurrencyEventToMessageBus();

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // A null pointer silences the listener, since both handlers test the bus before notifying.
    void SetMessageBus(std::shared_ptr<kernel::IMessageBus> messageBus) { _messageBus = std::move(messageBus); }

    void OnAmountAdded(double delta, double total, const std::string& currencyType, const std::string& tag) override;
    void OnAmountSpent(double delta, double total, const std::string& currencyType, const std::string& tag) override;

private:
    std::shared_ptr<kernel::IMessageBus> _messageBus;
    // Held by value, so a reference kept by a subscriber shows the next change's values and
    // dangles once the listener is gone.
    CurrencyAddEvent _addEvent;
    CurrencySpendEvent _spendEvent;
    CurrencySpendErrorEvent _errorEvent;
};

} // namespace game::currencies::core
