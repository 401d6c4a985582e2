/*
 * Extends the shared currency controller with a bonus and a multiplier built from three injected
 * services.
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

namespace game::currencies {

class PartsCurrencyController : public GameCurrencyController {
public:
    static constexpr const char* PARTS_TYPE = "Parts";

    PartsCurrencyController();

    static platform::di::NeedList Needs();
    // Needs is static and cannot be overridden, so this hands the same list out through the
    // virtual call.
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // A fraction, where 0 means no bonus: the prestige multiplier above 1 plus the parts card.
    float GetBonus() const;
    float GetManagerMultiplier() const;

private:
    std::shared_ptr<IPrestigeService> _prestigeService;
    std::shared_ptr<managers::IManagerService> _managersService;
    std::shared_ptr<meta::ICardsService> _cardsService;
};

} // namespace game::currencies
