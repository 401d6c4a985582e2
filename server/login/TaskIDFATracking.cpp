/*
 * Turns a server reply about advertising tracking into either immediate completion or a menu whose
 * callback completes the task.
 */
#include "server/login/TaskIDFATracking.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/calls/CallFactory.h"
#include "server/login/CallAdvertisingTrackingRequest.h"
#include "server/login/IdfaSystem.h"

namespace server {

platform::di::NeedList TaskIDFATracking::Needs()
{
    platform::di::NeedList needs = kernel::Task::Needs();
    needs.push_back(platform::di::Need::Optional<IdfaSystem>());
    needs.push_back(platform::di::Need::Optional<CallFactory>());
    return needs;
}

void TaskIDFATracking::Inject(platform::di::Container& container)
{
    kernel::Task::Inject(container);
    _idfaSystem = container.TryResolve<IdfaSystem>();
    _callFactory = container.TryResolve<CallFactory>();
}

void TaskIDFATracking::OnServerResponsed(CallBase& baseCall)
{
    auto* reply = dynamic_cast<CallAdvertisingTrackingRequest*>(&baseCall);
    // A reply of another type casts to null and is handled like one with tracking disabled, so the
    // task still completes.
    if (!reply || !reply->isEnabled || !_idfaSystem) {
        Complete();
        return;
    }
    // The task stays open until the callback runs; the handle makes that callback harmless if the
    // task was destroyed meanwhile.
    _idfaSystem->ShowMenu(reply->showPrevious,
                          [h = platform::engine::Handle<TaskIDFATracking>::From(this)] {
                              if (auto* task = h.get()) task->OnEnd();
                          });
}

} // namespace server
