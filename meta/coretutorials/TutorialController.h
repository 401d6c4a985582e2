#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

#include <functional>
#include <memory>
#include <string>

namespace kernel {
class GameSettings;
}
namespace platform::fsm {
class StateMachine;
class StateMachineComponent;
} // namespace platform::fsm
namespace server {
class CallFactory;
class UserModel;
namespace analytics {
class IAnalyticsProvider;
}
namespace gamedata {
class IGameDynamicModel;
}
} // namespace server
namespace ui {
class FilteredInputModule;
}

namespace meta::coretutorials {

// An optional condition on the controller's object.
class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;
    virtual bool CanEnableTutorial() = 0;
};

// One tutorial: its state machine is the script. Decides whether it may start, resumes at the lowest step that
// asks to, and keeps its progress as a server progress record ("tutorial_" + id, 100000 when done) with the
// analytics step tracking in another ("tutorial_track_" + id).
class TutorialController : public platform::engine::Component, public platform::di::IInjectable {
public:
    static constexpr int COMPLETED_PROGRESS_LEVEL = 100000;

    // The tutorial's script; the state machine on this object when unset.
    platform::fsm::StateMachineComponent* fsm = nullptr;
    std::string tutorialId;
    bool isRunning = false;
    std::function<void()> finishCallback;

    std::shared_ptr<server::UserModel> userModel;
    std::shared_ptr<ui::FilteredInputModule> inputModule;
    std::shared_ptr<server::analytics::IAnalyticsProvider> analyticsProvider;
    std::shared_ptr<server::gamedata::IGameDynamicModel> gameDynamicModel;
    std::shared_ptr<server::CallFactory> callFactory;
    std::shared_ptr<kernel::GameSettings> _gameSettings;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    // Also gives the machine's actions their services, from the same container.
    void Inject(platform::di::Container& container) override;
    static void JsonFields(platform::json::FieldList<TutorialController>& f);

    std::string ProgressId() const { return "tutorial_" + tutorialId; }
    std::string TrackingProgressId() const { return "tutorial_track_" + tutorialId; }

    bool CanBeEnabled();
    void Enable();
    void Disable();
    bool IsTutorialCompleted() const { return GetProgress() == COMPLETED_PROGRESS_LEVEL; }
    int GetProgress() const;
    bool SetProgress(int level);
    int GetTrackingProgress() const;
    bool SetTrackingProgress(int level);
    void TrackTutorialCompletion();
    virtual void ResetTutorial() {}
    virtual void SkipTutorial();

    platform::fsm::StateMachineComponent* MachineComponent();
    platform::fsm::StateMachine* Machine();

private:
    int Level(const std::string& id) const;
    void SendProgress(const std::string& id, int level);
    void ClearUserFlags();
};

} // namespace meta::coretutorials
