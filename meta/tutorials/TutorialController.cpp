/*
 * Drives one tutorial through its life: the view is initialized, enabled on start, disabled on
 * finish and let go on dispose, while steps and completion go to the progress store and then to
 * the listener. Derived classes supply the machine's variables and the subscribe hooks, and a flag
 * keeps those hooks paired, so an unsubscribe never runs without a subscribe before it. A null
 * view, store or listener is passed over.
 */
#include "meta/tutorials/TutorialController.h"

#include "kernel/fsm/IFsm.h"
#include "meta/tutorials/ITutorialEventsListener.h"
#include "meta/tutorials/ITutorialProgressService.h"
#include "meta/tutorials/ITutorialView.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace meta::tutorials {

using platform::engine::Log;

TutorialController::TutorialController(Secondary::ITutorialView* view)
    : _view(view), _id(view ? view->TutorialId() : std::string())
{
}

TutorialController::~TutorialController() = default;

platform::di::NeedList TutorialController::Needs()
{
    using platform::di::Need;
    return {Need::Of<Secondary::ITutorialProgressService>(), Need::Of<Secondary::ITutorialEventsListener>()};
}

void TutorialController::Inject(platform::di::Container& container)
{
    InjectDependencies(container.Resolve<Secondary::ITutorialProgressService>(),
                       container.Resolve<Secondary::ITutorialEventsListener>());
}

void TutorialController::InjectDependencies(std::shared_ptr<Secondary::ITutorialProgressService> progressService,
                                            std::shared_ptr<Secondary::ITutorialEventsListener> eventsListener)
{
    _progressService = std::move(progressService);
    _eventsListener = std::move(eventsListener);
}

bool TutorialController::IsCompleted() const
{
    return _progressService && _progressService->IsCompleted(_id);
}

void TutorialController::Initialize()
{
    if (_view) _view->Initialize();
}

void TutorialController::Start()
{
    // A restart of a playing tutorial must not leave its hooks subscribed twice.
    if (_isSubscribedToEvents) {
        UnSubscribeToEventsInternal();
        _isSubscribedToEvents = false;
    }
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
    // The hooks are in place before the view is enabled, so they can already hear what entering
    // the start state sets off.
    if (_view) _view->Enable();
    // Enabling entered the start state already; the graphs' start states wait before reading these.
    SetVariables(_view ? _view->Fsm() : nullptr);
    _isPlaying = true;
}

// Also serves a tutorial that was never started but whose goal already holds: completion is
// recorded and the unsubscribe does nothing.
void TutorialController::Finish()
{
    if (_view) _view->Disable();
    // The listener is told in here, while the hooks are still subscribed and IsPlaying still
    // answers true.
    Complete();
    UnSubscribeToEvents();
    _isPlaying = false;
}

void TutorialController::Complete()
{
    // The store comes first, so a listener that reads the progress does so after the record was
    // made.
    if (_progressService) _progressService->Complete(_id);
    if (_eventsListener) _eventsListener->OnTutorialFinished(_id);
}

void TutorialController::CompleteStep(int step)
{
    if (_progressService) _progressService->CompleteStep(_id, step);
    if (_eventsListener) _eventsListener->OnTutorialStepCompleted(_id, step);
}

void TutorialController::SendEvent(const std::string& eventName)
{
    if (_view) _view->SendEvent(eventName);
}

// Goes straight to the view's machine, where SendEvent leaves the delivery to the view.
void TutorialController::OnGameplayEventTriggered(const std::string& eventId)
{
    if (!_view) return;
    if (kernel::IFsm* machine = _view->Fsm()) machine->SendEvent(eventId);
}

// A second call does nothing, unlike Start, which drops the hooks and subscribes afresh.
void TutorialController::SubscribeToEvents()
{
    if (_isSubscribedToEvents) return;
    SubscribeToEventsInternal();
    _isSubscribedToEvents = true;
}

void TutorialController::UnSubscribeToEvents()
{
    if (!_isSubscribedToEvents) return;
    UnSubscribeToEventsInternal();
    _isSubscribedToEvents = false;
}

void TutorialController::Dispose()
{
    // Runs while _view is still set, for a derived hook that needs it.
    UnSubscribeToEvents();
    if (_view) _view->Dispose();
    // The view goes with its scene; nothing may reach it after this.
    _view = nullptr;
    _isPlaying = false;
}

void TutorialController::SetSceneObjectReference(kernel::IFsm* machine, const std::string& variableName,
                                                 platform::engine::GameObject* sceneObject)
{
    if (!machine || variableName.empty() || !sceneObject) return;
    if (!machine->HasGameObjectVariable(variableName)) return;
    machine->SetGameObject(variableName, sceneObject);
    Log::Info("#Tutorial# " + variableName + " set to " + sceneObject->name());
}

} // namespace meta::tutorials
