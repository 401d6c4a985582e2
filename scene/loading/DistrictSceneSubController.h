/*
 * Declares the controller that moves one district between its locked and unlocked scenes.
 * LoadScene picks the steps from the district's state, and the single load and unload tasks can
 * also be awaited on their own. Dispose is final, as nothing sets the alive flag back to true.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"

#include <memory>
#include <string>

namespace game::districts {
class DistrictController;
class IDistrictView;
} // namespace game::districts

namespace scene {

// Loads and unloads a district's scene variants and hands the district view found in a loaded scene
// to the district.
class DistrictSceneSubController : public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<DistrictSceneSubController, game::districts::DistrictController*>;
    // The pause between two looks at a running scene operation, so a finished one may be noticed
    // that much later.
    static constexpr double kPollSeconds = 0.01;

    explicit DistrictSceneSubController(game::districts::DistrictController* owner);
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() {}
    // Unloads the district's scenes without waiting.
    void Dispose();
    platform::engine::Task<void> LoadScene();
    // The view belongs to the loaded scene, so the pointer must not be used after that scene is
    // unloaded.
    platform::engine::Task<game::districts::IDistrictView*> LoadUnlockedScene();
    platform::engine::Task<void> LoadLockedScene();
    platform::engine::Task<void> UnloadScene();
    platform::engine::Task<void> UnloadLockedScene();
    platform::engine::Task<void> UnloadUnlockedScene();

    const std::string& LockedSceneName() const { return lockedSceneName; }
    const std::string& UnlockedSceneName() const { return unlockedSceneName; }

    game::districts::DistrictController* district;
    const std::string lockedSceneName;
    const std::string unlockedSceneName;

private:
    // Static, so that a scene operation still running needs nothing from the controller.
    static platform::engine::Task<platform::engine::Scene> LoadSceneByName(std::string name);
    static platform::engine::Task<void> UnloadSceneByName(std::string name);
    static bool IsSceneLoaded(const std::string& name);

    std::weak_ptr<platform::di::Container> _injector;
    // Shared, so that a running LoadScene can watch it through a weak pointer without prolonging
    // its life.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace scene
