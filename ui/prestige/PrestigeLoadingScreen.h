#pragma once

#include "game/prestige/PrestigeLevelUpData.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/BackgroundParallax.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/MenuAnimation.h"
#include "ui/prestige/PrestigeLoadingScreenInfoTabWidget.h"

#include <memory>

namespace game {
class IPrestigeService;
}
namespace game::currencies {
class ICurrenciesService;
}

namespace ui {

// The loading screen of the city's rebuilding after a prestige: over a scrolling background it counts
// the money multiplier and then the tech reward from their old to their new values. The change of scene
// behind it goes on once the count has played.
class PrestigeLoadingScreen : public LoadingScreen {
public:
    static constexpr float PAUSE_SECONDS = 0.75f;

    PrestigeLoadingScreen() = default;
    PrestigeLoadingScreen(const PrestigeLoadingScreen& other)
        : LoadingScreen(other), moneyWidget(other.moneyWidget), techWidget(other.techWidget),
          _menuAnimation(other._menuAnimation), _backgroundParallax(other._backgroundParallax)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The money tab counts the multiplier from now to after; the tech tab from nothing to the reward.
    void SetData(const game::PrestigeLevelUpData& data);
    // The parallax moves only while the screen is up.
    bool CanRefreshParallax() const { return _canRefreshParallax; }

    std::shared_ptr<game::IPrestigeService> _prestigeService;
    std::shared_ptr<game::currencies::ICurrenciesService> _currencies;
    platform::engine::Handle<PrestigeLoadingScreenInfoTabWidget> moneyWidget;
    platform::engine::Handle<PrestigeLoadingScreenInfoTabWidget> techWidget;
    platform::engine::Handle<MenuAnimation> _menuAnimation;
    platform::engine::Handle<BackgroundParallax> _backgroundParallax;

    static void JsonFields(platform::json::FieldList<PrestigeLoadingScreen>& f)
    {
        f.Base<LoadingScreen>();
        f.Field("moneyWidget", &PrestigeLoadingScreen::moneyWidget);
        f.Field("techWidget", &PrestigeLoadingScreen::techWidget);
        f.Field("_menuAnimation", &PrestigeLoadingScreen::_menuAnimation);
        f.Field("_backgroundParallax", &PrestigeLoadingScreen::_backgroundParallax);
    }

    void Update() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    platform::tween::Sequence ShowInternal() override;
    platform::tween::Sequence HideInternal() override;
    void ShowInstantlyInternal() override;
    void HideInstantlyInternal() override;
    void PreShow() override;
    void PostHide() override;

private:
    // A show or hide still running ends first, with its steps, so the new one starts from its end state.
    void CompleteRunningSequence();

    platform::tween::Sequence _sequence;
    bool _canRefreshParallax = false;
};

} // namespace ui
