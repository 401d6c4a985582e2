/*
 * Drives a button that is hidden, offers a video, or shows a countdown, choosing between them by
 * polling two optional services. Every tick runs Refresh, which updates a running countdown, asks
 * NextState what should show now, and calls Apply only when the answer differs from the stored
 * state. Initialization resets that state first, so the first Refresh has something to apply. A
 * click changes nothing here; it goes out as an event to the UI flow.
 */
#include "ui/videoprofits/VideoProfitsButtonWidget.h"

#include "kernel/fsm/IFsm.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/video/IVideoProfitsService.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"

#include <cmath>

namespace ui {

using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList VideoProfitsButtonWidget::Needs()
{
    return {Need::Optional<FireUISystem>(), Need::Optional<meta::video::Secondary::IVideoProfitsService>(),
            Need::Optional<meta::tutorials::Secondary::ITutorialProgressService>()};
}

void VideoProfitsButtonWidget::Inject(platform::di::Container& container)
{
    _uiSystem = container.TryResolve<FireUISystem>().get();
    _videoProfitsService = container.TryResolve<meta::video::Secondary::IVideoProfitsService>();
    _tutorialProgressService = container.TryResolve<meta::tutorials::Secondary::ITutorialProgressService>();
}

void VideoProfitsButtonWidget::InitializeInternal()
{
    if (auto* button = _videoButton.get()) button->Initialize();
    // NextState never returns Undefined, so the Refresh below is sure to see a change and set the
    // objects, whatever they showed before.
    _state = State::Undefined;
    _shownSeconds = -1;
    Refresh();
}

void VideoProfitsButtonWidget::DisposeInternal()
{
    if (auto* button = _videoButton.get()) button->Dispose();
}

void VideoProfitsButtonWidget::SubscribeToEventsInternal()
{
    auto* button = _videoButton.get();
    // A second subscription would overwrite _clickId and leave the first callback impossible to
    // remove.
    if (_listening || !button) return;
    const auto self = Handle<VideoProfitsButtonWidget>::From(this);
    _clickId = button->onClick.Add([self] {
        if (auto* widget = self.get()) widget->OnClicked();
    });
    _listening = true;
}

void VideoProfitsButtonWidget::UnSubscribeToEventsInternal()
{
    if (auto* button = _videoButton.get(); button && _listening) button->onClick.Remove(_clickId);
    _listening = false;
}

void VideoProfitsButtonWidget::TickInternal(float /*deltaTime*/) { Refresh(); }

VideoProfitsButtonWidget::State VideoProfitsButtonWidget::NextState() const
{
    // A missing tutorial service counts as an unfinished tutorial. This test comes first, so the
    // button stays hidden even while a bonus is running.
    if (!_tutorialProgressService || !_tutorialProgressService->IsCompleted(TUTORIAL_ID)) return State::Hidden;
    if (_videoProfitsService && _videoProfitsService->GetProfitsRemainingTime() > 0.0f &&
        _videoProfitsService->GetProfitsBonus() > 0.0f)
        return State::VideoActive;
    return State::Available;
}

void VideoProfitsButtonWidget::Refresh()
{
    if (_state == State::VideoActive && _videoProfitsService) {
        // The text changes once a second; writing it only then keeps the frame free of new strings.
        const int seconds = static_cast<int>(std::floor(_videoProfitsService->GetProfitsRemainingTime()));
        if (auto* label = _countdownLabel.get(); label && seconds != _shownSeconds) {
            label->text = kernel::ExtensionsUtil::ToShortReadableTime(static_cast<std::int32_t>(seconds));
            _shownSeconds = seconds;
        }
    }
    const State next = NextState();
    if (next == _state) return;
    Apply(next);
    _state = next;
}

void VideoProfitsButtonWidget::Apply(State state)
{
    auto* self = gameObject();
    auto* container = _videoButtonContainer.get();
    auto* countdown = _countdownLabel.get() ? _countdownLabel.get()->gameObject() : nullptr;
    switch (state) {
    case State::Undefined: break;
    case State::Hidden:
        if (self) self->SetActive(false);
        break;
    case State::Available:
    case State::VideoActive:
        if (self) self->SetActive(true);
        if (container) container->SetActive(true);
        if (countdown) countdown->SetActive(state == State::VideoActive);
        // Forgets the last written second, so a countdown that starts again writes its text even
        // if it begins at the same second as before.
        _shownSeconds = -1;
        break;
    }
}

void VideoProfitsButtonWidget::OnClicked()
{
    FireUISystem* ui = _uiSystem.get();
    if (kernel::IFsm* flow = ui ? ui->UiFlow() : nullptr) flow->SendEvent(CLICK_EVENT);
}

} // namespace ui
