/*
 * Runs one tappable badge that appears for a visitor and disappears once tapped. Show remembers
 * the visitor and starts the scale-in; a click passes that visitor to the VIP screen's controller,
 * opens the screen and hides the badge. One animation member serves both directions, and each
 * kills the running tween before starting its own. A badge without a canvas group is switched on
 * and off with no animation.
 */
#include "ui/vip/SmallVipWidget.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "ui/framework/UIAnimations.h"
#include "ui/vip/VipMenuController.h"

namespace ui {

using platform::engine::Handle;

platform::di::NeedList SmallVipWidget::Needs() { return {platform::di::Need::Optional<VipMenuController>()}; }

void SmallVipWidget::Inject(platform::di::Container& container)
{
    _vipMenuController = container.TryResolve<VipMenuController>();
}

void SmallVipWidget::InitializeInternal()
{
    _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
    _button = GetComponent<ButtonBase>();
    if (auto* button = _button.get()) button->Initialize();
}

void SmallVipWidget::DisposeInternal()
{
    // Stops the tween before the handles are dropped, as it works on the canvas group.
    _animation.Kill(false);
    if (auto* button = _button.get()) button->Dispose();
    _canvasGroup = {};
    _button = {};
}

void SmallVipWidget::SubscribeToEventsInternal()
{
    auto* button = _button.get();
    if (_listening || !button) return;
    const auto self = Handle<SmallVipWidget>::From(this);
    _clickId = button->onClick.Add([self] {
        if (auto* widget = self.get()) widget->OnClicked();
    });
    _listening = true;
}

void SmallVipWidget::UnSubscribeToEventsInternal()
{
    if (auto* button = _button.get(); button && _listening) button->onClick.Remove(_clickId);
    _listening = false;
}

void SmallVipWidget::Show(meta::FireVipController* vip)
{
    // Stored before the early return: a badge already on screen switches to the newer visitor
    // without animating again.
    _vip = vip;
    if (_isVisible) return;
    if (auto* group = _canvasGroup.get()) {
        _animation.Kill(false);
        _animation = UIAnimations::BouncyScaleIn(*group, BOUNCINESS, SCALE_SECONDS);
    } else if (gameObject()) {
        gameObject()->SetActive(true);
    }
    _isVisible = true;
}

void SmallVipWidget::Hide()
{
    if (!_isVisible) return;
    if (auto* group = _canvasGroup.get()) {
        _animation.Kill(false);
        _animation = UIAnimations::BouncyScaleOut(*group, BOUNCINESS, SCALE_SECONDS);
    } else if (gameObject()) {
        gameObject()->SetActive(false);
    }
    // Cleared when the scale-out starts, not when it ends, so a Show during the animation is
    // accepted and replaces it.
    _isVisible = false;
}

void SmallVipWidget::OnClicked()
{
    if (!_vipMenuController) {
        platform::engine::Log::Error("#UI# A VIP badge has no VIP screen to open.");
        return;
    }
    _vipMenuController->SetData(_vip);
    _vipMenuController->ShowMenu();
    Hide();
}

} // namespace ui
