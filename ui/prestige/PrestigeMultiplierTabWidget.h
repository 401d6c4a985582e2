/*
 * Declares the tab that presents the next prestige and reports its button's click. Its state comes
 * from three sides: JsonFields ties the scene references to their keys, Inject looks up the
 * services, and the menu sets the listener. The menu also drives it, passing on initialization,
 * subscription, refresh and ticks. The private pair at the end tracks the one click subscription.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Text.h"
#include "ui/buttons/BuyButton.h"
#include "ui/framework/BaseWidget.h"
#include "ui/prestige/PrestigeBar.h"

#include <memory>
#include <vector>

namespace game {
class IPrestigeService;
class IPrestigeLevelUpDataService;
} // namespace game
namespace game::currencies {
class ICurrenciesService;
}

namespace ui {

class IPrestigeMenuEventsListener;

// What a prestige would give now: the money multiplier before and after, the tech reward, and the
// price button that starts it; at the last prestige level only the max tab.
class PrestigeMultiplierTabWidget : public BaseWidget, public platform::di::IInjectable {
public:
    PrestigeMultiplierTabWidget() = default;
    // A copy keeps the scene's references; services, listener and subscriptions are the original's.
    PrestigeMultiplierTabWidget(const PrestigeMultiplierTabWidget& other)
        : BaseWidget(other), _prestigeBar(other._prestigeBar), _nextMultiplierTab(other._nextMultiplierTab),
          _prestigeButton(other._prestigeButton), _maxTab(other._maxTab),
          _currentMoneyMultipliers(other._currentMoneyMultipliers), _nextMoneyMultiplier(other._nextMoneyMultiplier),
          _prestigeTechsAmount(other._prestigeTechsAmount)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Does nothing without the prestige service. At the last level it stops after switching the
    // tabs, so the price and texts keep their earlier values.
    void Refresh();
    // The minute changes nothing here: the button follows the balance every frame.
    void OnGameMinuteElapsed(int /*unifiedTime*/) {}

    // Not owned: PrestigeMenu::SetListener puts it here, and it must stay alive as long as clicks
    // can arrive. Null makes a click do nothing.
    IPrestigeMenuEventsListener* _listener = nullptr;
    // The tab's own methods do not refresh it; PrestigeMenu::Refresh reaches it through this
    // handle.
    platform::engine::Handle<PrestigeBar> _prestigeBar;
    // Shown together with the button while a next level exists; `_maxTab` is shown exactly when
    // these two are not.
    platform::engine::Handle<platform::engine::GameObject> _nextMultiplierTab;
    platform::engine::Handle<BuyButton> _prestigeButton;
    platform::engine::Handle<platform::engine::GameObject> _maxTab;
    // Every label here gets the same text, the multiplier before the prestige; the list may be
    // empty.
    std::vector<platform::engine::Handle<platform::ui::Text>> _currentMoneyMultipliers;
    platform::engine::Handle<platform::ui::Text> _nextMoneyMultiplier;
    platform::engine::Handle<platform::ui::Text> _prestigeTechsAmount;
    std::shared_ptr<game::IPrestigeService> _prestigeService;
    std::shared_ptr<game::currencies::ICurrenciesService> _currencies;
    // May be null: the tabs and the price still work, and only the multipliers and the reward stay
    // as they were.
    std::shared_ptr<game::IPrestigeLevelUpDataService> _prestigeLevelUpDataService;

    // The strings are the keys of the serialized data, so renaming a member must not change its
    // string. Services, listener and subscription are left out because they are set at run time.
    static void JsonFields(platform::json::FieldList<PrestigeMultiplierTabWidget>& f)
    {
        f.Field("_prestigeBar", &PrestigeMultiplierTabWidget::_prestigeBar);
        f.Field("_nextMultiplierTab", &PrestigeMultiplierTabWidget::_nextMultiplierTab);
        f.Field("_prestigeButton", &PrestigeMultiplierTabWidget::_prestigeButton);
        f.Field("_maxTab", &PrestigeMultiplierTabWidget::_maxTab);
        f.Field("_currentMoneyMultipliers", &PrestigeMultiplierTabWidget::_currentMoneyMultipliers);
        f.Field("_nextMoneyMultiplier", &PrestigeMultiplierTabWidget::_nextMoneyMultiplier);
        f.Field("_prestigeTechsAmount", &PrestigeMultiplierTabWidget::_prestigeTechsAmount);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void OnPrestigeButtonClicked();

    // Meaningful only while `_listening` is true; test the flag, not this value.
    platform::engine::Event<>::Id _clickId = 0;
    bool _listening = false;
};

} // namespace ui
