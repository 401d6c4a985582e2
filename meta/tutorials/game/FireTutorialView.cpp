#include "meta/tutorials/game/FireTutorialView.h"

#include "platform/engine/GameObject.h"

namespace meta::tutorials {

kernel::IFsm* FireTutorialView::Fsm()
{
    kernel::Fsm* fsm = _fsm.get();
    // A host whose graph failed has no machine, and nothing could ever move its tutorial on.
    return fsm && fsm->Machine() ? fsm : nullptr;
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
