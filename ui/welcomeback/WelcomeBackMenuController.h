#pragma once

#include "ui/MenuController.h"
#include "ui/welcomeback/IWelcomeBackMenuEventsListener.h"
#include "ui/welcomeback/WelcomeBackMenu.h"

#include <cstdint>
#include <memory>

namespace game {
class IAwaySimulationResult;
class IAwayService;
class AwayApplierService;
} // namespace game
namespace game::currencies {
class ICurrenciesService;
class IResourcesEffectsService;
} // namespace game::currencies
namespace meta::tutorials {
class FireTutorialsHelper;
}
namespace meta {
using tutorials::FireTutorialsHelper;
}

namespace ui {

// The welcome-back screen's controller: it holds the time-away result and sees that its income is paid
// exactly once, whether on Continue, through the applier when the screen is skipped, or in parts before
// a save while the screen is still up.
class WelcomeBackMenuController : public MenuController<WelcomeBackMenu>, public IWelcomeBackMenuEventsListener {
public:
    static constexpr int MULTIPLY_GEMS_COST = WelcomeBackMenu::MULTIPLY_GEMS_COST;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    bool hasToShow = false;

    // Stores the result and fills the screen with it.
    void SetData(std::shared_ptr<game::IAwaySimulationResult> result);
    // Pays what is still unpaid of the stored income without the screen, and forgets the result.
    void ApplyResult();
    // Before a save while a result is stored: what is unpaid so far goes to the money now, so leaving the
    // game with the screen up loses nothing. The screen and the result stay.
    void PayUnpaid();
    // The player's Continue (the screen's button calls it with itself).
    void OnContinueButtonClicked(ButtonBase& button) override;
    // Continue from the screen's own button.
    void Continue();
    // Forgets the stored result without paying it.
    void ClearResult() { _simulationResult.reset(); }

    bool HasResult() const { return static_cast<bool>(_simulationResult); }
    // Up and answering the player: shown and not yet continued.
    bool IsShown() const;
    // The money to be received, with the multiplier the player applied.
    double Income() const;
    double PaidAmount() const { return _paid; }
    std::int32_t TimeAway() const { return _timeAway; }
    std::int32_t TimeAwayLimit() const { return _limit; }
    std::int32_t FiresPutOut() const { return _fires; }

protected:
    void InitializeInternal() override;
    void PreShow() override;

private:
    void Credit(double amount, glm::vec2 from);

    std::shared_ptr<game::AwayApplierService> _awayApplierService;
    std::shared_ptr<game::IAwayService> _awayService;
    std::shared_ptr<game::currencies::IResourcesEffectsService> _effectsService;
    std::shared_ptr<game::currencies::ICurrenciesService> _currencies;
    std::shared_ptr<meta::FireTutorialsHelper> _tutorialsHelper;

    std::shared_ptr<game::IAwaySimulationResult> _simulationResult;
    // Whether the screen holds the stored result (it may be filled only at its first show).
    bool _screenFilled = false;
    double _income = 0.0;
    double _paid = 0.0;
    std::int32_t _timeAway = 0;
    std::int32_t _limit = 0;
    std::int32_t _fires = 0;
    bool _shown = false;
};

} // namespace ui
