/*
 * Switches a state machine on with the script's start and off with its disposal, and binds the
 * script in the container.
 */
#include "devtools/samples/fsmdemo/ExampleScript.h"

#include "platform/di/Container.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace devtools::samples {

void ExampleScript::Initialize()
{
    if (auto* machine = stateMachine.get()) machine->SetEnabled(true);
    // The callback captures a copy of the handle rather than this, so it can run after the script
    // itself has been destroyed.
    auto target = stateMachine;
    platform::tween::TweenManager::Current().NewSequence().AppendInterval(1.0f).AppendCallback([target] {
        if (auto* machine = target.get()) machine->SendEvent("START");
    });
}

// A pending "START" stays: it finds the machine disabled, or gone.
void ExampleScript::Dispose()
{
    if (auto* machine = stateMachine.get()) machine->SetEnabled(false);
}

void ExampleScriptInstaller::InstallBindings(platform::di::Container& container)
{
    auto script = std::make_shared<ExampleScript>();
    // Set before the binding, because Initialize and Dispose both reach the machine through this
    // handle.
    script->stateMachine = stateMachine;
    container.BindInterfacesAndSelfTo<ExampleScript>().FromInstance(script).NonLazy();
}

} // namespace devtools::samples
