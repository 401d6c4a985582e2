#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

#include <functional>
#include <memory>

namespace kernel {
class ISoundService;
}

namespace meta::coretutorials {

class TutorialController;

// The controller on the object that holds the action's machine; none when there is none.
TutorialController* OwningController(const platform::fsm::FsmAction& action);

// Lets touches through only to the named object (and the named ones without a callback); the other touches
// send "OnTouchUnhandled", the allowed one "OnTouchHandled".
class FilterInput : public platform::fsm::FsmAction {
public:
    // A name no object bears: nothing is clickable until the graph names one.
    platform::fsm::StringParam clickableObject{this, "clickableObject", platform::fsm::kOptional, "fdsagdfhgfdhdgasd"};
    platform::fsm::StringListParam clickableWithoutCallbackObjects{this, "clickableWithoutCallbackObjects",
                                                                    platform::fsm::kOptional};
    void OnEnter() override;
};

class UnfilterInput : public platform::fsm::FsmAction {
public:
    void OnEnter() override;
};

class SetTutorialProgress : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam progressLevel{this, "progressLevel"};
    void OnEnter() override;
};

// Sends one design event per step from the tracked one up to this one, then raises the tracking record.
class TrackTutorialStep : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam tutorialStep{this, "tutorialStep"};
    void OnEnter() override;
};

class PlayTutorialSound : public platform::fsm::FsmAction {
public:
    platform::fsm::StringParam soundName{this, "soundName"};
    std::shared_ptr<kernel::ISoundService> sound;
    void Inject(platform::di::Container& container) override;
    void OnEnter() override;
};

// Ends the tutorial: clears the filter and the user's running flags, reports completion, then runs the callback
// its controller gave it. It does not write the progress record.
class FinishTutorial : public platform::fsm::FsmAction {
public:
    std::function<void()> finishCallback;
    void OnEnter() override;
    virtual void DoFinishTutorial(TutorialController* controller);
};

// A step the tutorial may resume at; games derive their own and say when it should.
class ResumableTutorialStep : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam tutorialStep{this, "tutorialStep", platform::fsm::kOptional, -1};
    void OnEnter() override { Finish(); }
    virtual bool ShouldResume() { return false; }
    virtual void SkipTutorialStep() {}
};

// Registers the seven actions under their graph names ("PlaySound" for PlayTutorialSound).
void RegisterTutorialActions();

} // namespace meta::coretutorials
