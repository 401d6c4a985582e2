#pragma once

#include <string>

namespace meta::tutorials::Secondary {

// Hears of a step recorded and of a tutorial finished.
class ITutorialEventsListener {
public:
    virtual ~ITutorialEventsListener() = default;
    virtual void OnTutorialStepCompleted(const std::string& tutorialId, int step) = 0;
    virtual void OnTutorialFinished(const std::string& tutorialId) = 0;
};

} // namespace meta::tutorials::Secondary
