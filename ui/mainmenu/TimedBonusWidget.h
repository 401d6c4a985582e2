#pragma once

#include "platform/ui/Text.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"

#include <memory>
#include <string>

namespace meta {
class ITimedBonusService;
class TimedBonusController;
}

namespace ui {

// The countdown of one running timed bonus on the main screen.
class TimedBonusWidget : public platform::engine::Component {
public:
    void Show(meta::TimedBonusController& bonus);
    void Hide();
    void Tick(float deltaTime);
    bool IsVisible() const;
    // The service that runs the bonuses. It drops a bonus on the tick that ends it, so the widget asks it
    // whether its bonus still runs before reading it again.
    void SetService(std::shared_ptr<meta::ITimedBonusService> service) { _service = std::move(service); }
    meta::TimedBonusController* Bonus() const { return _timedBonus; }

    static void JsonFields(platform::json::FieldList<TimedBonusWidget>& f)
    {
        f.Field("_timeLeft", &TimedBonusWidget::_timeLeft);
    }

    platform::engine::Handle<platform::ui::Text> _timeLeft;

private:
    void WriteTimeLeft();

    bool IsStillRunning() const;

    meta::TimedBonusController* _timedBonus = nullptr;
    int _type = 0;
    std::shared_ptr<meta::ITimedBonusService> _service;
    int _shownSeconds = -1;
};

// The main screen's two timed-bonus countdowns, one per kind of bonus.
class TimedBonusWidgetsController : public platform::engine::Component, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void SetService(std::shared_ptr<meta::ITimedBonusService> service);

    void Initialize();
    void Show(meta::TimedBonusController& bonus);
    void Tick(float deltaTime);

    static void JsonFields(platform::json::FieldList<TimedBonusWidgetsController>& f)
    {
        f.Field("_speedX2Widget", &TimedBonusWidgetsController::_speedX2Widget);
        f.Field("_infiniteDepositWidget", &TimedBonusWidgetsController::_infiniteDepositWidget);
    }

    platform::engine::Handle<TimedBonusWidget> _speedX2Widget;
    platform::engine::Handle<TimedBonusWidget> _infiniteDepositWidget;

private:
    std::shared_ptr<meta::ITimedBonusService> _service;
};

} // namespace ui
