#pragma once

#include "platform/json/FieldList.h"
#include "ui/alerts/AlertsCalculatorBase.h"
#include "ui/alerts/AlertsLedgers.h"

#include <memory>

namespace game::currencies {
class ICurrenciesService;
}
namespace game::stations {
class FireStationController;
class IFireStationsSystem;
}
namespace scene {
class ICameraService;
}

namespace ui {

// The levels buyable now at the fire station nearest the camera's focus: its three station generators,
// and each vehicle below its cap whose requirements are met. What each of the nearest station's generators
// asks of the balance is kept while no generator changes; the balance is asked at every count.
class FireStationAlertsCalculator : public AlertsCalculatorBase {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    int CalculateNumberOfAlerts() override;

    static void JsonFields(platform::json::FieldList<FireStationAlertsCalculator>&) {}

    std::shared_ptr<game::stations::IFireStationsSystem> _fireStationsSystem;
    std::shared_ptr<scene::ICameraService> _cameraService;
    std::shared_ptr<game::currencies::ICurrenciesService> _currenciesService;

private:
    void ReadLedger(const game::stations::FireStationController& station);

    AlertsLedger _ledger;
};

} // namespace ui
