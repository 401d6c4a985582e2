#pragma once

#include "server/calls/CallBase.h"
#include "server/calls/IWebCallScheduler.h"

#include <deque>
#include <map>
#include <vector>

namespace server {

// Urgent calls before normal ones, first in first out within a priority. A priority's queue is made
// when its first call arrives.
class WebCallDefaultScheduler final : public IWebCallScheduler {
public:
    using Interfaces = platform::di::TypeList<IWebCallScheduler>;

    void AddRequest(std::shared_ptr<CallBase> call) override;
    std::shared_ptr<CallBase> GetNextCallToProcess() override;
    void Clear() override;
    bool HasQueuedCalls() const override;

    std::map<CallBase::ePriority, std::deque<std::shared_ptr<CallBase>>> queue;
    const std::vector<CallBase::ePriority> priorityOrder{CallBase::ePriority::PRIORITY_URGENT,
                                                         CallBase::ePriority::PRIORITY_NORMAL};
};

} // namespace server
