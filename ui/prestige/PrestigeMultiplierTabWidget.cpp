/*
 * Shows the next prestige's figures and price, and passes clicks on to the listener. Refresh
 * rewrites tabs, price and texts when it is called, while TickInternal settles every frame whether
 * the button can be pressed. The level and its cost come from the prestige service; the
 * multipliers and the reward come from the level-up data service.
 */
#include "ui/prestige/PrestigeMultiplierTabWidget.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/prestige/IPrestigeService.h"
#include "game/prestige/PrestigePorts.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "ui/generators/GeneratorWidgetsSupport.h"
#include "ui/prestige/IPrestigeMenuEventsListener.h"

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using platform::di::Need;

platform::di::NeedList PrestigeMultiplierTabWidget::Needs()
{
    return {Need::Optional<game::IPrestigeService>(), Need::Optional<game::currencies::ICurrenciesService>(),
            Need::Optional<game::IPrestigeLevelUpDataService>()};
}

void PrestigeMultiplierTabWidget::Inject(platform::di::Container& container)
{
    _prestigeService = container.TryResolve<game::IPrestigeService>();
    _currencies = container.TryResolve<game::currencies::ICurrenciesService>();
    _prestigeLevelUpDataService = container.TryResolve<game::IPrestigeLevelUpDataService>();
}

void PrestigeMultiplierTabWidget::InitializeInternal()
{
    if (auto* button = _prestigeButton.get()) {
        button->Initialize();
        button->SetCurrencyType(BuyButton::eCurrencyType::MONEY);
    }
}

void PrestigeMultiplierTabWidget::DisposeInternal()
{
    if (auto* button = _prestigeButton.get()) button->Dispose();
}

void PrestigeMultiplierTabWidget::SubscribeToEventsInternal()
{
    // A second Add would overwrite `_clickId`, leaving the first handler impossible to remove and
    // each click reported twice.
    if (_listening) return;
    const auto self = platform::engine::Handle<PrestigeMultiplierTabWidget>::From(this);
    if (auto* button = _prestigeButton.get())
        _clickId = button->onClick.Add([self] {
            if (auto* tab = self.get()) tab->OnPrestigeButtonClicked();
        });
    _listening = true;
}

void PrestigeMultiplierTabWidget::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    // The flag guarantees that `_clickId` comes from an earlier subscription and is removed once.
    if (auto* button = _prestigeButton.get()) button->onClick.Remove(_clickId);
    _listening = false;
}

void PrestigeMultiplierTabWidget::Refresh()
{
    if (!_prestigeService) return;
    // At level 3 this asks the cost of level 4; a negative answer means there is no level 4, and
    // the max tab replaces the multiplier tab and the button.
    const double cost = _prestigeService->GetLevelUpCost(_prestigeService->Level() + 1);
    const bool last = cost < 0.0;
    SetShown(_nextMultiplierTab, !last);
    SetShown(_prestigeButton, !last);
    SetShown(_maxTab, last);
    if (last) return;
    // Set before the check of the data service, so the price is right even when the figures cannot
    // be calculated.
    if (auto* button = _prestigeButton.get()) button->SetPrice(cost);
    if (!_prestigeLevelUpDataService) return;
    const game::PrestigeLevelUpData data = _prestigeLevelUpDataService->CalculatePrestigeLevelUpData();
    const std::string current = meta::Formats::ToMultiplierFormat(data.currentMultiplier);
    for (const auto& label : _currentMoneyMultipliers) SetLabel(label, current);
    SetLabel(_nextMoneyMultiplier, meta::Formats::ToMultiplierFormat(data.nextMultiplier));
    SetLabel(_prestigeTechsAmount, meta::Formats::ToNumberDeltaFormat(data.reward));
}

void PrestigeMultiplierTabWidget::TickInternal(float deltaTime)
{
    BuyButton* button = _prestigeButton.get();
    if (!button) return;
    // Affordable is not enough: the progress must have reached the price too. The button is left alone
    // then rather than enabled and disabled again in the same frame.
    if (_prestigeService && !_prestigeService->CanPrestige()) {
        // Tested first, so the button is switched off once and not again on every frame of
        // waiting.
        if (button->Interactable()) button->SetInteractable(false);
        return;
    }
    // Reached once the progress is there, or when there is no prestige service to ask; the
    // button's own tick then takes over.
    button->Tick(deltaTime);
}

void PrestigeMultiplierTabWidget::OnPrestigeButtonClicked()
{
    // The tab starts nothing itself: without a listener the click has no effect.
    if (_listener) _listener->OnPrestigeButtonClick();
}

} // namespace ui
