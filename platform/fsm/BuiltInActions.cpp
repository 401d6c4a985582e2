/*
 * Implements the stock actions a graph can name, from waiting and sending events to comparing
 * values and quitting. Each does its work in OnEnter and finishes there, except a wait with time
 * left, which finishes from a later Step. Events go out before Finish, so the machine hears them
 * before the action counts as done.
 */
#include "platform/fsm/BuiltInActions.h"

#include <cmath>
#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/fsm/StateMachine.h"
#include "platform/fsm/StateMachineComponent.h"

namespace platform::fsm {

WaitAction::WaitAction() { SetDirectUpdate(&WaitAction::Step); }

void WaitAction::OnEnter() {
    const FsmFloat* timeVariable = time.Bound();
    const FsmBool* realTimeVariable = realTime.Bound();
    timeLiteral_ = time.Get();
    realTimeLiteral_ = realTime.Get();
    // A bound variable is read through its address, so changing it during the wait moves the
    // limit; a literal is copied once per entry.
    limit_ = timeVariable ? &timeVariable->value : &timeLiteral_;
    real_ = realTimeVariable ? &realTimeVariable->value : &realTimeLiteral_;
    elapsed_ = 0.0f;
    // A zero or negative time finishes on entry, without waiting for an update.
    if (time.Get() <= 0.0f) Done();
}

void WaitAction::OnUpdate() { Step(*this); }

void WaitAction::Done() {
    if (finishEvent.IsSet() && !finishEvent.Get().empty()) SendEvent(finishEvent.Get());
    Finish();
}

void SendEventAction::OnEnter() {
    const std::string& name = eventName.Get();
    if (target.IsSet()) {
        // A target that is set but gone, or has no state machine, drops the event; it does not
        // fall back to this machine.
        if (auto* object = target.Get().get())
            if (auto* component = object->GetComponent<StateMachineComponent>()) component->SendEvent(name);
    } else {
        SendEvent(name);
    }
    Finish();
}

void SetVariableAction::OnEnter() {
    variable.CopyFrom(value);
    Finish();
}

void CompareAction::OnEnter() {
    int order = 0; // -1 less, 0 equal, 1 greater, 2 unordered and different
    switch (a.Kind().value_or(VarKind::Int)) {
    case VarKind::Int: {
        const int x = a.Get<int>(), y = b.Get<int>();
        // Subtracting as double keeps far-apart ints from overflowing. With tolerance 2, 5 and 7
        // count as equal; 5 and 8 give -1.
        order = std::abs(static_cast<double>(x) - y) <= tolerance.Get() ? 0 : (x < y ? -1 : 1);
        break;
    }
    case VarKind::Float: {
        const float x = a.Get<float>(), y = b.Get<float>();
        order = std::abs(x - y) <= tolerance.Get() ? 0 : (x < y ? -1 : 1);
        break;
    }
    case VarKind::String: {
        const int c = a.Ref<std::string>().compare(b.Ref<std::string>());
        order = c == 0 ? 0 : (c < 0 ? -1 : 1);
        break;
    }
    case VarKind::Bool: order = a.Get<bool>() == b.Get<bool>() ? 0 : 2; break;
    default: order = 2; break;
    }
    auto send = [&](const EventParam& e) {
        if (!e.IsSet() || e.Get().empty()) return false;
        SendEvent(e.Get());
        return true;
    };
    // An unset or empty event makes send return false, so a "less" result without lessEvent falls
    // through to notEqualEvent. Order 2 goes there directly.
    if (order == 0) send(equalEvent);
    else if (!(order == -1 && send(lessEvent)) && !(order == 1 && send(greaterEvent))) send(notEqualEvent);
    Finish();
}

void ApplicationQuitAction::OnEnter() {
    using platform::engine::Application;
    Application* app = Application::TryCurrent();
    if (!app) {
        platform::engine::Log::Error("ApplicationQuit: no application is running; nothing quits.");
    } else if (!app->IsQuitting()) {
        // A hook added during the end-of-frame phase itself runs a frame later, which still quits.
        auto id = std::make_shared<platform::engine::HookId>(0);
        *id = app->AddHook(platform::engine::FramePhase::EndOfFrame, [id] {
            Application& current = Application::Current();
            current.RemoveHook(*id);
            current.Quit();
        });
    }
    Finish();
}

void RegisterBuiltInActions(ActionRegistry& registry) {
    registry.Register<WaitAction>("Wait");
    registry.Register<SendEventAction>("SendEvent");
    registry.Register<SetVariableAction>("SetVariable");
    registry.Register<CompareAction>("Compare");
    registry.Register<ApplicationQuitAction>("ApplicationQuit");
}

} // namespace platform::fsm
