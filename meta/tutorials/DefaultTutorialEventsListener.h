#pragma once

#include "meta/tutorials/ITutorialEventsListener.h"
#include "platform/di/TypeInfo.h"

namespace meta::tutorials {

// For a game that does not care when steps are recorded or tutorials finish.
class DefaultTutorialEventsListener final : public Secondary::ITutorialEventsListener {
public:
    using Interfaces = platform::di::TypeList<Secondary::ITutorialEventsListener>;
    void OnTutorialStepCompleted(const std::string&, int) override {}
    void OnTutorialFinished(const std::string&) override {}
};

} // namespace meta::tutorials
