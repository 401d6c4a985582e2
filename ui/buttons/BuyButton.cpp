/*
 * Decides whether a price button can be pressed by comparing one price with one currency's
 * balance. SetCurrencyType chooses the balance and the icon, SetPrice stores the amount, and Tick
 * repeats the check and touches the button only when the answer has changed. Gems are checked
 * through the premium controller, the other kinds through the currencies service. An open
 * CurrencyScope on the same thread caches those controllers for a batch of buttons. Both services
 * are optional, and a button without the one it needs counts as unaffordable.
 */
#include "ui/buttons/BuyButton.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/ICurrencyController.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/PartsCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/premium/IPremiumCurrencyController.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ui {

using platform::di::Need;

namespace {

// The innermost scope open on this thread. Scopes stack through outer_, so they must close in
// reverse order and on the thread that opened them.
thread_local BuyButton::CurrencyScope* t_scope = nullptr;

// GEMS gives null here: its balance is kept by the premium controller, and HasEnoughMoney deals
// with it before coming this far.
std::shared_ptr<game::currencies::ICurrencyController> CurrencyOf(const game::currencies::ICurrenciesService& service,
                                                               BuyButton::eCurrencyType kind)
{
    switch (kind) {
    case BuyButton::eCurrencyType::MONEY: return service.Money();
    case BuyButton::eCurrencyType::PARTS: return service.Parts();
    case BuyButton::eCurrencyType::TECH: return service.Tech();
    default: return nullptr;
    }
}

} // namespace

// The copy's service pointers stay null, so HasEnoughMoney answers false for it until Inject has
// run.
BuyButton::BuyButton(const BuyButton& other)
    : ButtonRepeatable(other),
      _changeTextColor(other._changeTextColor),
      enabledTextColor(other.enabledTextColor),
      disabledTextColor(other.disabledTextColor),
      _currencyIcon(other._currencyIcon),
      priceLabel(other.priceLabel),
      _moneyIcon(other._moneyIcon),
      _gemsIcon(other._gemsIcon),
      _piecesIcon(other._piecesIcon),
      _techIcon(other._techIcon),
      type(other.type),
      price(other.price)
{
}

platform::di::NeedList BuyButton::Needs()
{
    platform::di::NeedList needs = ButtonRepeatable::Needs();
    needs.push_back(Need::Optional<game::currencies::ICurrenciesService>());
    needs.push_back(Need::Optional<game::premium::IPremiumCurrencyController>());
    return needs;
}

void BuyButton::Inject(platform::di::Container& container)
{
    ButtonRepeatable::Inject(container);
    _currenciesService = container.TryResolve<game::currencies::ICurrenciesService>();
    _premiumCurrencyController = container.TryResolve<game::premium::IPremiumCurrencyController>();
}

// `parsed` is written only on a match, so a caller's default survives an unknown id. "Gems" is
// accepted too.
bool BuyButton::TryParseCurrencyType(const std::string& currencyId, eCurrencyType& parsed)
{
    std::string lower;
    lower.reserve(currencyId.size());
    // std::tolower is undefined for negative values other than EOF, and a signed char holds one
    // for a non-ASCII byte; hence the cast through unsigned char.
    for (char c : currencyId) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "money") parsed = eCurrencyType::MONEY;
    else if (lower == "gems") parsed = eCurrencyType::GEMS;
    else if (lower == "parts") parsed = eCurrencyType::PARTS;
    else if (lower == "tech") parsed = eCurrencyType::TECH;
    else return false;
    return true;
}

void BuyButton::InitializeInternal()
{
    ButtonRepeatable::InitializeInternal();
    // A type loaded into the field has not been through the setter, so the icon is set from it
    // here.
    SetCurrencyType(type);
}

void BuyButton::SetCurrencyType(eCurrencyType currencyType)
{
    // Stored before the icon check, so a button with no icon still checks the right balance.
    // Pressability follows at the next Tick or SetPrice.
    type = currencyType;
    auto* icon = _currencyIcon.get();
    if (!icon) return;
    switch (type) {
    case eCurrencyType::MONEY: icon->spriteName = _moneyIcon; break;
    case eCurrencyType::GEMS: icon->spriteName = _gemsIcon; break;
    case eCurrencyType::PARTS: icon->spriteName = _piecesIcon; break;
    case eCurrencyType::TECH: icon->spriteName = _techIcon; break;
    default: icon->spriteName.clear(); break;
    }
}

void BuyButton::SetPrice(double amount)
{
    price = amount;
    if (auto* label = priceLabel.get()) label->text = meta::Formats::ToNumberFormat(amount);
    Tick(0.0f);
}

bool BuyButton::HasEnoughMoney(double amount) const
{
    if (type == eCurrencyType::GEMS) {
        // NaN must be stopped here: it would pass both range tests below, and converting it to an
        // integer is undefined.
        if (!_premiumCurrencyController || std::isnan(amount)) return false;
        // Gems are whole: the price is cut to its integer part, within the counter's range.
        const double whole = std::trunc(amount);
        // Converting an out-of-range double is undefined too. A price of 3e9 is above 2147483647
        // and is refused, -3e9 is raised to the lowest int32, and 4.9 is checked as 4.
        if (whole > static_cast<double>(std::numeric_limits<std::int32_t>::max())) return false;
        const double floorValue = static_cast<double>(std::numeric_limits<std::int32_t>::min());
        return _premiumCurrencyController->CanAffordPremiumPrice(
            static_cast<std::int32_t>(whole < floorValue ? floorValue : whole));
    }
    if (!_currenciesService) return false;
    // This also keeps a value outside the enum away from Find, which uses the kind as an index
    // into arrays of four.
    if (type != eCurrencyType::MONEY && type != eCurrencyType::PARTS && type != eCurrencyType::TECH) return false;
    if (CurrencyScope* scope = t_scope)
        if (const auto* currency = scope->Find(*_currenciesService, type)) return currency->CanAffordCurrencyPrice(amount);
    // Reached with no scope open, or when the scope has no controller to give. The local pointer
    // keeps the controller alive during the call.
    const std::shared_ptr<game::currencies::ICurrencyController> held = CurrencyOf(*_currenciesService, type);
    return held && held->CanAffordCurrencyPrice(amount);
}

BuyButton::CurrencyScope::CurrencyScope() : outer_(t_scope) { t_scope = this; }

BuyButton::CurrencyScope::~CurrencyScope() { t_scope = outer_; }

const game::currencies::ICurrencyController* BuyButton::CurrencyScope::Find(
    const game::currencies::ICurrenciesService& service, eCurrencyType kind)
{
    // The first service asked binds the scope for its whole life; a button with another service
    // gets null and looks its controller up directly.
    if (!service_) service_ = &service;
    if (service_ != &service) return nullptr;
    const auto at = static_cast<size_t>(kind);
    // A separate flag lets a null controller be remembered as well; held_ alone could not tell it
    // from a slot not asked yet.
    if (!resolved_[at]) {
        held_[at] = CurrencyOf(service, kind);
        resolved_[at] = true;
    }
    return held_[at].get();
}

void BuyButton::Tick(float /*deltaTime*/)
{
    const bool affordable = HasEnoughMoney(price);
    // The text tree is walked only when the state flips, so texts keep their own colours until the
    // first change.
    if (affordable == Interactable()) return;
    SetInteractable(affordable);
    if (_changeTextColor) TintTexts(affordable ? enabledTextColor : disabledTextColor);
}

void BuyButton::TintTexts(const glm::vec4& color)
{
    if (!gameObject()) return;
    gameObject()->VisitTree(false, [&color](const platform::engine::GameObject& object) {
        for (const auto& component : object.Components())
            if (auto* text = dynamic_cast<platform::ui::Text*>(component.get()); text && text->enabled())
                text->color = color;
        return true;
    });
}

} // namespace ui
