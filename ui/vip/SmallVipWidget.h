/*
 * Declares a badge that points at one visitor and knows whether it is on screen. Its canvas group
 * and button are looked up on its own object during initialization, which is why JsonFields has
 * nothing to list; the VIP screen's controller comes by injection. Visibility changes only through
 * Show and Hide.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/BaseWidget.h"
#include "ui/framework/ButtonBase.h"

#include <memory>

namespace meta {
class FireVipController;
}

namespace ui {

class VipMenuController;

// One visitor kind's badge on the main screen: it pops in with its visitor and, tapped, opens the VIP
// screen on that visitor and pops out.
class SmallVipWidget : public BaseWidget, public platform::di::IInjectable {
public:
    static constexpr float BOUNCINESS = 1.7f;
    static constexpr float SCALE_SECONDS = 0.2f;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The visitor is not owned and must stay alive while the badge can still be tapped.
    void Show(meta::FireVipController* vip);
    void Hide();
    bool IsVisible() const { return _isVisible; }
    // Still gives the last visitor after Hide; null before the first Show, or if Show was given
    // null.
    meta::FireVipController* Vip() const { return _vip; }

    static void JsonFields(platform::json::FieldList<SmallVipWidget>&) {}

    std::shared_ptr<VipMenuController> _vipMenuController;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void OnClicked();

    bool _isVisible = false;
    platform::engine::Handle<platform::ui::CanvasGroup> _canvasGroup;
    platform::engine::Handle<ButtonBase> _button;
    meta::FireVipController* _vip = nullptr;
    platform::tween::Sequence _animation;
    platform::engine::Event<>::Id _clickId = 0;
    bool _listening = false;
};

} // namespace ui
