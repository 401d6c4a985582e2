#pragma once

#include "platform/engine/AudioSource.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Text.h"
#include "ui/framework/BaseWidget.h"
#include "ui/header/AmountCount.h"

#include <memory>

namespace game::currencies {
class ICurrencyController;
}

namespace ui {

// One currency's counter on the top bar. It stays hidden until the player has earned the currency
// once; a change either shows at once or folds into the count that is running, and a rise after the
// first display plays the effect and its sound.
class HeaderCurrencyWidget : public BaseWidget {
public:
    static constexpr float OVERTIME_SECONDS = 1.0f;

    HeaderCurrencyWidget() = default;
    // A copy keeps the scene references; the currency and the count belong to the original.
    HeaderCurrencyWidget(const HeaderCurrencyWidget& other)
        : BaseWidget(other), _icon(other._icon), _amountLabel(other._amountLabel), _fx(other._fx),
          _audioSource(other._audioSource)
    {
    }

    platform::engine::Handle<platform::engine::Transform> _icon;
    platform::engine::Handle<platform::ui::Text> _amountLabel;
    platform::engine::Handle<platform::engine::ParticleSystem> _fx;
    platform::engine::Handle<platform::engine::AudioSource> _audioSource;

    // The target of the collect effects flying to this counter.
    platform::engine::Transform* Icon() const { return _icon.get(); }

    virtual void AssociateCurrency(std::shared_ptr<game::currencies::ICurrencyController> currency);
    virtual void Refresh();
    virtual bool ShouldBeVisible() const;

    // A new total: at once, or folded into the running count so that it ends when that count would.
    void ShowAmount(double amount);
    // A new total counted over one second from what the label shows now.
    void ShowAmountOvertime(double amount);

    const std::shared_ptr<game::currencies::ICurrencyController>& AssociatedCurrency() const
    {
        return _associatedCurrency;
    }
    double PreviousAmount() const { return _previousAmount; }
    double CurrentAmount() const { return _currentAmount; }
    double TargetAmount() const { return _targetAmount; }
    double CheckedAmount() const { return _checkedAmount; }
    bool IsCounting() const { return _tween.IsRunning(); }
    // Seconds the running count has left (0 without one).
    float RemainingCountTime() const { return _tween.IsRunning() ? _tween.Duration() - _tween.Elapsed() : 0.0f; }

    void Update() override;

    static void JsonFields(platform::json::FieldList<HeaderCurrencyWidget>& f)
    {
        f.Field("_icon", &HeaderCurrencyWidget::_icon);
        f.Field("_amountLabel", &HeaderCurrencyWidget::_amountLabel);
        f.Field("_fx", &HeaderCurrencyWidget::_fx);
        f.Field("_audioSource", &HeaderCurrencyWidget::_audioSource);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}

private:
    // Activates or deactivates the counter to match ShouldBeVisible and answers it.
    bool RefreshVisibility();
    void StartCount(double from, double to, float duration);
    void WriteLabel(double amount);

    std::shared_ptr<game::currencies::ICurrencyController> _associatedCurrency;
    double _previousAmount = 0.0;
    double _currentAmount = 0.0;
    double _targetAmount = 0.0;
    AmountCount _tween;
    double _checkedAmount = -1.0;
};

} // namespace ui
