/*
 * Runs the countdown labels of timed bonuses. The controller picks a widget by the bonus's type
 * and forwards the service and each tick to both widgets. A shown widget keeps a plain pointer to
 * its bonus, and on every tick first asks the service whether that bonus still runs, then rewrites
 * the label, and hides itself once the time is up.
 */
#include "ui/mainmenu/TimedBonusWidget.h"

#include "kernel/utils/ExtensionsUtil.h"
#include "meta/ITimedBonusService.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace ui {

using kernel::ExtensionsUtil;

void TimedBonusWidget::Show(meta::TimedBonusController& bonus)
{
    _timedBonus = &bonus;
    // Copied now so that IsStillRunning can query by type later without reading through a pointer
    // that may no longer be valid.
    _type = static_cast<int>(bonus.Type);
    // No clamped second count equals -1, so the write below always happens and the label is
    // current before the object becomes active.
    _shownSeconds = -1;
    WriteTimeLeft();
    if (gameObject()) gameObject()->SetActive(true);
}

void TimedBonusWidget::Hide()
{
    if (gameObject()) gameObject()->SetActive(false);
}

bool TimedBonusWidget::IsVisible() const { return gameObject() && gameObject()->activeSelf(); }

void TimedBonusWidget::Tick(float)
{
    if (!IsVisible() || !_timedBonus) return;
    // This must come before any read of the bonus. An ended one leaves the label at zero time,
    // written without touching the bonus.
    if (!IsStillRunning()) {
        _timedBonus = nullptr;
        if (platform::ui::Text* label = _timeLeft.get()) label->text = ExtensionsUtil::ToShortReadableTime(0);
        Hide();
        return;
    }
    WriteTimeLeft();
    if (_timedBonus->RemainingSeconds <= 0.0f) {
        // The service drops an ended bonus on its next tick; the widget must not read it again.
        _timedBonus = nullptr;
        Hide();
    }
}

bool TimedBonusWidget::IsStillRunning() const
{
    if (!_service) return true;
    // Only the addresses are compared, so the old bonus is never dereferenced. A different bonus
    // of the same type also counts as ended for this widget.
    return _service->GetTimedBonus(static_cast<meta::eTimedBonus>(_type)) == _timedBonus;
}

void TimedBonusWidget::WriteTimeLeft()
{
    platform::ui::Text* label = _timeLeft.get();
    if (!label || !_timedBonus) return;
    // The label changes once a second; writing it only then keeps the frame free of string work.
    const int seconds = static_cast<int>(std::floor(std::max(0.0f, _timedBonus->RemainingSeconds)));
    // For example, 59.7 and 59.2 both floor to 59 and write once; 58.9 gives 58 and writes again.
    // Negative time is clamped to 0.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    label->text = ExtensionsUtil::ToShortReadableTime(_timedBonus->RemainingSeconds, -1,
                                                      kernel::TIME_UNIT::SECOND, kernel::TIME_UNIT::DAY);
}

platform::di::NeedList TimedBonusWidgetsController::Needs()
{
    return {platform::di::Need::Optional<meta::ITimedBonusService>()};
}

void TimedBonusWidgetsController::Inject(platform::di::Container& container)
{
    SetService(container.TryResolve<meta::ITimedBonusService>());
}

void TimedBonusWidgetsController::SetService(std::shared_ptr<meta::ITimedBonusService> service)
{
    _service = service;
    if (TimedBonusWidget* w = _speedX2Widget.get()) w->SetService(service);
    if (TimedBonusWidget* w = _infiniteDepositWidget.get()) w->SetService(service);
}

void TimedBonusWidgetsController::Initialize()
{
    // The check keeps an empty controller from overwriting a service that was set directly on a
    // widget.
    if (_service) SetService(_service);
    if (TimedBonusWidget* w = _speedX2Widget.get()) w->Hide();
    if (TimedBonusWidget* w = _infiniteDepositWidget.get()) w->Hide();
}

void TimedBonusWidgetsController::Show(meta::TimedBonusController& bonus)
{
    TimedBonusWidget* widget = nullptr;
    switch (bonus.Type) {
    case meta::eTimedBonus::SpeedX2: widget = _speedX2Widget.get(); break;
    case meta::eTimedBonus::InfiniteDeposit: widget = _infiniteDepositWidget.get(); break;
    }
    // A type without a case, or an unset widget handle, leaves this null and the bonus is simply
    // not displayed.
    if (widget) widget->Show(bonus);
}

void TimedBonusWidgetsController::Tick(float deltaTime)
{
    if (TimedBonusWidget* w = _speedX2Widget.get()) w->Tick(deltaTime);
    if (TimedBonusWidget* w = _infiniteDepositWidget.get()) w->Tick(deltaTime);
}

} // namespace ui
