/*
 * Lets a tutorial graph start, advance, finish and query tutorials, and pause or resume the game.
 * The actions do their work inside OnEnter and finish in that same call, so none of them holds a
 * state open. Services are resolved optionally: without one its call is skipped and the graph
 * still moves on.
 */
#include "meta/tutorials/actions/TutorialFlowActions.h"

#include "game/GameSystem.h"
#include "kernel/save/ISaveService.h"
#include "meta/FireTutorialsHelper.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/tutorials/ITutorialsService.h"
#include "platform/di/Container.h"

namespace meta::tutorials {

void StartTutorialAction::OnEnter()
{
    if (_tutorialsService) _tutorialsService->StartTutorial(tutorial.Id());
    Finish();
}

void TryStartAnyTutorialAction::OnEnter()
{
    // Without a helper `started` is false, so the graph takes `failEvent` instead of waiting for
    // an answer.
    const bool started = _tutorialsHelper && _tutorialsHelper->TryStartAnyTutorial();
    SendIfSet(started ? successEvent.Get() : failEvent.Get());
    Finish();
}

void TryStartTutorialAction::OnEnter()
{
    // The helper takes the enum value, whereas the services in this file take the tutorial's text
    // id.
    const bool started = _tutorialsHelper && _tutorialsHelper->TryStartTutorial(tutorial.As<eFireTutorial>());
    SendIfSet(started ? successEvent.Get() : failEvent.Get());
    Finish();
}

void CompleteTutorialStepAction::Inject(platform::di::Container& container)
{
    // `_tutorialProgressService` is inherited and not resolved here, so the override must still
    // run the base injection.
    TutorialAction::Inject(container);
    _saveService = container.TryResolve<kernel::ISaveService>();
}

void CompleteTutorialStepAction::OnEnter()
{
    // Recorded before the save below, so that what is written already includes the step.
    if (_tutorialProgressService) _tutorialProgressService->CompleteStep(tutorial.Id(), step.Get());
    if (_saveService) _saveService->Save();
    Finish();
}

void FinishTutorialAction::OnEnter()
{
    if (_tutorialsService) _tutorialsService->FinishTutorial(tutorial.Id());
    Finish();
}

void CompleteCompletedTutorialsAction::OnEnter()
{
    if (_tutorialsService) _tutorialsService->CompleteCompletedTutorials();
    Finish();
}

void IsTutorialRunningAction::OnEnter()
{
    // A missing service counts as nothing running and leads to `noEvent`.
    const bool running = _tutorialsService && _tutorialsService->IsAnyTutorialRunning();
    SendIfSet(running ? yesEvent.Get() : noEvent.Get());
    Finish();
}

void PauseGameAction::Inject(platform::di::Container& container)
{
    TutorialAction::Inject(container);
    _gameSystem = container.TryResolve<game::GameSystem>();
}

void PauseGameAction::OnEnter()
{
    if (_gameSystem) _gameSystem->Pause();
    Finish();
}

void ResumeGameAction::Inject(platform::di::Container& container)
{
    TutorialAction::Inject(container);
    _gameSystem = container.TryResolve<game::GameSystem>();
}

void ResumeGameAction::OnEnter()
{
    if (_gameSystem) _gameSystem->Resume();
    Finish();
}

} // namespace meta::tutorials
