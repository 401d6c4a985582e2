#pragma once

#include <string>

namespace game::currencies {

// What every user of a soft currency holds. Each change carries an item type, an item id and a tag
// that describe it to the listener, the statistics and analytics.
class ICurrencyController {
public:
    virtual ~ICurrencyController() = default;
    virtual std::string CurrencyType() const = 0;
    virtual void AddAmount(double amount, const std::string& itemType, const std::string& itemId,
                           const std::string& tag) = 0;
    // A price equal to the balance is affordable; a price that is not a number is not.
    virtual bool CanAffordCurrencyPrice(double amount) const = 0;
    virtual double GetAccumulatedAmount() const = 0;
    virtual double GetLifeTimeAmount() const = 0;
    virtual double GetAmount() const = 0;
    virtual double GetAmountPending() const = 0;
    virtual void Load() = 0;
    // Balance, pending and accumulated amounts to 0, silently; the lifetime amount stays.
    virtual void ResetCurrency() = 0;
    virtual void Save() = 0;
    // Heard as an addition of `amount` with item type and id "SET".
    virtual void SetAmount(double amount, const std::string& tag) = 0;
    virtual void SetAmountPending(double amount) = 0;
    // False, and nothing changes, when the balance cannot cover it.
    virtual bool SpendAmount(double amount, const std::string& itemType, const std::string& itemId,
                             const std::string& tag) = 0;
    virtual void SetSendAnalytics(bool hasToSend) = 0;
};

} // namespace game::currencies
