#pragma once

#include <memory>

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"

namespace scene {

class IPeopleSystem;
class IPersonController;

// An action of a person's machine: it finds its person by the machine's "ID" on entry. Without
// one it logs and stays unfinished, so only an event leaves its state.
class BasePersonAction : public platform::fsm::FsmAction {
public:
    platform::fsm::IntParam id{this, "id"};

    void Inject(platform::di::Container& container) override;
    void OnEnter() final;
    // Found again on each entry; let go between them, so that a person who left is held by nobody
    // and its controller may be reused (see WorkersSystem).
    void OnExit() override { person.reset(); }

protected:
    virtual void OnEnterInternal() = 0;

    std::shared_ptr<IPersonController> person;
    std::shared_ptr<IPeopleSystem> peopleSystem;
};

// A search on the district's people roads, then the walk; its end comes as the view's events.
class MovePersonToPoint final : public BasePersonAction {
public:
    platform::fsm::Vector3Param targetPoint{this, "targetPoint"};

protected:
    void OnEnterInternal() override;
};

class StopPerson final : public BasePersonAction {
protected:
    void OnEnterInternal() override;
};

} // namespace scene
