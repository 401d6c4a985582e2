#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"
#include "scene/IFogOfWarService.h"

#include <memory>
#include <string>

namespace game::districts {
class IDistrictsSystem;
} // namespace game::districts

namespace scene {

// Keeps the fog scene of the current number of unlocked districts loaded beside the game scene.
class FogOfWarService final : public IFogOfWarService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<IFogOfWarService>;
    static constexpr const char* FOG_SCENE_NAME_FORMAT = "Exterior_District_{:02}";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Initialize() override {}
    void Dispose() override;
    platform::engine::Task<void> RefreshFog() override;

    // The fog scene loaded last; invalid before the first load and once it is unloaded.
    const platform::engine::Scene& CurrentFog() const { return _currentFogLoaded; }
    static std::string FogSceneName(int unlockedDistricts);

private:
    platform::engine::Task<void> UnloadCurrentFog();
    platform::engine::Task<void> LoadFog(std::string name);

    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
    platform::engine::Scene _currentFogLoaded;
};

} // namespace scene
