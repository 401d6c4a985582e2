#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/ButtonRepeatable.h"

#include <memory>
#include <string>

#include <glm/vec4.hpp>

namespace game::currencies {
class ICurrenciesService;
class ICurrencyController;
}
namespace game::premium {
class IPremiumCurrencyController;
}

namespace ui {

// A price button: it shows its price beside the currency's icon and can be pressed (and held, to buy
// again and again) only while the player can pay. Its owner ticks it to follow the balance.
class BuyButton : public ButtonRepeatable {
public:
    enum class eCurrencyType { MONEY = 0, GEMS = 1, PARTS = 2, TECH = 3 };

    BuyButton() = default;
    // A copy keeps the settings and the price; services and listeners belong to the original.
    BuyButton(const BuyButton& other);

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // "Money", "Parts" or "Tech", ignoring case, as the generators name their currency; false otherwise.
    static bool TryParseCurrencyType(const std::string& currencyId, eCurrencyType& type);

    void SetCurrencyType(eCurrencyType currencyType);
    // Shows the price and follows it at once.
    void SetPrice(double amount);
    // Interactable exactly while the price is affordable; the texts take the tint of the new state.
    void Tick(float deltaTime);
    bool HasEnoughMoney(double amount) const;

    // While one is open on a thread, the buttons checked there ask their currencies service for each
    // controller once, not once per button: a screen of cards ticks dozens of buttons a frame, and each
    // look-up hands out a counted reference. The controllers are held until it closes, so a screen
    // opens one around its own tick only (nothing replaces a controller within it).
    class CurrencyScope {
    public:
        CurrencyScope();
        ~CurrencyScope();
        CurrencyScope(const CurrencyScope&) = delete;
        CurrencyScope& operator=(const CurrencyScope&) = delete;

    private:
        friend class BuyButton;
        // The service's controller of that kind; null when the scope serves another service.
        const game::currencies::ICurrencyController* Find(const game::currencies::ICurrenciesService& service,
                                                           eCurrencyType kind);

        CurrencyScope* outer_ = nullptr;
        const game::currencies::ICurrenciesService* service_ = nullptr;
        std::shared_ptr<game::currencies::ICurrencyController> held_[4];
        bool resolved_[4] = {};
    };

    std::shared_ptr<game::currencies::ICurrenciesService> _currenciesService;
    std::shared_ptr<game::premium::IPremiumCurrencyController> _premiumCurrencyController;
    bool _changeTextColor = false;
    glm::vec4 enabledTextColor{1.0f};
    glm::vec4 disabledTextColor{1.0f, 1.0f, 1.0f, 0.5f};
    platform::engine::Handle<platform::ui::Image> _currencyIcon;
    platform::engine::Handle<platform::ui::Text> priceLabel;
    std::string _moneyIcon;
    std::string _gemsIcon;
    std::string _piecesIcon;
    std::string _techIcon;
    eCurrencyType type = eCurrencyType::MONEY;
    double price = 0.0;

    static void JsonFields(platform::json::FieldList<BuyButton>& f)
    {
        f.Base<ButtonRepeatable>();
        f.Field("_changeTextColor", &BuyButton::_changeTextColor);
        f.Field("enabledTextColor", &BuyButton::enabledTextColor);
        f.Field("disabledTextColor", &BuyButton::disabledTextColor);
        f.Field("_currencyIcon", &BuyButton::_currencyIcon);
        f.Field("priceLabel", &BuyButton::priceLabel);
        f.Field("_moneyIcon", &BuyButton::_moneyIcon);
        f.Field("_gemsIcon", &BuyButton::_gemsIcon);
        f.Field("_piecesIcon", &BuyButton::_piecesIcon);
        f.Field("_techIcon", &BuyButton::_techIcon);
        // "type" names the component itself in scene files.
        f.Field("currencyType", &BuyButton::type);
        f.Field("price", &BuyButton::price);
    }

protected:
    void InitializeInternal() override;

private:
    void TintTexts(const glm::vec4& color);
};

} // namespace ui
