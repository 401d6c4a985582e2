#pragma once

#include "meta/vip/FireVip.h"
#include "meta/vip/VipModule.h"
#include "platform/di/IInjectable.h"

#include <memory>

namespace platform::di {
class Container;
}
namespace game::stations {
class IFireStationsSystem;
}
namespace meta::video::Primary {
class IVideoService;
}

namespace meta::tutorials::Primary {
class ITutorialsService;
}

namespace meta {

class IVipStaticModelsService;

// A visitor turns up only while a video can pay for it and no tutorial runs; a water visitor only while
// some station's tank is all but empty.
class VipConditionService final : public vip::Secondary::IVipConditionService, public platform::di::IInjectable {
public:
    static constexpr float WATER_AMOUNT_MIN = 0.011f;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    bool CanBeUsed(VipController& controller) override;
    static bool IsNearlyEmpty(float waterAmount) { return waterAmount < WATER_AMOUNT_MIN; }

private:
    std::shared_ptr<tutorials::Primary::ITutorialsService> _tutorials;
    std::shared_ptr<game::stations::IFireStationsSystem> _stations;
    std::shared_ptr<video::Primary::IVideoService> _video;
};

// The visitors' ids and records, from the balance.
class VipModelFactory final : public vip::Secondary::IVipModelFactory,
                              public vip::Secondary::IVipIdsSource,
                              public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::vector<std::string> VipIds() const override;
    std::shared_ptr<VipModel> Create(const std::string& staticId) override;

private:
    std::shared_ptr<IVipStaticModelsService> _records;
};

// Makes the game's visitors with their services. They are resolved when a visitor is made, not when the
// factory is: the visitors' service itself is one of them.
class VipControllerFactory final : public vip::Secondary::IVipControllerFactory, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<VipController> Create(std::shared_ptr<VipModel> model) override;

private:
    std::weak_ptr<platform::di::Container> _container;
};

} // namespace meta
