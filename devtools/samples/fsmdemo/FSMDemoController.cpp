/*
 * Drives a state machine from the component's own update: Start finds and enables the host, Update
 * ticks it and sends clicks, Dispose ends it.
 */
#include "devtools/samples/fsmdemo/FSMDemoController.h"

#include "kernel/fsm/Fsm.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace devtools::samples {

kernel::IFsm* FSMDemoController::fsmUnit() const
{
    // Gives null when the handle is empty or the component is no Fsm, so callers test the result.
    return dynamic_cast<kernel::Fsm*>(_fsmUnit.get());
}

void FSMDemoController::Start()
{
    platform::engine::GameObject* object = _fsmObject.get();
    auto* host = object ? object->GetComponent<kernel::Fsm>() : nullptr;
    _fsmUnit = platform::engine::Handle<platform::engine::Component>::From(host);
    if (!host) return;
    host->Initialize();
    host->Enable();
    host->SetGlobalFloat("Speed", 5.0f);
}

void FSMDemoController::Update()
{
    kernel::IFsm* unit = fsmUnit();
    if (!unit) return;
    // The tick comes first, so a click reaches the state the machine is in after this frame's
    // tick.
    unit->Tick(platform::engine::Time::Current().deltaTime());
    auto& input = platform::engine::Input::Current();
    if (input.GetMouseButtonUp(0)) unit->SendEvent("LeftClick");
    if (input.GetMouseButtonUp(2)) unit->SendEvent("MiddleClick");
    if (input.GetMouseButtonUp(1)) unit->SendEvent("RightClick");
}

void FSMDemoController::Dispose()
{
    if (kernel::IFsm* unit = fsmUnit()) unit->Dispose();
}

} // namespace devtools::samples
