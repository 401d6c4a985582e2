/*
 * Supplies the state machine actions that tutorials are built from: limiting touches, setting
 * progress, reporting steps, playing a sound and ending the tutorial. Most find the
 * TutorialController on the game object that owns the machine and work through its fields. The
 * OnEnter methods here call Finish even when the controller or a service is missing, so a state is
 * not left waiting. RegisterTutorialActions makes the actions available by name.
 */
#include "meta/coretutorials/TutorialActions.h"

#include "kernel/audio/ISoundService.h"
#include "meta/coretutorials/TutorialController.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/fsm/FsmRuntime.h"
#include "server/UserModel.h"
#include "server/analytics/DesignEvent.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "ui/framework/FilteredInputModule.h"

namespace meta::coretutorials {

TutorialController* OwningController(const platform::fsm::FsmAction& action)
{
    auto* owner = action.Owner();
    return owner ? owner->GetComponent<TutorialController>() : nullptr;
}

namespace {

// Undoes all four settings made by FilterInput, so a setting added there must be cleared here too.
// FinishTutorial also calls it, so a tutorial that ends with a filter on does not leave touches
// restricted.
void ClearFilter(TutorialController* controller)
{
    if (!controller || !controller->inputModule) return;
    auto& input = *controller->inputModule;
    input.clickableObject.reset();
    input.clickableWithoutCallbackObjects.clear();
    input.onTouchUnhandled = nullptr;
    input.onTouchHandled = nullptr;
}

} // namespace

void FilterInput::OnEnter()
{
    auto* controller = OwningController(*this);
    if (controller && controller->inputModule) {
        auto& input = *controller->inputModule;
        input.clickableObject = clickableObject.Get();
        input.clickableWithoutCallbackObjects = clickableWithoutCallbackObjects.Get();
        // The callbacks outlive this entry of the state: they reach the machine, which ignores them once stopped.
        auto* machine = &Machine();
        input.onTouchUnhandled = [machine] { machine->SendEvent("OnTouchUnhandled"); };
        input.onTouchHandled = [machine] { machine->SendEvent("OnTouchHandled"); };
    }
    Finish();
}

void UnfilterInput::OnEnter()
{
    ClearFilter(OwningController(*this));
    Finish();
}

void SetTutorialProgress::OnEnter()
{
    if (auto* controller = OwningController(*this)) controller->SetProgress(progressLevel.Get());
    Finish();
}

void TrackTutorialStep::OnEnter()
{
    auto* controller = OwningController(*this);
    if (controller) {
        const int tracked = controller->GetTrackingProgress();
        const int step = tutorialStep.Get();
        // Steps that were jumped over are reported too: tracked 2 and step 5 send 3, 4 and 5, then
        // store 5. Entering again with step 5 or lower sends nothing, which keeps a replayed state
        // from reporting twice.
        if (tracked < step) {
            if (controller->analyticsProvider)
                for (int n = tracked + 1; n <= step; ++n)
                    controller->analyticsProvider->SendEvent(server::analytics::DesignEvent(
                        std::to_string(n), std::nullopt, std::vector<std::string>{"Tutorial", controller->tutorialId}, 0.0f));
            controller->SetTrackingProgress(step);
        }
    }
    Finish();
}

void PlayTutorialSound::Inject(platform::di::Container& container) { sound = container.TryResolve<kernel::ISoundService>(); }

void PlayTutorialSound::OnEnter()
{
    if (sound) sound->PlaySound(soundName.Get());
    Finish();
}

void FinishTutorial::OnEnter()
{
    Finish();
    DoFinishTutorial(OwningController(*this));
}

void FinishTutorial::DoFinishTutorial(TutorialController* controller)
{
    if (controller) {
        ClearFilter(controller);
        if (controller->userModel) {
            controller->userModel->isTutorialRunning = false;
            controller->userModel->currentTutorialId.reset();
        }
        controller->TrackTutorialCompletion();
    }
    // Runs even without a controller, so whoever set the callback is told of the end in either
    // case.
    if (finishCallback) finishCallback();
}

void RegisterTutorialActions()
{
    auto& actions = platform::fsm::FsmRuntime::Current().Actions();
    // One name stands for the whole set: once it is registered, later calls do nothing.
    if (actions.Contains("SetTutorialProgress")) return;
    actions.Register<FilterInput>("FilterInput");
    actions.Register<UnfilterInput>("UnfilterInput");
    actions.Register<SetTutorialProgress>("SetTutorialProgress");
    actions.Register<TrackTutorialStep>("TrackTutorialStep");
    // This name may already be taken by another action, in which case the existing one is kept.
    if (!actions.Contains("PlaySound")) actions.Register<PlayTutorialSound>("PlaySound");
    actions.Register<FinishTutorial>("FinishTutorial");
    actions.Register<ResumableTutorialStep>("ResumableTutorialStep");
}

} // namespace meta::coretutorials
