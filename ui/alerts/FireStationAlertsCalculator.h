#pragma once

#include "platform/json/FieldList.h"
#include "ui/alerts/AlertsCalculatorBase.h"

#include <memory>

namespace game::stations {
class IFireStationsSystem;
}
namespace scene {
class ICameraService;
}

namespace ui {

// The levels buyable now at the fire station nearest the camera's focus: its three station generators,
// and each vehicle below its cap whose requirements are met.
class FireStationAlertsCalculator : public AlertsCalculatorBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    int CalculateNumberOfAlerts() override;

    static void JsonFields(platform::json::FieldList<FireStationAlertsCalculator>&) {}

    std::shared_ptr<game::stations::IFireStationsSystem> _fireStationsSystem;
    std::shared_ptr<scene::ICameraService> _cameraService;
};

} // namespace ui
