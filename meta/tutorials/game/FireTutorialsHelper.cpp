#include "meta/tutorials/game/FireTutorialsHelper.h"

#include "kernel/GameSettings.h"
#include "meta/tutorials/ITutorialsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "ui/framework/FilteredInputModule.h"

#include <algorithm>

namespace meta::tutorials {

using platform::engine::Log;

FireTutorialsHelper::FireTutorialsHelper()
    : tutorialsToStartOnGameFlow{"INTRO",       "UPGRADE_SQUARE", "UPGRADE_VEHICLE", "SECOND_VEHICLE", "TAP_TO_FILL",
                                 "BUILD_SQUARE", "PRESTIGE",       "SPEND_TECH",      "NEW_DISTRICT"}
{
}

platform::di::NeedList FireTutorialsHelper::Needs()
{
    using platform::di::Need;
    return {Need::Optional<Primary::ITutorialsService>(), Need::Optional<ui::FilteredInputModule>(),
            Need::Optional<kernel::GameSettings>()};
}

void FireTutorialsHelper::Inject(platform::di::Container& container)
{
    InjectDependencies(container.TryResolve<Primary::ITutorialsService>(), container.TryResolve<ui::FilteredInputModule>());
    _gameSettings = container.TryResolve<kernel::GameSettings>();
}

void FireTutorialsHelper::InjectDependencies(std::shared_ptr<Primary::ITutorialsService> tutorialService,
                                             std::shared_ptr<ui::FilteredInputModule> inputModule)
{
    _tutorialService = std::move(tutorialService);
    _inputModule = std::move(inputModule);
}

void FireTutorialsHelper::Dispose()
{
    // The input module belongs to the boot scene and outlives this one: a lock left by a tutorial cut short
    // (a prestige journey, a restart) would refuse every tap after the re-entry.
    if (_tutorialService && _tutorialService->IsAnyTutorialRunning() && _inputModule) _inputModule->Unlock();
}

bool FireTutorialsHelper::TryStartTutorial(const std::vector<std::string>& validTutorials)
{
    if (!_tutorialService) return false;
    // Every start goes through here, so the switch holds the game tutorials back wherever they would start.
    if (_gameSettings && _gameSettings->TUTORIAL_DISABLED) return false;
    if (_tutorialService->IsAnyTutorialRunning()) {
        Log::Info("NOPE, a tutorial is running.");
        return false;
    }
    const std::string id = _tutorialService->FindTutorialToStart();
    if (id == UNKNOWN_TUTORIAL) return false;
    if (!validTutorials.empty() && std::find(validTutorials.begin(), validTutorials.end(), id) == validTutorials.end())
        return false;
    Log::Info("#Tutorial# Tutorial " + id + " should start.");
    _tutorialService->StartTutorial(id);
    return true;
}

bool FireTutorialsHelper::TryStartTutorial(eFireTutorial type)
{
    // The tutorials flow asks this every second: each one-tutorial list is made once.
    static const std::vector<std::vector<std::string>> lists = [] {
        std::vector<std::vector<std::string>> made;
        for (const auto& [name, value] : FireTutorialNames()) made.push_back({name});
        return made;
    }();
    const auto index = static_cast<std::size_t>(type);
    return index < lists.size() ? TryStartTutorial(lists[index]) : TryStartTutorial(std::vector<std::string>{ToString(type)});
}

bool FireTutorialsHelper::TryStartAnyTutorial()
{
    return TryStartTutorial(tutorialsToStartOnGameFlow);
}

} // namespace meta::tutorials
