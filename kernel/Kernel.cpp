/*
 * Runs the boot and the changes of main scene as routines that span many frames. Initialize finds
 * the record of the active scene and starts the boot routine, which waits for the task graph and
 * then enters that scene. A main change shows the screen, exits the old scene, loads the new one
 * and enters it. The current and previous records and the change flags are shared by these
 * routines, so the order in which they are written matters.
 */
#include "kernel/Kernel.h"

#include "kernel/SceneController.h"
#include "kernel/SceneLoad.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/Await.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "ui/framework/LoadingScreen.h"

#include <stdexcept>

namespace kernel {

using platform::engine::Application;
using platform::engine::Log;

platform::di::NeedList Kernel::Needs()
{
    return {platform::di::Need::Of<KernelSettings>()};
}

void Kernel::Inject(platform::di::Container& container)
{
    _settings = container.Resolve<KernelSettings>();
}

void Kernel::Initialize()
{
    Application& app = Application::Current();
    app.GetTime().SetTargetFrameRate(FRAME_RATE);
    const std::string active = app.Scenes().GetActiveScene().name();
    // Without a match the record stays null; the boot graph still runs, and the boot routine ends
    // with a warning instead of entering a scene.
    _currentScene = _settings ? _settings->GetSceneByName(active) : nullptr;
    if (!_currentScene)
        Log::Warning("The initial scene isn't defined in KernelSettings. Add it to fix the error.");
    StartTasks();
}

void Kernel::StartTasks()
{
    Log::Info("#Kernel# Kernel initialized. Start tasks can now be started.");
    _bootRoutine = StartRoutine(BootRoutine());
}

void Kernel::StopTasks()
{
    if (_bootRoutine) {
        _bootRoutine.Stop();
        _bootRoutine = {};
    }
    if (TaskManager* graph = tasks.get()) graph->StopTasks();
    if (_currentScene) {
        if (SceneController* controller = _currentScene->sceneController()) controller->StopTasks();
    }
}

platform::engine::Routine Kernel::BootRoutine()
{
    Log::Info("#Kernel# Starting kernel initial tasks.");
    // A change started by the boot graph itself runs the new scene's enter graph; entering the scene
    // current at boot end as well would start that graph a second time (or fail while it loads).
    const std::shared_ptr<SceneModel> sceneAtStart = _currentScene;
    if (TaskManager* graph = tasks.get()) graph->StartTasks();
    for (;;) {
        // Fetched again each frame because the graph may go away between frames. A missing graph
        // counts as a finished boot.
        TaskManager* graph = tasks.get();
        if (!graph || graph->bootCompleted()) break;
        co_await platform::engine::NextFrame{};
    }
    // Comparing pointers is enough, since the settings hand out shared records and not copies.
    if (_currentScene != sceneAtStart) co_return;
    try {
        if (!_currentScene) throw std::runtime_error("there is no current scene");
        SceneController* controller = _currentScene->sceneController();
        if (!controller)
            throw std::runtime_error("scene \"" + _currentScene->sceneName + "\" has no scene controller \"" +
                                     _currentScene->sceneControllerName + "\"");
        controller->Enter();
    } catch (const std::exception& e) {
        Log::Warning(std::string("Unable to enter current scene from kernel: ") + e.what());
    }
}

void Kernel::EnterScene(std::int32_t sceneId, ui::LoadingScreen* loadingScreen)
{
    std::shared_ptr<SceneModel> scene = _settings ? _settings->GetSceneById(sceneId) : nullptr;
    if (!scene) {
        Log::Error("The scene doesn't exist, id: " + std::to_string(sceneId));
        return;
    }
    EnterScene(std::move(scene), loadingScreen);
}

void Kernel::EnterScene(std::shared_ptr<SceneModel> newScene, ui::LoadingScreen* loadingScreen)
{
    if (!newScene) {
        Log::Error("EnterScene called without a scene record; nothing changes");
        return;
    }
    // An additive scene with no controller name loads beside the current one. It bypasses the lock
    // and leaves the current and previous records as they are.
    if (newScene->sceneControllerName.empty() && newScene->isAdditive()) {
        StartRoutine(SceneLoad::LoadScene(newScene));
        return;
    }
    // The lock holds until the new scene is loaded. While B loads, a request for C is dropped;
    // once B's enter graph is running, the same request stops that routine and C takes over, with
    // B as the previous scene.
    if (_enterMainSceneLocked) {
        Log::Error("EnterScene ignored, already changing scene");
        return;
    }
    if (_mainChangeRoutine) {
        _mainChangeRoutine.Stop();
        _mainChangeRoutine = {};
    }
    _mainChangeRoutine =
        StartRoutine(MainChange(std::move(newScene), platform::engine::Handle<ui::LoadingScreen>::From(loadingScreen)));
}

void Kernel::RestartScene()
{
    if (_mainChangeRoutine) {
        _mainChangeRoutine.Stop();
        _mainChangeRoutine = {};
        // A stopped routine never reaches its own closing lines, so both flags are cleared here;
        // with the lock left set, the EnterScene call below would be ignored.
        _changingMainScene = false;
        _enterMainSceneLocked = false;
    }
    if (!_previousScene) {
        Log::Error("RestartScene called without a previous scene; nothing changes");
        return;
    }
    EnterScene(_previousScene, nullptr);
}

platform::engine::Routine Kernel::MainChange(std::shared_ptr<SceneModel> newScene,
                                             platform::engine::Handle<ui::LoadingScreen> screen)
{
    Application& app = Application::Current();
    _changingMainScene = true;
    _enterMainSceneLocked = true;
    _previousScene = _currentScene;
    if (_previousScene) _previousScene->loadProgress = 0.0f;
    // Switched before any waiting, so currentScene() already names the new scene while the old one
    // is still exiting.
    _currentScene = newScene;

    if (ui::LoadingScreen* loading = screen.get(); loading && !loading->IsVisible()) {
        loading->Show();
        // The screen's own report of this show; a screen gone meanwhile has nothing left to wait for.
        while (!_hasLoadingScreenFinishedShowing) {
            ui::LoadingScreen* shown = screen.get();
            if (!shown || shown->HasFinishedShowing()) break;
            co_await platform::engine::NextFrame{};
        }
    }

    if (_previousScene) {
        if (SceneController* controller = _previousScene->sceneController()) co_await controller->ExitAndWait();
    }

    // Comes after the exit graph has finished, so that what the old scene let go of can be
    // reclaimed before the new one loads.
    app.GetResources().UnloadUnusedAssets();
    app.GetResources().CollectGarbage();

    if (!app.Scenes().IsLoaded(newScene->sceneName)) {
        platform::engine::RoutineHandle load = StartRoutine(SceneLoad::LoadScene(newScene));
        if (!screen.IsNull()) {
            // Polls the progress kept in the shared record, so the load has to bring it to 1 for
            // the wait to end. At 0.4 the screen gets 0.4 and a frame passes; at 1 the loop stops
            // without reporting, hence the separate call after it.
            while (newScene->loadProgress < 1.0f) {
                if (ui::LoadingScreen* loading = screen.get()) loading->SetProgress(newScene->loadProgress);
                co_await platform::engine::NextFrame{};
            }
            if (ui::LoadingScreen* loading = screen.get()) loading->SetProgress(1.0f);
        } else {
            co_await load;
        }
    }

    // Released before the enter graph, so that a task in that graph can itself ask for another
    // scene.
    _enterMainSceneLocked = false;

    // The initial scene is neither activated nor entered here: with initialSceneId 0, a change to
    // record 0 skips this block. Without settings no scene counts as initial.
    if (!_settings || newScene->id != _settings->initialSceneId) {
        SceneController* controller = newScene->sceneController();
        app.Scenes().SetActiveScene(newScene->sceneName);
        if (controller) co_await controller->EnterAndWait();
    }

    if (ui::LoadingScreen* loading = screen.get()) loading->Hide();
    // Cleared for the next change, which would otherwise skip waiting for its screen.
    _hasLoadingScreenFinishedShowing = false;
    // A leftover 1 would end the progress loop at once the next time this scene is loaded.
    newScene->loadProgress = 0.0f;
    _changingMainScene = false;
}

} // namespace kernel
