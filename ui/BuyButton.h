#pragma once

#include "platform/engine/Event.h"

#include <functional>
#include <memory>

namespace game::currencies {
class ICurrenciesService;
}

namespace ui {

// A priced button. Headless it draws nothing: it keeps its price and currency, and is interactable
// only while the player can afford the price.
class BuyButton {
public:
    enum class eCurrency { MONEY = 0 };

    BuyButton() = default;
    // A copy keeps the price and currency; its click handlers are its own.
    BuyButton(const BuyButton& other)
        : currencies(other.currencies), _price(other._price), _currency(other._currency)
    {
    }
    BuyButton& operator=(const BuyButton& other)
    {
        currencies = other.currencies;
        _price = other._price;
        _currency = other._currency;
        return *this;
    }

    void Initialize() { _initialized = true; }
    void Dispose()
    {
        _initialized = false;
        _interactable = false;
    }
    // Refreshes whether the price is affordable.
    void Tick(float deltaTime);
    void SetCurrencyType(eCurrency currency) { _currency = currency; }
    void SetPrice(double amount) { _price = amount; }

    double Price() const { return _price; }
    eCurrency Currency() const { return _currency; }
    bool IsInteractable() const { return _interactable; }
    bool IsInitialized() const { return _initialized; }
    // A press: the handlers run only while the button is set up.
    void Click();

    std::shared_ptr<game::currencies::ICurrenciesService> currencies;
    platform::engine::Event<> onClick;

private:
    double _price = 0;
    eCurrency _currency = eCurrency::MONEY;
    bool _interactable = false;
    bool _initialized = false;
};

} // namespace ui
