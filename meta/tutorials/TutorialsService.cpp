/*
 * Builds a controller for each usable setting and keeps track of which one is current. Initialize
 * fills the list; until then the searches find nothing and starts are ignored. A caller takes an
 * id from FindTutorialToStart to StartTutorial, and from then on gameplay events go to that
 * controller. The list and _currentTutorial share its ownership, so both must let go before it is
 * destroyed.
 */
#include "meta/tutorials/TutorialsService.h"

#include "kernel/fsm/IFsm.h"
#include "meta/tutorials/ITutorialSetting.h"
#include "meta/tutorials/ITutorialSettingsProvider.h"
#include "meta/tutorials/ITutorialView.h"
#include "meta/tutorials/TutorialController.h"
#include "meta/tutorials/TutorialControllerFactory.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace meta::tutorials::Primary {

using platform::engine::Log;

platform::di::NeedList TutorialsService::Needs()
{
    using platform::di::Need;
    return {Need::Of<Secondary::ITutorialSettingsProvider>(), Need::Of<TutorialControllerFactory>()};
}

void TutorialsService::Inject(platform::di::Container& container)
{
    InjectDependencies(container.Resolve<Secondary::ITutorialSettingsProvider>(),
                       container.Resolve<TutorialControllerFactory>());
}

void TutorialsService::InjectDependencies(std::shared_ptr<Secondary::ITutorialSettingsProvider> settings,
                                          std::shared_ptr<TutorialControllerFactory> factory)
{
    _settings = std::move(settings);
    _factory = std::move(factory);
}

// Being current is not enough: a tutorial that CompleteCompletedTutorials has finished can still
// be current, but it no longer plays and so does not count.
bool TutorialsService::IsAnyTutorialRunning() const
{
    return _currentTutorial && _currentTutorial->IsPlaying();
}

void TutorialsService::Initialize()
{
    if (!_settings || !_factory) return;
    for (Secondary::ITutorialSetting* setting : _settings->GetTutorials()) {
        if (!setting) continue;
        const std::string id = setting->Id();
        Secondary::ITutorialView* view = setting->View();
        if (!view) {
            Log::Error("Missing scene view for tutorial " + id + " in settings.");
            continue;
        }
        // From here the view's id counts, not the setting's. Two settings whose views both answer
        // "Intro" give one controller, made from the first.
        const std::string viewId = view->TutorialId();
        if (FindController(viewId)) {
            Log::Error("#Tutorial# Tutorial " + viewId + " is configured twice; the first setting is kept.");
            continue;
        }
        std::shared_ptr<TutorialController> controller = _factory->Create(viewId, view);
        if (!controller) {
            Log::Warning("#Tutorial# No controller for tutorial " + viewId + "; skipped.");
            continue;
        }
        Log::Info("#Tutorial# Created controller for tutorial " + id);
        // The machine is tested only after this call; tested earlier, the view would be judged
        // before it was initialized.
        controller->Initialize();
        // A tutorial without a machine could never move on: once started it would stay running and hold
        // back everything that waits for no tutorial to run.
        if (!view->Fsm()) {
            Log::Error("#Tutorial# Tutorial " + viewId + " has no state machine; skipped.");
            continue;
        }
        // Id() refers to a string inside the controller; the pair copies it, and moving the
        // pointer leaves the controller itself where it is.
        _controllers.emplace_back(controller->Id(), std::move(controller));
    }
}

// With a first tutorial completed, a second whose goal already holds and a third ready to start,
// the third's id is returned. The second is only passed over here; CompleteCompletedTutorials is
// what records it.
std::string TutorialsService::FindTutorialToStart()
{
    for (const auto& [id, controller] : _controllers) {
        if (controller->IsCompleted()) continue;
        if (controller->ShouldBeCompleted()) continue;
        if (controller->ShouldStart()) return id;
    }
    return UNKNOWN_TUTORIAL;
}

void TutorialsService::CompleteCompletedTutorials()
{
    for (const auto& [id, controller] : _controllers) {
        if (!controller->IsCompleted() && controller->ShouldBeCompleted()) controller->Finish();
    }
}

void TutorialsService::StartTutorial(const std::string& tutorialId)
{
    TutorialController* found = FindController(tutorialId);
    if (!found) return;
    Log::Info("#Tutorial# Starting tutorial " + tutorialId);
    // FindController gives a plain pointer, so the list is walked for the shared one. It becomes
    // current before Start, so events triggered during the start already reach it.
    for (const auto& entry : _controllers)
        if (entry.second.get() == found) _currentTutorial = entry.second;
    found->Start();
}

void TutorialsService::FinishTutorial(const std::string& tutorialId)
{
    TutorialController* found = FindController(tutorialId);
    if (!found) return;
    Log::Info("#Tutorial# Finishing tutorial " + tutorialId);
    // Keep the current one alive through its own finish, whichever tutorial that is.
    std::shared_ptr<TutorialController> current = std::move(_currentTutorial);
    // Emptied before Finish, because Finish tells the listener: if that starts the next tutorial,
    // clearing the current one afterwards would lose it.
    _currentTutorial.reset();
    found->Finish();
}

void TutorialsService::OnGameplayEventTriggered(const std::string& eventId)
{
    if (_currentTutorial) _currentTutorial->OnGameplayEventTriggered(eventId);
}

void TutorialsService::ReleaseControllers()
{
    _currentTutorial.reset();
    _controllers.clear();
}

void TutorialsService::Dispose()
{
    // Each controller drops its hooks and its view while the list still owns it;
    // ReleaseControllers makes no such calls.
    for (const auto& entry : _controllers) entry.second->Dispose();
    _controllers.clear();
    _currentTutorial.reset();
}

std::string TutorialsService::CurrentTutorialId() const
{
    return _currentTutorial ? _currentTutorial->Id() : std::string();
}

// The pointer is borrowed and holds only as long as the list or _currentTutorial keeps the
// controller.
TutorialController* TutorialsService::FindController(const std::string& tutorialId) const
{
    for (const auto& entry : _controllers)
        if (entry.first == tutorialId) return entry.second.get();
    return nullptr;
}

} // namespace meta::tutorials::Primary
