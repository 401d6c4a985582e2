#pragma once

#include <string>

namespace kernel {
class IFsm;
}

namespace meta::tutorials::Secondary {

// The scene side of one tutorial: its object and the state machine that scripts it.
class ITutorialView {
public:
    virtual ~ITutorialView() = default;
    virtual std::string TutorialId() const = 0;
    // Null when the machine is missing or its graph failed to build.
    virtual kernel::IFsm* Fsm() = 0;
    virtual void Initialize() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void Dispose() = 0;
};

} // namespace meta::tutorials::Secondary
