/*
 * Routes each currency notice to the header call for its currency type, passing the new total and
 * ignoring the delta. The header and the main menu are looked up afresh at each notice, so a part
 * of the UI that is absent at that moment is simply skipped.
 */
#include "game/currencies/CurrenciesEventsListener.h"

#include "game/currencies/CurrencyType.h"
#include "platform/di/Container.h"
#include "ui/mainmenu/FireMainMenu.h"
#include "ui/FireUISystem.h"

namespace game::currencies {

platform::di::NeedList CurrenciesEventsListener::Needs() { return {platform::di::Need::Optional<ui::FireUISystem>()}; }

void CurrenciesEventsListener::Inject(platform::di::Container& container)
{
    _uiSystem = container.TryResolve<ui::FireUISystem>();
}

void CurrenciesEventsListener::OnAmountAdded(double, double total, const std::string& currencyType,
                                             const std::string& tag)
{
    if (!_uiSystem) return;
    if (ui::FireHeader* header = _uiSystem->Header()) {
        if (currencyType == CurrencyType::MONEY_TYPE) {
            // Only money looks at the tag; parts and tech are shown the same way whatever caused
            // the addition.
            if (tag == PER_SECOND_TAG) {
                header->ShowMoneyOvertime(total);
            } else {
                header->ShowMoney(total);
            }
        } else if (currencyType == CurrencyType::PARTS_TYPE) {
            header->ShowParts(total);
        } else if (currencyType == CurrencyType::TECH_TYPE) {
            header->ShowTech(total);
        }
    }
    // Stands outside the header check, so the alerts are refreshed even without a header or for a
    // currency type not matched above.
    if (ui::FireMainMenu* main = _uiSystem->MainMenu()) main->RefreshAlerts();
}

void CurrenciesEventsListener::OnAmountSpent(double, double total, const std::string& currencyType, const std::string&)
{
    // One null check covers both a missing UI system and a missing header.
    ui::FireHeader* bar = _uiSystem ? _uiSystem->Header() : nullptr;
    if (!bar) return;
    ui::FireHeader& header = *bar;
    if (currencyType == CurrencyType::MONEY_TYPE) {
        header.ShowMoney(total);
    } else if (currencyType == CurrencyType::PARTS_TYPE) {
        header.ShowParts(total);
    } else if (currencyType == CurrencyType::TECH_TYPE) {
        header.ShowTech(total);
    }
}

} // namespace game::currencies
