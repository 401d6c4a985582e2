/*
 * Announces completed quests with a timed pop-up and turns a tap into an event for the interface's
 * flow. ShowNotification filters the quest, remembers its id, then builds one sequence: scale in,
 * wait, scale out. The remembered ids are cleared at initialization and disposal, which allows the
 * same quests to be announced again.
 */
#include "ui/quests/QuestCompletedWidget.h"

#include "kernel/fsm/IFsm.h"
#include "meta/quests/QuestController.h"
#include "platform/di/Container.h"
#include "ui/FireUISystem.h"
#include "platform/tween/TweenManager.h"
#include "ui/framework/UIAnimations.h"

#include <algorithm>

namespace ui {

using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList QuestCompletedWidget::Needs()
{
    platform::di::NeedList needs = ButtonBase::Needs();
    needs.push_back(Need::Optional<FireUISystem>());
    return needs;
}

void QuestCompletedWidget::Inject(platform::di::Container& container)
{
    ButtonBase::Inject(container);
    SetUISystem(container.TryResolve<FireUISystem>().get());
}

void QuestCompletedWidget::SetUISystem(FireUISystem* uiSystem) { _uiSystem = Handle<FireUISystem>::From(uiSystem); }

void QuestCompletedWidget::InitializeInternal()
{
    _questNotificated.clear();
    // A group set in the scene wins; only a missing one is looked up on the widget's own object.
    if (!_canvasGroup.get() && gameObject())
        _canvasGroup = Handle<platform::ui::CanvasGroup>::From(GetComponent<platform::ui::CanvasGroup>());
}

void QuestCompletedWidget::DisposeInternal()
{
    UnSubscribeToEvents();
    // Stopped here so that the pop-up does not run on after disposal.
    _sequence.Kill(false);
    _questNotificated.clear();
}

void QuestCompletedWidget::SubscribeToEvents()
{
    if (_subscribed) return;
    const Handle<QuestCompletedWidget> self = Handle<QuestCompletedWidget>::From(this);
    _tapListener = onClick.Add([self] {
        if (auto* widget = self.get()) widget->OnTapped();
    });
    _subscribed = true;
}

void QuestCompletedWidget::UnSubscribeToEvents()
{
    if (!_subscribed) return;
    onClick.Remove(_tapListener);
    _subscribed = false;
}

void QuestCompletedWidget::ShowNotification(const std::shared_ptr<meta::QuestController>& quest)
{
    // A quest refused because another notice is running is not remembered, so a later call can
    // still announce it. With the defaults a notice lasts 0.2 + 1.5 + 0.2 = 1.9 seconds.
    if (_sequence.IsActive() || !quest || !quest->GetDynamicModel()) return;
    const std::string& id = quest->GetDynamicModel()->id;
    // A linear search by id, so a different controller object for the same quest is still
    // recognized.
    if (std::find(_questNotificated.begin(), _questNotificated.end(), id) != _questNotificated.end()) return;
    _questNotificated.push_back(id);
    _sequence.Complete();
    platform::ui::CanvasGroup* group = _canvasGroup.get();
    if (!group) return;
    _sequence = platform::tween::TweenManager::Current().NewSequence();
    _sequence.Append(UIAnimations::BouncyScaleIn(*group, BOUNCINESS, SCALE_SECONDS));
    _sequence.AppendInterval(_timeInScreen);
    _sequence.Append(UIAnimations::BouncyScaleOut(*group, BOUNCINESS, SCALE_SECONDS));
}

void QuestCompletedWidget::OnTapped()
{
    // Ends the pop-up at once instead of leaving it to wait out its time over the quests screen.
    _sequence.Complete();
    if (FireUISystem* ui = _uiSystem.get())
        if (kernel::IFsm* flow = ui->UiFlow()) flow->SendEvent(QUESTS_EVENT);
}

void QuestCompletedWidget::ShowClickDownAnimation(float /*duration*/) {}

// There is no animation to wait for, so the release is reported at once; an empty body would leave
// the event unraised here.
void QuestCompletedWidget::ShowClickReleasedAnimation(float /*duration*/) { onClickReleased.Invoke(); }

} // namespace ui
