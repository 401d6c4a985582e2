/*
 * Drives one scripted tutorial: checks whether it may start, chooses the state its machine begins
 * in, and reports progress to the server. Enable walks the machine's states, hands its finish
 * lambda to FinishTutorial actions and starts the machine; the tutorial then ends through that
 * lambda, Disable or SkipTutorial. Progress is read from gameDynamicModel but written through
 * callFactory, so a sent level shows in the getters only once the model holds it. Inject comes
 * first: the services start out null, and a null one turns its part off.
 */
#include "meta/coretutorials/TutorialController.h"

#include "kernel/GameSettings.h"
#include "meta/coretutorials/TutorialActions.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/fsm/FsmState.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"
#include "server/UserModel.h"
#include "server/analytics/IAnalyticsProvider.h"
#include "server/analytics/TutorialCompletionEvent.h"
#include "server/calls/CallFactory.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/IGameDynamicModel.h"
#include "ui/framework/FilteredInputModule.h"

namespace meta::coretutorials {

using platform::di::Need;
using platform::engine::Log;

platform::di::NeedList TutorialController::Needs()
{
    return {Need::Optional<server::UserModel>(), Need::Optional<ui::FilteredInputModule>(),
            Need::Optional<server::analytics::IAnalyticsProvider>(), Need::Optional<server::gamedata::IGameDynamicModel>(),
            Need::Optional<server::CallFactory>(), Need::Optional<kernel::GameSettings>()};
}

void TutorialController::Inject(platform::di::Container& container)
{
    userModel = container.TryResolve<server::UserModel>();
    inputModule = container.TryResolve<ui::FilteredInputModule>();
    analyticsProvider = container.TryResolve<server::analytics::IAnalyticsProvider>();
    gameDynamicModel = container.TryResolve<server::gamedata::IGameDynamicModel>();
    callFactory = container.TryResolve<server::CallFactory>();
    _gameSettings = container.TryResolve<kernel::GameSettings>();
    // The machine has to exist by now: its actions get their services in this loop and nowhere
    // else in this class.
    if (auto* machine = Machine())
        for (const auto& state : machine->States())
            for (const auto& action : state->Actions()) action->Inject(container);
}

void TutorialController::JsonFields(platform::json::FieldList<TutorialController>& f)
{
    f.Field("tutorialId", &TutorialController::tutorialId);
}

platform::fsm::StateMachineComponent* TutorialController::MachineComponent()
{
    // A failed lookup leaves fsm null, so the next call searches again.
    if (!fsm && gameObject()) fsm = gameObject()->GetComponent<platform::fsm::StateMachineComponent>();
    return fsm;
}

platform::fsm::StateMachine* TutorialController::Machine()
{
    auto* component = MachineComponent();
    return component ? component->Machine() : nullptr;
}

// ---- progress ----

int TutorialController::Level(const std::string& id) const
{
    // Without a model the level is -1, which never equals COMPLETED_PROGRESS_LEVEL, so the
    // tutorial then counts as not completed.
    return gameDynamicModel ? gameDynamicModel->GetProgressLevel(id) : -1;
}

int TutorialController::GetProgress() const { return Level(ProgressId()); }
int TutorialController::GetTrackingProgress() const { return Level(TrackingProgressId()); }

void TutorialController::SendProgress(const std::string& id, int level)
{
    auto call = callFactory ? callFactory->Create<server::CallProgressSet>() : nullptr;
    if (!call) return;
    call->chapter(id);
    call->currentLevel(level);
    // No callbacks: the reply's progress record is what the next decision reads.
    call->Call();
}

// An ordinary level is sent only when it is above the recorded one, and recorded completion blocks
// every later level. With a record at 3, levels 2 and 3 are refused while 4 and 100000 are sent.
// True means the level passed this check, not that the server stored it.
bool TutorialController::SetProgress(int level)
{
    auto record = gameDynamicModel ? gameDynamicModel->GetProgressByTemplateId(ProgressId()) : nullptr;
    if (record && (record->currentLevel == COMPLETED_PROGRESS_LEVEL ||
                   (level != COMPLETED_PROGRESS_LEVEL && record->currentLevel >= level)))
        return false;
    SendProgress(ProgressId(), level);
    return true;
}

// Unlike SetProgress, this gives the completed level no special treatment: a level just has to be
// above the recorded one.
bool TutorialController::SetTrackingProgress(int level)
{
    auto record = gameDynamicModel ? gameDynamicModel->GetProgressByTemplateId(TrackingProgressId()) : nullptr;
    if (record && record->currentLevel >= level) return false;
    SendProgress(TrackingProgressId(), level);
    return true;
}

void TutorialController::TrackTutorialCompletion()
{
    if (analyticsProvider) analyticsProvider->SendEvent(server::analytics::TutorialCompletionEvent(tutorialId));
}

// ---- running ----

bool TutorialController::CanBeEnabled()
{
    if (!Machine()) return false;
#if FIRE_DEVELOPMENT_BUILD
    if (_gameSettings && _gameSettings->TUTORIAL_DISABLED) return false;
#endif
    // Each component that also implements ITutorialCondition has a veto. The interface is
    // unrelated to Component, hence the dynamic_cast.
    if (gameObject())
        for (auto* component : gameObject()->GetComponents<platform::engine::Component>())
            if (auto* condition = dynamic_cast<ITutorialCondition*>(component); condition && !condition->CanEnableTutorial())
                return false;
    return !IsTutorialCompleted();
}

void TutorialController::Enable()
{
    if (isRunning) return;
    auto* machine = Machine();
    if (!machine) return;
    // isRunning drops before finishCallback is called, so a callback that calls Enable again is
    // not turned away by the guard above.
    auto onFinished = [this] {
        if (auto* m = Machine()) m->Stop();
        if (auto* component = MachineComponent()) component->SetEnabled(false);
        isRunning = false;
        if (finishCallback) finishCallback();
    };
    // The start state is picked in machine order. An empty state passes and clears best, so it
    // overrides an earlier choice. Another state passes only when each of its actions is a
    // ResumableTutorialStep that wants to resume and is numbered below best. An empty state
    // followed by states with steps 5, 3 and 7, all asking to resume, gives the empty one, then 5,
    // then 3; 7 changes nothing.
    ResumableTutorialStep* best = nullptr;
    platform::fsm::FsmState* start = nullptr;
    for (const auto& state : machine->States()) {
        const auto& actions = state->Actions();
        if (actions.empty()) {
            start = state.get();
            best = nullptr;
            continue;
        }
        bool passed = true;
        for (const auto& action : actions) {
            if (auto* finish = dynamic_cast<FinishTutorial*>(action.get())) {
                finish->finishCallback = onFinished;
                passed = false;
                break;
            }
            auto* step = dynamic_cast<ResumableTutorialStep*>(action.get());
            // The comparison is strict, so of two states with the same number the earlier one
            // stays.
            if (step && step->ShouldResume() && (!best || step->tutorialStep.Get() < best->tutorialStep.Get())) continue;
            passed = false;
            break;
        }
        if (!passed) continue;
        start = state.get();
        best = dynamic_cast<ResumableTutorialStep*>(actions.back().get());
    }
    // Having no state to start in counts as completion. The event goes out only if SetProgress
    // accepted the level, and the callback runs at once, without isRunning being set.
    if (!start) {
        if (SetProgress(COMPLETED_PROGRESS_LEVEL)) TrackTutorialCompletion();
        if (finishCallback) finishCallback();
        return;
    }
    isRunning = true;
    if (userModel) {
        userModel->isTutorialRunning = true;
        userModel->currentTutorialId = tutorialId;
    }
    // The stopped machine starts in the chosen state, so the graph's own start state does not run first.
    if (!machine->IsRunning()) machine->SwitchState(start->Name());
    if (auto* component = MachineComponent()) component->SetEnabled(true);
}

void TutorialController::ClearUserFlags()
{
    if (!userModel) return;
    userModel->isTutorialRunning = false;
    userModel->currentTutorialId.reset();
}

// Stops the script without running finishCallback or writing progress.
void TutorialController::Disable()
{
    isRunning = false;
    // The user model's flags are shared between tutorials, so they are cleared only when they name
    // this one.
    if (userModel && userModel->currentTutorialId == tutorialId) ClearUserFlags();
    if (auto* machine = Machine()) machine->Stop();
    if (auto* component = MachineComponent()) component->SetEnabled(false);
}

void TutorialController::SkipTutorial()
{
    auto* machine = Machine();
    if (!machine) return;
    ResumableTutorialStep* best = nullptr;
    FinishTutorial* finish = nullptr;
    for (const auto& state : machine->States())
        for (const auto& action : state->Actions()) {
            auto* step = dynamic_cast<ResumableTutorialStep*>(action.get());
            if (step && step->ShouldResume() && (!best || step->tutorialStep.Get() < best->tutorialStep.Get())) {
                best = step;
                break;
            }
            if (auto* f = dynamic_cast<FinishTutorial*>(action.get()); f && !finish) finish = f;
        }
    // With best at step 3, steps 3 and 5 are skipped and step 1 is left alone. The calls follow
    // machine order, not step numbers. When no step asks to resume, none is skipped.
    if (best)
        for (const auto& state : machine->States())
            for (const auto& action : state->Actions())
                if (auto* step = dynamic_cast<ResumableTutorialStep*>(action.get());
                    step && step->tutorialStep.Get() >= best->tutorialStep.Get())
                    step->SkipTutorialStep();
    if (finish) {
        // Called directly, without entering the action's state, so the machine may be in any state
        // here.
        finish->DoFinishTutorial(this);
        return;
    }
    // Nothing to finish with: the tutorial stops, and its completion is not recorded.
    Log::Warning("#Tutorial# " + tutorialId + " has no FinishTutorial action; skipping it only disables it");
    Disable();
}

} // namespace meta::coretutorials
