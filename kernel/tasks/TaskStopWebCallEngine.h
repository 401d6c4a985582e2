#pragma once

#include "platform/di/IInjectable.h"

#include <memory>

namespace server {
class IWebCallEngine;
}

namespace kernel {

// Start-up step that drops all pending server work: stops the call engine and completes at once.
// Only the part of a task that this step needs is here; it joins the task graph's base when that lands.
class TaskStopWebCallEngine : public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void DoStart();
    bool IsCompleted() const { return _completed; }
    float Progress() const { return _completed ? 1.0f : 0.0f; }

    std::shared_ptr<server::IWebCallEngine> _webEngine;

private:
    void Complete() { _completed = true; }
    bool _completed = false;
};

} // namespace kernel
