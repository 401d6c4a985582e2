/*
 * Brings a district's loaded scenes in line with its unlocked state. LoadScene is the main path:
 * it unloads the locked variant, loads the unlocked one beside the scenes already open, then
 * injects the view it finds, initializes it and binds it to the district. For a locked district it
 * only unloads the unlocked variant. Loading and unloading are coroutines that poll the engine, so
 * the controller may be disposed between two steps; a shared flag, tested after the waits in
 * LoadScene, tells it to stop.
 */
#include "scene/loading/DistrictSceneSubController.h"

#include "game/districts/DistrictController.h"
#include "game/districts/IDistrictView.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Await.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <fmt/format.h>

namespace scene {

using platform::engine::SceneManager;

// Numbers are padded to two digits: district 7 gives District_07_Locked and District_07, district
// 12 gives District_12. The owner is read at once, so it must not be null.
DistrictSceneSubController::DistrictSceneSubController(game::districts::DistrictController* owner)
    : district(owner), lockedSceneName(fmt::format("District_{:02}_Locked", owner->Number())),
      unlockedSceneName(fmt::format("District_{:02}", owner->Number()))
{
}

platform::di::NeedList DistrictSceneSubController::Needs()
{
    return {platform::di::Need::Optional<platform::di::Container>()};
}

void DistrictSceneSubController::Inject(platform::di::Container& container) { _injector = container.weak_from_this(); }

bool DistrictSceneSubController::IsSceneLoaded(const std::string& name)
{
    // With no running application, every scene counts as not loaded.
    auto* app = platform::engine::Application::TryCurrent();
    return app && app->Scenes().IsLoaded(name);
}

// The name is taken by value, so the coroutine has its own copy while it is suspended. A scene
// that cannot be loaded yields a default Scene, which LoadUnlockedScene tells apart with IsValid.
platform::engine::Task<platform::engine::Scene> DistrictSceneSubController::LoadSceneByName(std::string name)
{
    auto* app = platform::engine::Application::TryCurrent();
    std::shared_ptr<platform::engine::AsyncOperation> operation;
    if (app && app->Scenes().SceneExists(name))
        operation = app->Scenes().LoadSceneAsync(name, platform::engine::LoadSceneMode::Additive);
    if (!operation) {
        kernel::Debug::LogError("#District Scene# scene with name " + name + " has not been found");
        co_return platform::engine::Scene();
    }
    while (!operation->isDone()) co_await platform::engine::WaitForSeconds(kPollSeconds);
    co_return app->Scenes().GetSceneByName(name);
}

platform::engine::Task<void> DistrictSceneSubController::UnloadSceneByName(std::string name)
{
    auto* app = platform::engine::Application::TryCurrent();
    std::shared_ptr<platform::engine::AsyncOperation> operation;
    if (app && app->Scenes().IsLoaded(name))
        operation = app->Scenes().UnloadSceneAsync(name, platform::engine::UnloadSceneOptions::UnloadAllEmbeddedSceneObjects);
    if (!operation) {
        kernel::Debug::LogError("#District Scene# scene with name " + name + " has not been found");
        co_return;
    }
    while (!operation->isDone()) co_await platform::engine::WaitForSeconds(kPollSeconds);
}

platform::engine::Task<game::districts::IDistrictView*> DistrictSceneSubController::LoadUnlockedScene()
{
    platform::engine::Scene scene = co_await LoadSceneByName(unlockedSceneName);
    if (!scene.IsValid()) co_return nullptr;
    // Only root objects are looked at, and the first one with a view wins. A scene without one
    // gives null, the same result as a failed load.
    for (platform::engine::GameObject* root : scene.GetRootGameObjects()) {
        if (auto* view = root->GetComponent<game::districts::IDistrictView>()) co_return view;
    }
    co_return nullptr;
}

platform::engine::Task<void> DistrictSceneSubController::LoadLockedScene() { co_await LoadSceneByName(lockedSceneName); }

platform::engine::Task<void> DistrictSceneSubController::UnloadLockedScene()
{
    co_await UnloadSceneByName(lockedSceneName);
}

platform::engine::Task<void> DistrictSceneSubController::UnloadUnlockedScene()
{
    co_await UnloadSceneByName(unlockedSceneName);
}

platform::engine::Task<void> DistrictSceneSubController::UnloadScene()
{
    // Copies: the routine may outlive the controller (Dispose does not wait for it).
    const std::string locked = lockedSceneName;
    const std::string unlocked = unlockedSceneName;
    // Asked first because UnloadSceneByName logs an error for a scene that is not loaded, and
    // normally not both variants are.
    if (IsSceneLoaded(locked)) co_await UnloadSceneByName(locked);
    if (IsSceneLoaded(unlocked)) co_await UnloadSceneByName(unlocked);
}

// The flag drops before the unloading begins, so a suspended LoadScene stops at its next check and
// does not bind a view from a scene that is going away.
void DistrictSceneSubController::Dispose()
{
    *_alive = false;
    UnloadScene();
}

platform::engine::Task<void> DistrictSceneSubController::LoadScene()
{
    // A local weak pointer lives in the coroutine's own frame and can be tested even when the
    // controller is gone: expired means destroyed, false means disposed. Each check has to come
    // before the next use of a member.
    std::weak_ptr<bool> alive = _alive;
    if (district->IsUnlocked()) {
        if (IsSceneLoaded(lockedSceneName)) co_await UnloadLockedScene();
        if (alive.expired() || !*alive.lock()) co_return;
        // If the unlocked scene is already there, its view is neither searched for nor bound
        // again.
        if (!IsSceneLoaded(unlockedSceneName)) {
            game::districts::IDistrictView* view = co_await LoadUnlockedScene();
            if (alive.expired() || !*alive.lock()) co_return;
            if (view) {
                // Injection comes before Initialize, so that the view's components have their
                // services by then. Without a container it is skipped and the view is still
                // initialized and bound.
                if (auto injector = _injector.lock()) {
                    if (auto* component = dynamic_cast<platform::engine::Component*>(view))
                        if (component->gameObject()) injector->InjectGameObject(*component->gameObject());
                }
                view->Initialize();
                co_await district->BindView(view);
            } else {
                // No view was found, so the district is told to let go of any it had.
                co_await district->UnbindView();
            }
        }
    } else if (IsSceneLoaded(unlockedSceneName)) {
        co_await UnloadUnlockedScene();
    }
    if (alive.expired() || !*alive.lock()) co_return;
    // Waits for the length of one more frame, even when nothing was loaded or unloaded; a delta
    // time of 0.02 gives 0.02 seconds, and no application gives 0.
    float frame = 0.0f;
    if (auto* app = platform::engine::Application::TryCurrent()) frame = app->GetTime().deltaTime();
    co_await platform::engine::WaitForSeconds(frame);
}

} // namespace scene
