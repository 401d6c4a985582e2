/*
 * Stops the injected web call engine and then completes. A missing engine is logged as an error
 * but does not block the graph, since completion follows on both paths.
 */
#include "kernel/tasks/TaskStopWebCallEngine.h"

#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "server/calls/IWebCallEngine.h"

namespace kernel {

platform::di::NeedList TaskStopWebCallEngine::Needs()
{
    platform::di::NeedList needs = Task::Needs();
    needs.push_back(platform::di::Need::Of<server::IWebCallEngine>());
    return needs;
}

void TaskStopWebCallEngine::Inject(platform::di::Container& container)
{
    Task::Inject(container);
    _webEngine = container.Resolve<server::IWebCallEngine>();
}

void TaskStopWebCallEngine::DoStart()
{
    if (_webEngine)
        _webEngine->Stop();
    else
        platform::engine::Log::Error("#Kernel# TaskStopWebCallEngine has no call engine to stop");
    Complete();
}

} // namespace kernel
