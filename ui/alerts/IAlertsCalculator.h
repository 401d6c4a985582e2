#pragma once

namespace ui {

// One badge's counting rule.
class IAlertsCalculator {
public:
    virtual ~IAlertsCalculator() = default;
    virtual int CalculateNumberOfAlerts() = 0;
};

} // namespace ui
