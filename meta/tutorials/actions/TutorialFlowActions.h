#pragma once

#include "meta/tutorials/actions/TutorialAction.h"
#include "meta/tutorials/game/eFireTutorial.h"
#include "platform/fsm/FsmParam.h"

#include <memory>
#include <string>
#include <vector>

namespace game {
class GameSystem;
}
namespace kernel {
class ISaveService;
}

namespace meta::tutorials {

// A graph parameter naming one of the game's tutorials.
class TutorialParam : public platform::fsm::EnumParam {
public:
    TutorialParam(platform::fsm::FsmAction* owner, std::string name)
        : platform::fsm::EnumParam(owner, std::move(name), "eFireTutorial", FireTutorialNames())
    {
    }
    std::string Id() const { return ToString(As<eFireTutorial>()); }
};

class StartTutorialAction final : public TutorialAction {
public:
    TutorialParam tutorial{this, "tutorial"};
    void OnEnter() override;
};

class TryStartAnyTutorialAction final : public TutorialAction {
public:
    platform::fsm::EventParam successEvent{this, "successEvent", platform::fsm::kOptional};
    platform::fsm::EventParam failEvent{this, "failEvent", platform::fsm::kOptional};
    void OnEnter() override;
};

class TryStartTutorialAction final : public TutorialAction {
public:
    TutorialParam tutorial{this, "tutorial"};
    platform::fsm::EventParam successEvent{this, "successEvent", platform::fsm::kOptional};
    platform::fsm::EventParam failEvent{this, "failEvent", platform::fsm::kOptional};
    void OnEnter() override;
};

// Records the step and writes the local save at once, so a quit right after keeps it.
class CompleteTutorialStepAction final : public TutorialAction {
public:
    TutorialParam tutorial{this, "tutorial"};
    platform::fsm::IntParam step{this, "step"};
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<kernel::ISaveService> _saveService;
};

class FinishTutorialAction final : public TutorialAction {
public:
    TutorialParam tutorial{this, "tutorial"};
    void OnEnter() override;
};

class CompleteCompletedTutorialsAction final : public TutorialAction {
public:
    void OnEnter() override;
};

class IsTutorialRunningAction final : public TutorialAction {
public:
    platform::fsm::EventParam yesEvent{this, "yesEvent", platform::fsm::kOptional};
    platform::fsm::EventParam noEvent{this, "noEvent", platform::fsm::kOptional};
    void OnEnter() override;
};

// Stops the per-frame systems of the game scene; the shipped graphs never do, so headless play goes on.
class PauseGameAction final : public TutorialAction {
public:
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::GameSystem> _gameSystem;
};

class ResumeGameAction final : public TutorialAction {
public:
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;

private:
    std::shared_ptr<game::GameSystem> _gameSystem;
};

// Registers every tutorial action of the game under its graph name.
void RegisterFireTutorialActions();
// The names another action already held when they were registered (none in a sound build).
const std::vector<std::string>& RefusedFireTutorialActions();

} // namespace meta::tutorials
