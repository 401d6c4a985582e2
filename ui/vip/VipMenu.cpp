/*
 * Shows the gift of one visitor and reports how the visit ended. SetData turns on the parts of the
 * visitor's kind but turns nothing off; that is left to PostHide, so the screen must be hidden
 * between two visitors of different kinds. The dismiss and video buttons are initialized before
 * each show and disposed after each hide. Four button events come down to two listener calls.
 * Gaining or losing focus fades the canvas group in or out.
 */
#include "ui/vip/VipMenu.h"

#include "meta/formats/Formats.h"
#include "meta/vip/FireVip.h"
#include "platform/localization/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetShortcuts.h"
#include "ui/vip/IVipMenuEventsListener.h"

#include <cmath>
#include <fmt/format.h>

namespace ui {

using platform::engine::Handle;

namespace {
void Activate(const Handle<platform::engine::GameObject>& object, bool active)
{
    if (auto* o = object.get()) o->SetActive(active);
}
} // namespace

void VipMenu::InitializeInternal() { FireMenu::InitializeInternal(); }

void VipMenu::DisposeInternal()
{
    // The fade works on the canvas group, so it is stopped before the base class takes the screen
    // down.
    _fade.Kill(false);
    FireMenu::DisposeInternal();
}

void VipMenu::SetData(const meta::FireVipController& vip)
{
    switch (vip.FireModel().VipType) {
    case meta::eVipType::Money:
        Activate(_money, true);
        Activate(_moneyHeader, true);
        if (auto* label = _moneyLabel.get()) label->text = meta::Formats::ToNumberFormat(vip.Value);
        break;
    case meta::eVipType::Water:
        Activate(_water, true);
        Activate(_waterHeader, true);
        break;
    case meta::eVipType::VehicleSpeed: {
        Activate(_speed, true);
        Activate(_speedHeader, true);
        auto* label = _vehicleSpeedInfoLabel.get();
        auto* texts = platform::localization::Localization::Shared();
        if (label && texts) {
            const std::string pattern = texts->Get(X2_KEY, "UI");
            // Fractions are cut, not rounded: 30.9 becomes 30. The pattern receives an integer, so
            // no decimals appear.
            const long long seconds = static_cast<long long>(std::trunc(vip.Value));
            // The pattern comes from the translations and is known only at run time, so fmt checks
            // it here and throws on a bad one; the raw text is then shown and the exception goes
            // no further.
            try {
                label->text = fmt::format(fmt::runtime(pattern), seconds);
            } catch (const fmt::format_error&) {
                label->text = pattern;
            }
        }
        break;
    }
    }
}

void VipMenu::SubscribeToEventsInternal()
{
    FireMenu::SubscribeToEventsInternal();
    if (_listening) return;
    const auto self = Handle<VipMenu>::From(this);
    // One closure serves the dismiss click and the cancelled and failed videos, so all three end
    // the visit the same way; each still needs its own id for removal.
    auto dismissed = [self] {
        if (auto* menu = self.get()) menu->Dismissed();
    };
    if (auto* button = _dismissButton.get()) _dismissId = button->onClick.Add(dismissed);
    if (auto* video = _videoButton.get()) {
        video->SubscribeToEvents();
        _watchedId = video->onVideoWatched.Add([self] {
            if (auto* menu = self.get()) menu->Watched();
        });
        _canceledId = video->onVideoCanceled.Add(dismissed);
        _errorId = video->onVideoError.Add(dismissed);
    }
    _listening = true;
}

void VipMenu::UnSubscribeToEventsInternal()
{
    if (_listening) {
        if (auto* button = _dismissButton.get()) button->onClick.Remove(_dismissId);
        if (auto* video = _videoButton.get()) {
            video->onVideoWatched.Remove(_watchedId);
            video->onVideoCanceled.Remove(_canceledId);
            video->onVideoError.Remove(_errorId);
            video->UnSubscribeToEvents();
        }
        _listening = false;
    }
    FireMenu::UnSubscribeToEventsInternal();
}

void VipMenu::PreShow()
{
    FireMenu::PreShow();
    if (auto* button = _dismissButton.get()) button->Initialize();
    if (auto* video = _videoButton.get()) {
        video->Initialize();
        video->Refresh();
        video->SetContext(VIP_CONTEXT);
    }
}

void VipMenu::PostHide()
{
    FireMenu::PostHide();
    // Pairs with the Initialize calls in PreShow, so the next show sets the buttons up anew.
    if (auto* button = _dismissButton.get()) button->Dispose();
    if (auto* video = _videoButton.get()) video->Dispose();
    // The next visitor may be of another kind: it starts from a bare screen.
    for (const auto* part : {&_money, &_water, &_speed, &_moneyHeader, &_waterHeader, &_speedHeader})
        Activate(*part, false);
}

void VipMenu::Fade(float alpha)
{
    auto* group = canvasGroup();
    if (!group) return;
    // A quick change of focus would otherwise leave two tweens pulling the same alpha in opposite
    // directions.
    _fade.Kill(false);
    _fade = NewSequence();
    _fade.Append(platform::tween::DoFade(*group, alpha, FOCUS_FADE_SECONDS));
}

void VipMenu::GainFocusInternal()
{
    FireMenu::GainFocusInternal();
    Fade(1.0f);
    if (auto* video = _videoButton.get()) video->Refresh();
}

void VipMenu::LoseFocusInternal()
{
    FireMenu::LoseFocusInternal();
    Fade(0.0f);
}

void VipMenu::Dismissed()
{
    if (_listener) _listener->OnDismissButtonClicked();
}

void VipMenu::Watched()
{
    if (_listener) _listener->OnVideoFinished();
}

} // namespace ui
