/*
 * Runs the top bar by passing amounts on to its money, tech and gems widgets and by counting the
 * money-per-second label towards its new value. Initialization ties the widgets to the currencies
 * service, after which Refresh redraws them from it. Money-per-second is the one value animated
 * here: ShowMoneyPerSecond starts a tween and TickInternal advances it. Each widget, label and
 * canvas is looked up at use and skipped when absent, so a bar with fewer parts still works.
 */
#include "ui/FireHeader.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/currencies/TechCurrencyController.h"
#include "game/premium/GemsController.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "ui/framework/UIAnimations.h"

namespace ui {

platform::di::NeedList FireHeader::Needs()
{
    return {platform::di::Need::Optional<game::currencies::ICurrenciesService>()};
}

void FireHeader::Inject(platform::di::Container& container)
{
    _currencies = container.TryResolve<game::currencies::ICurrenciesService>();
}

void FireHeader::InitializeInternal()
{
    HeaderCurrencyWidget* money = _moneyWidget.get();
    HeaderCurrencyWidget* tech = _techWidget.get();
    HeaderGemsWidget* gems = _gemsWidget.get();
    // Widgets are initialized first, then given their currency, and refreshed last, so the first
    // drawing already has its source.
    if (money) money->Initialize();
    if (tech) tech->Initialize();
    if (gems) gems->Initialize();
    if (_currencies) {
        if (money) money->AssociateCurrency(_currencies->Money());
        if (tech) tech->AssociateCurrency(_currencies->Tech());
        if (gems) gems->AssociateCurrency(_currencies->Gems());
    } else {
        // Not fatal: the widgets stay without a currency and the Refresh below still runs.
        platform::engine::Log::Error("#UI# FireHeader has no currencies service; the top bar shows no amounts.");
    }
    Refresh();
}

void FireHeader::DisposeInternal()
{
    if (auto* money = _moneyWidget.get()) money->Dispose();
    if (auto* tech = _techWidget.get()) tech->Dispose();
    if (auto* gems = _gemsWidget.get()) gems->Dispose();
    // Stops a running count, so a later TickInternal returns at its first test.
    _moneyPerSecondTween.Kill();
}

void FireHeader::SubscribeToEventsInternal()
{
    // Only the gems widget subscribes to events here; money and tech are updated through the Show
    // and Refresh calls.
    if (auto* gems = _gemsWidget.get()) gems->SubscribeToEvents();
}

void FireHeader::UnSubscribeToEventsInternal()
{
    if (auto* gems = _gemsWidget.get()) gems->UnSubscribeToEvents();
}

// Hot, with the interface's other per-frame code (see UISystem::Tick).
[[gnu::hot]] void FireHeader::TickInternal(float deltaTime)
{
    // Ticked every frame, mostly with no count running: the step stays out of line, so that path
    // costs a test and no call frame.
    if (!_moneyPerSecondTween.IsRunning()) [[likely]] return;
    [this, deltaTime]() __attribute__((noinline)) {
        // The label is rewritten only when Advance reports true, which spares the formatting on
        // other frames. The frame count is passed along with the time step, as it was to Start.
        if (_moneyPerSecondTween.Advance(deltaTime, platform::engine::Time::Current().frameCount(), _currentMoneyPerSecond))
            if (auto* label = _moneyPerSecondLabel.get())
                label->text = meta::Formats::ToNumberDeltaFormat(_currentMoneyPerSecond);
    }();
}

void FireHeader::Refresh()
{
    if (auto* money = _moneyWidget.get()) money->Refresh();
    if (auto* tech = _techWidget.get()) tech->Refresh();
    if (auto* gems = _gemsWidget.get()) gems->Refresh();
}

void FireHeader::RefreshGems()
{
    if (auto* gems = _gemsWidget.get()) gems->Refresh();
}

void FireHeader::ShowMoney(double amount)
{
    if (auto* money = _moneyWidget.get()) money->ShowAmount(amount);
}

void FireHeader::ShowTech(double amount)
{
    if (auto* tech = _techWidget.get()) tech->ShowAmount(amount);
}

void FireHeader::ShowMoneyOvertime(double amount)
{
    if (auto* money = _moneyWidget.get()) money->ShowAmountOvertime(amount);
}

// The amount is dropped: in this code _partsWidget serves only to supply its icon.
void FireHeader::ShowParts(double) {}

void FireHeader::ShowMoneyPerSecond(double amount)
{
    // A count still running is dropped where it stands, so the new one starts from the value shown.
    _moneyPerSecondTween.Kill();
    // For example, with a count from 100 to 200 dropped at 150, a call with 300 counts from 150 to
    // 300.
    _moneyPerSecondTween.Start(_currentMoneyPerSecond, amount, MONEY_PER_SECOND_SECONDS,
                               platform::engine::Time::Current().frameCount());
    if (auto* label = _moneyPerSecondLabel.get()) label->text = meta::Formats::ToNumberDeltaFormat(amount);
}

// Written at once with no tween, unlike ShowMoneyPerSecond.
void FireHeader::ShowMoneyPerSecondConsumed(double amount)
{
    if (auto* label = _moneyPerSecondConsumedLabel.get()) label->text = meta::Formats::ToNumberDeltaFormat(amount);
}

void FireHeader::Show()
{
    if (!gameObject()) return;
    gameObject()->SetActive(true);
    if (auto* group = _canvasGroup.get()) {
        // Transparent before the fade starts, so the activated bar does not flash at full opacity.
        // Calling Show on a bar already up fades it in again from 0.
        group->alpha = 0.0f;
        UIAnimations::FadeIn(*group, FADE_ANIMATION_TIME);
    }
}

// Takes effect immediately; there is no fade-out to wait for.
void FireHeader::Hide()
{
    if (gameObject()) gameObject()->SetActive(false);
}

// Tests the hierarchy and not just the bar's own flag, so an inactive parent makes it count as
// hidden even after Show.
bool FireHeader::IsVisible() const { return gameObject() && gameObject()->activeInHierarchy(); }

void FireHeader::ChangeSortingOrder(int orderLayer)
{
    // The previous order is not remembered: a later call replaces this one, and ResetSortingLayer
    // goes back to the default whatever was set before.
    if (auto* canvas = _canvas.get()) canvas->sortingOrder = orderLayer;
    _isOverMenu = true;
}

void FireHeader::ResetSortingLayer()
{
    if (auto* canvas = _canvas.get()) canvas->sortingOrder = DEFAULT_ORDER_IN_LAYER;
    _isOverMenu = false;
}

int FireHeader::SortingOrder() const
{
    const auto* canvas = _canvas.get();
    // Without a canvas this reports the default, even after ChangeSortingOrder.
    return canvas ? canvas->sortingOrder : DEFAULT_ORDER_IN_LAYER;
}

platform::engine::Transform* FireHeader::MoneyIcon() const
{
    const auto* widget = _moneyWidget.get();
    return widget ? widget->Icon() : nullptr;
}

platform::engine::Transform* FireHeader::PartsIcon() const
{
    const auto* widget = _partsWidget.get();
    return widget ? widget->Icon() : nullptr;
}

platform::engine::Transform* FireHeader::TechIcon() const
{
    const auto* widget = _techWidget.get();
    return widget ? widget->Icon() : nullptr;
}

} // namespace ui
