#pragma once

#include "meta/tutorials/game/eFireTutorial.h"
#include "platform/di/IInjectable.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel {
class GameSettings;
}
namespace ui {
class FilteredInputModule;
}

namespace meta::tutorials {

namespace Primary {
class ITutorialsService;
}

// The one way the game starts a tutorial: the first due tutorial starts when the caller allows it. Only that
// one is considered, so a due tutorial outside the list holds back the others.
class FireTutorialsHelper : public platform::di::IInjectable {
public:
    static constexpr const char* UNKNOWN_TUTORIAL = "Unknown";

    FireTutorialsHelper();
    ~FireTutorialsHelper() override = default;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void InjectDependencies(std::shared_ptr<Primary::ITutorialsService> tutorialService,
                            std::shared_ptr<ui::FilteredInputModule> inputModule = nullptr);

    virtual void Initialize() {}
    // The scene is going: a tutorial still playing must not leave the persistent input filtered.
    virtual void Dispose();
    // An empty list allows any tutorial.
    virtual bool TryStartTutorial(const std::vector<std::string>& validTutorials);
    bool TryStartTutorial(eFireTutorial type);
    bool TryStartAnyTutorial();

    // Every tutorial but the first disaster, which only its own flow state starts.
    std::vector<std::string> tutorialsToStartOnGameFlow;

private:
    std::shared_ptr<Primary::ITutorialsService> _tutorialService;
    std::shared_ptr<ui::FilteredInputModule> _inputModule;
    // Its TUTORIAL_DISABLED refuses every start (the booted-game tests that play without tutorials set it).
    std::shared_ptr<kernel::GameSettings> _gameSettings;
};

} // namespace meta::tutorials
