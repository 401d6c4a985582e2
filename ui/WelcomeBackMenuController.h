#pragma once

#include "ui/MenuController.h"
#include "ui/WelcomeBackMenu.h"

#include <cstdint>
#include <memory>

namespace game {
class IAwaySimulationResult;
class IAwayService;
class AwayApplierService;
} // namespace game
namespace game::currencies {
class IResourcesEffectsService;
}
namespace meta::tutorials {
class FireTutorialsHelper;
}
namespace meta {
using tutorials::FireTutorialsHelper;
}

namespace ui {

class FireUISystem;

// The welcome-back screen's controller: it holds the time-away result and pays its income once, either
// when the player continues on the screen or, when the screen is not shown, through the applier.
class WelcomeBackMenuController : public MenuController<WelcomeBackMenu>, public IWelcomeBackMenuEventsListener {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    bool hasToShow = false;

    // Stores the result and fills the screen's figures.
    void SetData(std::shared_ptr<game::IAwaySimulationResult> result);
    // Pays the stored income without the screen; nothing when no result is stored.
    void ApplyResult();
    // The continue button: the income times the player's choice flies to the money, the screen closes
    // (the UI flow hears "CLOSE_BUTTON_CLICKED") and a due tutorial may start.
    void Continue(int multiplier = 1);
    // Forgets the stored result without paying it.
    void ClearResult() { _result.reset(); }

    bool HasResult() const { return static_cast<bool>(_result); }
    // Up and answering the player: shown and not yet continued.
    bool IsShown() const;
    void OnContinueButtonClicked() override { Continue(1); }
    double Income() const { return _income; }
    std::int32_t TimeAway() const { return _timeAway; }
    std::int32_t TimeAwayLimit() const { return _limit; }
    std::int32_t FiresPutOut() const { return _fires; }

private:
    std::shared_ptr<game::AwayApplierService> _applier;
    std::shared_ptr<game::IAwayService> _awayService;
    std::shared_ptr<game::currencies::IResourcesEffectsService> _effects;
    std::shared_ptr<meta::FireTutorialsHelper> _tutorialsHelper;

    std::shared_ptr<game::IAwaySimulationResult> _result;
    double _income = 0.0;
    std::int32_t _timeAway = 0;
    std::int32_t _limit = 0;
    std::int32_t _fires = 0;
    bool _shown = false;

protected:
    void InitializeInternal() override;
    void PreShow() override { _shown = true; }
};

} // namespace ui
