#pragma once

#include "meta/tutorials/ITutorialsService.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace meta::tutorials {

class TutorialController;
class TutorialControllerFactory;
namespace Secondary {
class ITutorialSettingsProvider;
}

namespace Primary {

// Keeps one controller per configured tutorial, in settings order, which is the order they are considered in.
class TutorialsService : public ITutorialsService, public platform::di::IInjectable {
public:
    using Interfaces = platform::di::TypeList<ITutorialsService>;
    static constexpr const char* UNKNOWN_TUTORIAL = "Unknown";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    // The same as the container's injection, for compositions made by hand.
    void InjectDependencies(std::shared_ptr<Secondary::ITutorialSettingsProvider> settings,
                            std::shared_ptr<TutorialControllerFactory> factory);

    bool IsAnyTutorialRunning() const override;
    void Initialize() override;
    std::string FindTutorialToStart() override;
    void CompleteCompletedTutorials() override;
    void StartTutorial(const std::string& tutorialId) override;
    void FinishTutorial(const std::string& tutorialId) override;
    void OnGameplayEventTriggered(const std::string& eventId) override;
    void Dispose() override;

    // The tutorial last started and not finished since (empty when none), playing or not.
    std::string CurrentTutorialId() const;
    // Null for an id without a controller.
    TutorialController* FindController(const std::string& tutorialId) const;
    // Lets the controllers go without touching their views, which may be gone with their scene: the
    // controllers hold the game's systems, some of which hold this runner.
    void ReleaseControllers();

private:
    std::shared_ptr<Secondary::ITutorialSettingsProvider> _settings;
    std::shared_ptr<TutorialControllerFactory> _factory;
    // Ten or so entries: a walk over them is cheaper than any keyed look-up and keeps the settings order.
    std::vector<std::pair<std::string, std::shared_ptr<TutorialController>>> _controllers;
    std::shared_ptr<TutorialController> _currentTutorial;
};

} // namespace Primary
} // namespace meta::tutorials
