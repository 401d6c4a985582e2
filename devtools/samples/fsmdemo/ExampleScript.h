#pragma once

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/MonoInstaller.h"
#include "platform/di/BindBuilder.h"
#include "platform/engine/Handle.h"
#include "platform/engine/HandleFields.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/json/FieldList.h"

namespace devtools::samples {

// Starts its machine one second of tween time after it is initialised, with "START".
class ExampleScript : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::TypeList<platform::di::IInitializable, platform::di::IDisposable>;

    platform::engine::Handle<platform::fsm::StateMachineComponent> stateMachine;

    void Initialize() override;
    void Dispose() override;
};

// Binds the scene's ExampleScript with the machine set on this installer.
class ExampleScriptInstaller : public platform::di::MonoInstaller {
public:
    platform::engine::Handle<platform::fsm::StateMachineComponent> stateMachine;

    void InstallBindings(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<ExampleScriptInstaller>& f)
    {
        f.Field("stateMachine", &ExampleScriptInstaller::stateMachine);
    }
};

} // namespace devtools::samples
