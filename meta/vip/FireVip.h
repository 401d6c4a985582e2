#pragma once

#include "meta/vip/FireVipStaticModel.h"
#include "meta/vip/VipModule.h"

#include <map>
#include <memory>

namespace game::currencies {
class IMoneyPerSecondService;
}

namespace meta {

class ICardsService;

class FireVipModel final : public VipModel {
public:
    explicit FireVipModel(std::shared_ptr<FireVipStaticModel> record)
        : VipModel(record ? record->id : std::string()), FireStatic(std::move(record)), VipType(ToVipType(StaticId))
    {
    }
    std::shared_ptr<FireVipStaticModel> FireStatic;
    eVipType VipType;
};

// A visitor of this game: its gift is money worth some seconds of income, or whole seconds of a timed bonus.
class FireVipController final : public VipController {
public:
    static constexpr double MINIMUM_REWARD = 10.0;

    FireVipController(std::shared_ptr<FireVipModel> model, IVipService* service,
                      std::shared_ptr<vip::Secondary::IVipConditionService> conditions,
                      std::shared_ptr<vip::Secondary::IVipEventsListener> listener,
                      std::shared_ptr<vip::Secondary::IVipDelayService> delays, std::shared_ptr<ICardsService> cards,
                      std::shared_ptr<game::currencies::IMoneyPerSecondService> moneyPerSecond);

    FireVipModel& FireModel() const { return *_fireModel; }
    // Draws the gift anew; the screen calls it each time it opens.
    void RefreshValue();
    double CalculateRewardPerSecond() const;

    double Value = 0.0;

private:
    std::shared_ptr<FireVipModel> _fireModel;
    std::shared_ptr<ICardsService> _cards;
    std::shared_ptr<game::currencies::IMoneyPerSecondService> _moneyPerSecond;
};

// The first appearance waits the record's initialDelay, every later one a drawn entry of its delays.
class VipDelayService final : public vip::Secondary::IVipDelayService {
public:
    float GenerateNextDelay(VipController& controller) override;
    void Forget(VipController& controller) override { _hasRequestedDelay.erase(&controller); }
    bool HasRequested(VipController& controller) const { return _hasRequestedDelay.count(&controller) > 0; }

private:
    // Keyed by the visitor, which tells it when it goes, so no key outlives its controller.
    std::map<const VipController*, bool> _hasRequestedDelay;
};

// A uniform draw among the entries; an empty table gives `fallback` and logs once why.
float DrawVipEntry(const std::vector<float>& entries, float fallback, const std::string& what);

} // namespace meta
