/*
 * Extends the shared currency controller with a bonus and a multiplier computed from injected
 * services. The service types are only forward declared, which is enough for shared_ptr members
 * and keeps their headers out of this one.
 */
#pragma once

#include "game/currencies/GameCurrencyController.h"

#include <memory>

namespace game {
class IPrestigeService;
}
namespace game::managers {
class IManagerService;
}
namespace meta {
class ICardsService;
}
namespace meta::video::Secondary {
class IVideoProfitsService;
}

namespace game::currencies {

class MoneyCurrencyController : public GameCurrencyController {
public:

    MoneyCurrencyController();

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The money term of production bonuses: prestige multiplier above 1, the video bonus and the money card.
    float GetBonus() const;
    // GetBonus as a factor, times 1 plus the bonus of the unlocked profits managers.
    float GetManagerMultiplier() const;

private:
    std::shared_ptr<IPrestigeService> _prestigeService;
    std::shared_ptr<meta::video::Secondary::IVideoProfitsService> _videoProfitsService;
    std::shared_ptr<managers::IManagerService> _managersService;
    std::shared_ptr<meta::ICardsService> _cardsService;
};

} // namespace game::currencies
