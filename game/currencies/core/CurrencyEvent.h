#pragma once

#include "kernel/messaging/IMessageBusEvent.h"

#include <string>
#include <utility>

namespace game::currencies::core {

// A currency change on the message bus. The sender reuses one object per kind, so a subscriber copies
// what it needs during delivery.
class CurrencyEvent : public kernel::IMessageBusEvent {
public:
    virtual ~CurrencyEvent() = default;

    double DeltaAmount() const { return _deltaAmount; }
    double TotalAmount() const { return _totalAmount; }
    const std::string& CurrencyType() const { return _currencyType; }
    const std::string& Tag() const { return _tag; }

    void Set(double deltaAmount, double totalAmount, std::string currencyType, std::string tag)
    {
        _deltaAmount = deltaAmount;
        _totalAmount = totalAmount;
        _currencyType = std::move(currencyType);
        _tag = std::move(tag);
    }

protected:
    CurrencyEvent(double deltaAmount, double totalAmount, std::string currencyType, std::string tag)
        : _deltaAmount(deltaAmount), _totalAmount(totalAmount), _currencyType(std::move(currencyType)),
          _tag(std::move(tag))
    {
    }

private:
    double _deltaAmount;
    double _totalAmount;
    std::string _currencyType;
    std::string _tag;
};

} // namespace game::currencies::core
