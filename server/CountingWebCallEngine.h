#pragma once

#include "server/calls/IWebCallEngine.h"

namespace server {

// Stands in for the server-call engine where no server is wired yet: it accepts calls without sending
// them and counts what it was asked, so start-up and restart steps can be checked.
class CountingWebCallEngine final : public IWebCallEngine {
public:
    void AddNewCall(std::shared_ptr<CallBase> call) override
    {
        (void)call;
        ++addedCalls;
    }
    void InitEngine() override { ++initCalls; }
    void Stop() override { ++stopCalls; }

    int addedCalls = 0;
    int initCalls = 0;
    int stopCalls = 0;
};

} // namespace server
