#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "ui/alerts/IAlertsCalculator.h"

#include <string>
#include <string_view>
#include <vector>

namespace ui {

// What the badges' counting rules share: a component with injected services that answers 0, with one
// logged line, when a service it counts on is missing, and logs each skipped item once, since the badges
// are recomputed many times a minute.
class AlertsCalculatorBase : public platform::engine::Component,
                             public IAlertsCalculator,
                             public platform::di::IInjectable {
public:
    AlertsCalculatorBase() = default;
    AlertsCalculatorBase(const AlertsCalculatorBase& other)
        : Component(other), IAlertsCalculator(), platform::di::IInjectable()
    {
    }

protected:
    // Logs, the first time, that `service` is missing; counting with it then answers 0.
    void ReportMissingService(std::string_view service);
    // Logs `message` the first time it is reported for `id`.
    void ReportSkippedOnce(const std::string& id, std::string_view message);

private:
    bool _reportedMissing = false;
    std::vector<std::string> _reportedIds;
};

} // namespace ui
