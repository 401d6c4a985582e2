#pragma once

#include "kernel/KernelSettings.h"
#include "kernel/SceneModel.h"
#include "kernel/tasks/TaskManager.h"
#include "platform/di/IInitializable.h"
#include "platform/di/IInjectable.h"
#include "platform/di/TypeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <cstdint>
#include <memory>

namespace ui {
class LoadingScreen;
}

namespace kernel {

// Starts the system (its boot graph, then the current scene's enter graph) and performs every change
// of scene, one main change at a time, each as a routine on the main thread.
class Kernel : public platform::engine::Component, public platform::di::IInjectable, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::TypeList<platform::di::IInitializable>;
    static constexpr int FRAME_RATE = 60;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() override;

    // Both return at once; the change runs as a routine. The screen may be none.
    void EnterScene(std::shared_ptr<SceneModel> newScene, ui::LoadingScreen* loadingScreen);
    void EnterScene(std::int32_t sceneId, ui::LoadingScreen* loadingScreen);
    void RestartScene();
    // A report that stands for whichever screen the next change shows. A loading screen's own report
    // is kept by the screen (LoadingScreen::HasFinishedShowing), so that one of an earlier show or of
    // another screen never ends a later change's wait.
    void MarksLoadingScreenAsShown() { _hasLoadingScreenFinishedShowing = true; }
    void StartTasks();
    void StopTasks();

    const std::shared_ptr<SceneModel>& currentScene() const { return _currentScene; }
    const std::shared_ptr<SceneModel>& previousScene() const { return _previousScene; }
    bool changingMainScene() const { return _changingMainScene; }
    bool enterMainSceneLocked() const { return _enterMainSceneLocked; }
    bool hasLoadingScreenFinishedShowing() const { return _hasLoadingScreenFinishedShowing; }
    const std::shared_ptr<KernelSettings>& settings() const { return _settings; }
    void SetSettings(std::shared_ptr<KernelSettings> s) { _settings = std::move(s); }

    platform::engine::Handle<TaskManager> tasks;

    static void JsonFields(platform::json::FieldList<Kernel>& f) { f.Field("tasks", &Kernel::tasks); }

private:
    platform::engine::Routine BootRoutine();
    platform::engine::Routine MainChange(std::shared_ptr<SceneModel> newScene,
                                         platform::engine::Handle<ui::LoadingScreen> screen);

    std::shared_ptr<KernelSettings> _settings;
    std::shared_ptr<SceneModel> _currentScene;
    std::shared_ptr<SceneModel> _previousScene;
    bool _changingMainScene = false;
    bool _enterMainSceneLocked = false;
    bool _hasLoadingScreenFinishedShowing = false;
    platform::engine::RoutineHandle _mainChangeRoutine;
    platform::engine::RoutineHandle _bootRoutine;
};

} // namespace kernel
