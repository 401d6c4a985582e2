#include "meta/tutorials/game/FireTutorialView.h"

#include "platform/engine/GameObject.h"
#include "platform/fsm/StateMachineComponent.h"

namespace meta::tutorials {

kernel::IFsm* FireTutorialView::Fsm()
{
    kernel::Fsm* fsm = _fsm.get();
    if (!fsm || !fsm->gameObject()) return nullptr;
    // A host whose graph failed has no machine, and nothing could ever move its tutorial on. The host finds
    // its machine only when it is first initialised, at the tutorial's start, so the component is asked.
    auto* component = fsm->gameObject()->GetComponent<platform::fsm::StateMachineComponent>();
    return component && component->Machine() ? fsm : nullptr;
}

void FireTutorialView::Initialize()
{
    if (!_fsm) _fsm = platform::engine::Handle<kernel::Fsm>(gameObject()->GetComponent<kernel::Fsm>());
    Disable();
}

void FireTutorialView::Enable()
{
    gameObject()->SetActive(true);
    if (kernel::Fsm* fsm = _fsm.get()) {
        fsm->Initialize();
        fsm->Enable();
    }
}

void FireTutorialView::Disable()
{
    if (kernel::Fsm* fsm = _fsm.get()) fsm->Disable();
    gameObject()->SetActive(false);
}

void FireTutorialView::SendEvent(const std::string& eventName)
{
    if (kernel::Fsm* fsm = _fsm.get()) fsm->SendEvent(eventName);
}

void FireTutorialView::Dispose()
{
    if (kernel::Fsm* fsm = _fsm.get()) fsm->Dispose();
}

} // namespace meta::tutorials
