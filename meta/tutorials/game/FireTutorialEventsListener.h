#pragma once

#include "meta/tutorials/ITutorialEventsListener.h"
#include "platform/di/TypeInfo.h"

namespace meta::tutorials {

// The game hears of steps and finishes through its progress service's analytics instead.
class FireTutorialEventsListener final : public Secondary::ITutorialEventsListener {
public:
    using Interfaces = platform::di::TypeList<Secondary::ITutorialEventsListener>;
    void OnTutorialStepCompleted(const std::string&, int) override {}
    void OnTutorialFinished(const std::string&) override {}
};

} // namespace meta::tutorials
