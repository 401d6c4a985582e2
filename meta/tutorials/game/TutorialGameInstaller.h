#pragma once

#include "meta/tutorials/game/TutorialSettings.h"
#include "meta/tutorials/pointers/ScreenPointer.h"
#include "meta/tutorials/pointers/WorldPointer.h"
#include "platform/di/MonoInstaller.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <memory>

namespace meta::tutorials {

// The game scene's tutorials: the runner with the game's progress, settings, starter and controllers, and
// the two pointers of the scene.
class TutorialGameInstaller : public platform::di::MonoInstaller {
public:
    platform::engine::Handle<ScreenPointer> _screenPointer;
    platform::engine::Handle<WorldPointer> _worldPointer;
    platform::engine::Handle<TutorialSettings> _tutorialSettings;

    static void JsonFields(platform::json::FieldList<TutorialGameInstaller>& f)
    {
        f.Field("_screenPointer", &TutorialGameInstaller::_screenPointer);
        f.Field("_worldPointer", &TutorialGameInstaller::_worldPointer);
        f.Field("_tutorialSettings", &TutorialGameInstaller::_tutorialSettings);
    }

    void InstallBindings(platform::di::Container& container) override;
    // The scene goes: its runner lets its controllers go, so nothing of the game outlives it through them.
    void OnDestroy() override;

private:
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace meta::tutorials
