/*
 * Shows one currency's amount and animates its changes. Refresh passes the controller's total to
 * ShowAmount, which writes it at once or redirects a running count, while ShowAmountOvertime
 * starts a count that Update advances each frame. _currentAmount is what the label shows and
 * _targetAmount where it is heading; _checkedAmount is the last total given to ShowAmount and
 * decides whether the rise effect plays.
 */
#include "ui/header/HeaderCurrencyWidget.h"

#include "game/currencies/ICurrencyController.h"
#include "meta/formats/Formats.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace ui {

void HeaderCurrencyWidget::InitializeInternal()
{
    _tween.Kill();
    // Marks that no amount has been shown yet, which keeps the first display silent.
    _checkedAmount = -1.0;
    _previousAmount = 0.0;
    _currentAmount = 0.0;
    _targetAmount = 0.0;
    if (auto* fx = _fx.get()) fx->gameObject()->SetActive(false);
}

void HeaderCurrencyWidget::DisposeInternal()
{
    _tween.Kill();
    _associatedCurrency.reset();
}

void HeaderCurrencyWidget::AssociateCurrency(std::shared_ptr<game::currencies::ICurrencyController> currency)
{
    // Draws nothing by itself; the counter changes with the next Refresh.
    _associatedCurrency = std::move(currency);
}

void HeaderCurrencyWidget::Refresh()
{
    if (!_associatedCurrency) {
        RefreshVisibility();
        return;
    }
    ShowAmount(_associatedCurrency->GetAmount());
}

bool HeaderCurrencyWidget::ShouldBeVisible() const
{
    // Uses the lifetime total, so a currency spent down to 0 stays visible.
    return _associatedCurrency && _associatedCurrency->GetLifeTimeAmount() > 0.0;
}

bool HeaderCurrencyWidget::RefreshVisibility()
{
    const bool visible = ShouldBeVisible();
    if (platform::engine::GameObject* object = gameObject(); object && object->activeSelf() != visible)
        object->SetActive(visible);
    return visible;
}

void HeaderCurrencyWidget::ShowAmount(double amount)
{
    // A hidden counter records nothing, so the first amount after it appears still counts as the
    // first display.
    if (!RefreshVisibility()) return;
    if (_tween.IsRunning()) {
        // The new total shifts the count by the change, and the count keeps its end time.
        const float remaining = _tween.Duration() - _tween.Elapsed();
        _previousAmount = _currentAmount;
        // A count from 100 to 200 that has reached 140 after 0.4 s and gets a total of 250 jumps
        // to 190 and covers the rest in 0.6 s. After a large spend the shift could fall below
        // zero, hence the floor at 0.
        _currentAmount = std::max(0.0, _currentAmount + (amount - _targetAmount));
        _targetAmount = amount;
        _tween.Kill();
        StartCount(_currentAmount, _targetAmount, remaining);
    } else {
        WriteLabel(amount);
        _previousAmount = amount;
        _currentAmount = amount;
        _targetAmount = amount;
    }
    // The first display after start-up only records the amount: the saved money is no rise.
    if (amount > _checkedAmount && _checkedAmount > -1.0) {
        if (auto* fx = _fx.get()) {
            fx->gameObject()->SetActive(true);
            fx->Play();
        }
        if (auto* audio = _audioSource.get()) audio->Play();
    }
    _checkedAmount = amount;
}

void HeaderCurrencyWidget::ShowAmountOvertime(double amount)
{
    if (!RefreshVisibility()) return;
    _tween.Kill();
    _targetAmount = amount;
    _previousAmount = _currentAmount;
    StartCount(_currentAmount, _targetAmount, OVERTIME_SECONDS);
}

void HeaderCurrencyWidget::StartCount(double from, double to, float duration)
{
    // The frame number keeps Update from adding this frame's delta to a count that has only just
    // begun.
    _tween.Start(from, to, duration, platform::engine::Time::Current().frameCount());
    WriteLabel(from);
}

void HeaderCurrencyWidget::Update()
{
    if (!_tween.IsRunning()) return;
    const platform::engine::Time& time = platform::engine::Time::Current();
    // Writes straight into _currentAmount, so a new total arriving mid-count continues from the
    // value on the label.
    if (_tween.Advance(time.deltaTime(), time.frameCount(), _currentAmount)) WriteLabel(_currentAmount);
}

void HeaderCurrencyWidget::WriteLabel(double amount)
{
    // Up to 15 characters the text fits the label's own buffer, so a count writes without allocating.
    if (auto* label = _amountLabel.get()) label->text = meta::Formats::ToNumberFormat(amount);
}

} // namespace ui
