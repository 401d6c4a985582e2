#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/shop/ShopMenu.h"
#include "ui/buttons/BuyButton.h"
#include "ui/buttons/VideoButton.h"
#include "ui/framework/ButtonBase.h"
#include "ui/prestige/ManagerInfoWidget.h"
#include "ui/welcomeback/IWelcomeBackMenuEventsListener.h"

#include <memory>
#include <set>
#include <string>

namespace game {
class IAwaySimulationResult;
class IAwayTimeService;
} // namespace game
namespace game::premium {
class IPremiumCurrencyController;
}
namespace kernel {
class IColorLibrary;
}

namespace ui {

// The screen that greets the player after time away: the money earned meanwhile, the fires put out and
// how the time away compares with the counted limit. The money may be doubled by a video or tripled for
// gems, once per filling; the screen has no close of its own, only Continue.
class WelcomeBackMenu : public FireMenu {
public:
    static constexpr const char* SHOP_CLOSE_EVENT = "BACK_TO_WELCOME_MENU";
    static constexpr int MULTIPLY_GEMS_COST = 25;
    static constexpr float APPLIED_TAB_BOUNCINESS = 1.7f;
    static constexpr float APPLIED_TAB_SECONDS = 0.2f;

    WelcomeBackMenu() = default;
    WelcomeBackMenu(const WelcomeBackMenu& other)
        : FireMenu(other), _moneyLabel(other._moneyLabel), _firesLabel(other._firesLabel),
          _timeLimitLabel(other._timeLimitLabel), _timeLimitDescLabel(other._timeLimitDescLabel),
          _x2Button(other._x2Button), _x3Button(other._x3Button), _continueButton(other._continueButton),
          _multiplierAppliedTab(other._multiplierAppliedTab), _multiplierAppliedLabel(other._multiplierAppliedLabel),
          _managerWidget(other._managerWidget), _shopMenu(other._shopMenu)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetListener(IWelcomeBackMenuEventsListener* listener) { _listener = listener; }
    // A new result: its income, both multipliers offered again, the gems price set and judged now.
    void SetData(std::shared_ptr<game::IAwaySimulationResult> result);
    void Refresh();
    // The tripling's spend went through (this screen was on top).
    void OnGemsSpendSuccess() override;

    const std::shared_ptr<game::IAwaySimulationResult>& SimulationResult() const { return _simulationResult; }
    double IncomeAmount = 0.0;
    float MaxAwayTime() const { return _maxAwayTime; }
    // 1 until a multiplier is applied, then 2 or 3.
    int AppliedMultiplier() const { return _appliedMultiplier; }
    bool IsVideoPending() const { return _x2Pending; }
    bool IsGemsSpendPending() const { return _x3Pending; }
    ShopMenu* Shop() const { return _shopMenu.get(); }

    std::shared_ptr<game::premium::IPremiumCurrencyController> _gems;
    std::shared_ptr<game::IAwayTimeService> _awayTimeService;
    std::shared_ptr<kernel::IColorLibrary> _colorLibrary;

    platform::engine::Handle<platform::ui::Text> _moneyLabel;
    platform::engine::Handle<platform::ui::Text> _firesLabel;
    platform::engine::Handle<platform::ui::Text> _timeLimitLabel;
    platform::engine::Handle<platform::ui::Text> _timeLimitDescLabel;
    platform::engine::Handle<VideoButton> _x2Button;
    platform::engine::Handle<BuyButton> _x3Button;
    platform::engine::Handle<ButtonBase> _continueButton;
    platform::engine::Handle<platform::ui::CanvasGroup> _multiplierAppliedTab;
    platform::engine::Handle<platform::ui::Text> _multiplierAppliedLabel;
    // The manager that extends the counted time away: hired, or a way to the shop.
    platform::engine::Handle<ManagerInfoWidget> _managerWidget;
    platform::engine::Handle<ShopMenu> _shopMenu;

    static void JsonFields(platform::json::FieldList<WelcomeBackMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_moneyLabel", &WelcomeBackMenu::_moneyLabel);
        f.Field("_firesLabel", &WelcomeBackMenu::_firesLabel);
        f.Field("_timeLimitLabel", &WelcomeBackMenu::_timeLimitLabel);
        f.Field("_timeLimitDescLabel", &WelcomeBackMenu::_timeLimitDescLabel);
        f.Field("_x2Button", &WelcomeBackMenu::_x2Button);
        f.Field("_x3Button", &WelcomeBackMenu::_x3Button);
        f.Field("_continueButton", &WelcomeBackMenu::_continueButton);
        f.Field("_multiplierAppliedTab", &WelcomeBackMenu::_multiplierAppliedTab);
        f.Field("_multiplierAppliedLabel", &WelcomeBackMenu::_multiplierAppliedLabel);
        f.Field("_managerWidget", &WelcomeBackMenu::_managerWidget);
        f.Field("_shopMenu", &WelcomeBackMenu::_shopMenu);
    }

protected:
    // Neither the close button nor the back key leaves this screen: only Continue does.
    void OnCloseButtonClicked() override {}
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void GainFocusInternal() override;
    void TickInternal(float deltaTime) override;

private:
    bool CanOfferMultiplier() const { return _appliedMultiplier == 1 && !_x2Pending && !_x3Pending; }
    void OnX2Clicked();
    void OnVideoWatched();
    void OnVideoEnded() { _x2Pending = false; }
    void OnX3Clicked();
    void OnContinueClicked();
    void OnMultiplierApplied(int multiplier);

    IWelcomeBackMenuEventsListener* _listener = nullptr;
    std::shared_ptr<game::IAwaySimulationResult> _simulationResult;
    float _maxAwayTime = 0.0f;
    int _appliedMultiplier = 1;
    bool _x2Pending = false;
    bool _x3Pending = false;
    // The focus came back while the spend was pending: the popups above have closed, so on the next
    // frame (after a success callback of the same hide has had its turn) the spend is no longer pending.
    bool _x3EndOnNextTick = false;
    platform::tween::Sequence _appliedSequence;
    std::set<std::string> _warnedColours;
    platform::engine::Event<>::Id _x2ClickId = 0, _watchedId = 0, _canceledId = 0, _errorId = 0, _x3ClickId = 0,
                                  _continueId = 0;
    bool _listening = false;
};

} // namespace ui
