#pragma once

#include <string>

namespace meta::tutorials::Secondary {

class ITutorialView;

// One configured tutorial: how many steps it has and where its scene view is.
class ITutorialSetting {
public:
    virtual ~ITutorialSetting() = default;
    virtual std::string Id() const = 0;
    virtual int Steps() const = 0;
    virtual void SetSteps(int steps) = 0;
    // Null when the setting names no view.
    virtual ITutorialView* View() const = 0;
    virtual int LastCompletedStep() const = 0;
    virtual void SetLastCompletedStep(int step) = 0;
};

} // namespace meta::tutorials::Secondary
