#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "ui/framework/BaseWidget.h"
#include "ui/header/AmountCount.h"
#include "ui/header/HeaderCurrencyWidget.h"
#include "ui/header/HeaderGemsWidget.h"

#include <memory>

namespace game::currencies {
class ICurrenciesService;
}

namespace ui {

// The top bar: money, tech and gems, and the money per second earned and consumed. It sits at its own
// order (99) except while a menu that wants it is showing, has focus or is hiding: then it is drawn
// just above that menu.
class FireHeader : public BaseWidget, public platform::di::IInjectable {
public:
    static constexpr int DEFAULT_ORDER_IN_LAYER = 99;
    static constexpr float FADE_ANIMATION_TIME = 0.2f;
    static constexpr float MONEY_PER_SECOND_SECONDS = 1.0f;

    FireHeader() = default;
    // A copy keeps the scene references; services and counts belong to the original.
    FireHeader(const FireHeader& other)
        : BaseWidget(other),
          platform::di::IInjectable(),
          _canvas(other._canvas),
          _canvasGroup(other._canvasGroup),
          _moneyWidget(other._moneyWidget),
          _moneyPerSecondLabel(other._moneyPerSecondLabel),
          _moneyPerSecondConsumedLabel(other._moneyPerSecondConsumedLabel),
          _partsWidget(other._partsWidget),
          _techWidget(other._techWidget),
          _gemsWidget(other._gemsWidget)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    virtual void Refresh();
    virtual void RefreshGems();
    virtual void ShowMoney(double amount);
    virtual void ShowTech(double amount);
    virtual void ShowMoneyOvertime(double amount);
    // The parts counter shows no amount.
    virtual void ShowParts(double amount);
    virtual void ShowMoneyPerSecond(double amount);
    virtual void ShowMoneyPerSecondConsumed(double amount);

    // Activates the bar and fades it in; Hide deactivates it at once.
    void Show();
    void Hide();
    // The bar's scene object is active in the hierarchy.
    bool IsVisible() const;
    void ChangeSortingOrder(int orderLayer);
    void ResetSortingLayer();
    int SortingOrder() const;
    bool IsOverMenu() const { return _isOverMenu; }
    double CurrentMoneyPerSecond() const { return _currentMoneyPerSecond; }

    // The counters' icons, the targets of the collect effects; none when a counter is missing.
    platform::engine::Transform* MoneyIcon() const;
    platform::engine::Transform* PartsIcon() const;
    platform::engine::Transform* TechIcon() const;

    static void JsonFields(platform::json::FieldList<FireHeader>& f)
    {
        f.Field("_canvas", &FireHeader::_canvas);
        f.Field("_canvasGroup", &FireHeader::_canvasGroup);
        f.Field("_moneyWidget", &FireHeader::_moneyWidget);
        f.Field("_moneyPerSecondLabel", &FireHeader::_moneyPerSecondLabel);
        f.Field("_moneyPerSecondConsumedLabel", &FireHeader::_moneyPerSecondConsumedLabel);
        f.Field("_partsWidget", &FireHeader::_partsWidget);
        f.Field("_techWidget", &FireHeader::_techWidget);
        f.Field("_gemsWidget", &FireHeader::_gemsWidget);
    }

    std::shared_ptr<game::currencies::ICurrenciesService> _currencies;
    platform::engine::Handle<platform::ui::Canvas> _canvas;
    platform::engine::Handle<platform::ui::CanvasGroup> _canvasGroup;
    platform::engine::Handle<HeaderCurrencyWidget> _moneyWidget;
    platform::engine::Handle<platform::ui::Text> _moneyPerSecondLabel;
    platform::engine::Handle<platform::ui::Text> _moneyPerSecondConsumedLabel;
    platform::engine::Handle<HeaderCurrencyWidget> _partsWidget;
    platform::engine::Handle<HeaderCurrencyWidget> _techWidget;
    platform::engine::Handle<HeaderGemsWidget> _gemsWidget;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    double _currentMoneyPerSecond = 0.0;
    AmountCount _moneyPerSecondTween;
    bool _isOverMenu = false;
};

} // namespace ui
