/*
 * Gives up its hold on a call when handing it out, so a call to be retried must be added again.
 */
#include "server/calls/WebCallDefaultScheduler.h"

namespace server {

void WebCallDefaultScheduler::AddRequest(std::shared_ptr<CallBase> call)
{
    if (!call) return;
    // Read before the move below, which leaves call null.
    const auto priority = call->priority();
    queue[priority].push_back(std::move(call));
}

std::shared_ptr<CallBase> WebCallDefaultScheduler::GetNextCallToProcess()
{
    // A priority missing from priorityOrder would never be handed out, though HasQueuedCalls would
    // still count its calls.
    for (auto priority : priorityOrder) {
        auto it = queue.find(priority);
        if (it == queue.end() || it->second.empty()) continue;
        std::shared_ptr<CallBase> call = std::move(it->second.front());
        it->second.pop_front();
        return call;
    }
    return nullptr;
}

void WebCallDefaultScheduler::Clear()
{
    for (auto& [priority, calls] : queue) calls.clear();
}

bool WebCallDefaultScheduler::HasQueuedCalls() const
{
    for (const auto& [priority, calls] : queue)
        if (!calls.empty()) return true;
    return false;
}

} // namespace server
