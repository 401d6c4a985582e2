#pragma once

#include "platform/json/FieldList.h"
#include "ui/alerts/AlertsCalculatorBase.h"
#include "ui/alerts/AlertsLedgers.h"

#include <memory>

namespace game::stations {
class IFireStationsSystem;
}
namespace game::idle {
class IIdleGeneratorCurrencyService;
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
    // The service the generators pay with, asked by currency id as their level-up asks it; without it
    // each generator is asked itself.
    std::shared_ptr<game::idle::IIdleGeneratorCurrencyService> _generatorCurrencies;

private:
    bool LedgerHolds(const game::stations::FireStationController& station) const;
    void ReadLedger(const game::stations::FireStationController& station);
    int CountAsked(const game::stations::FireStationController& station) const;

    AlertsLedger _ledger;
};

} // namespace ui
