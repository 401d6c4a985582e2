/*
 * Affordability is sampled in Tick, so a new price or balance reaches IsInteractable() only at the
 * next one.
 */
#include "ui/BuyButton.h"

#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/ICurrenciesService.h"

namespace ui {

void BuyButton::Tick(float)
{
    _interactable = _initialized && currencies && currencies->Money() && currencies->Money()->GetAmount() >= _price;
}

void BuyButton::Click()
{
    if (_initialized) onClick.Invoke();
}

} // namespace ui
