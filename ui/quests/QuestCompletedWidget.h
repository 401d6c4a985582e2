#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/ButtonBase.h"

#include <memory>
#include <string>
#include <vector>

namespace meta {
class QuestController;
}

namespace ui {

class FireUISystem;

// The main screen's notice of a completed quest: it pops up once per quest and opens the quests screen
// when tapped.
class QuestCompletedWidget : public ButtonBase {
public:
    static constexpr float BOUNCINESS = 1.7f;
    static constexpr float SCALE_SECONDS = 0.2f;
    static constexpr const char* QUESTS_EVENT = "QUESTS_BUTTON_CLICKED";

    QuestCompletedWidget() = default;
    QuestCompletedWidget(const QuestCompletedWidget& other)
        : ButtonBase(other), _canvasGroup(other._canvasGroup), _timeInScreen(other._timeInScreen)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void SetUISystem(FireUISystem* uiSystem);

    void ShowNotification(const std::shared_ptr<meta::QuestController>& quest);
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    bool IsSubscribed() const { return _subscribed; }
    bool IsRunning() const { return _sequence.IsActive(); }
    const std::vector<std::string>& Announced() const { return _questNotificated; }
    // Room to announce `quests` quests, taken as the main screen shows: each is announced once, on the
    // frame it completes.
    void ReserveAnnouncements(size_t quests) { _questNotificated.reserve(quests); }

    platform::engine::Handle<platform::ui::CanvasGroup> _canvasGroup;
    float _timeInScreen = 1.5f;

    static void JsonFields(platform::json::FieldList<QuestCompletedWidget>& f)
    {
        f.Base<ButtonBase>();
        f.Field("_canvasGroup", &QuestCompletedWidget::_canvasGroup);
        f.Field("_timeInScreen", &QuestCompletedWidget::_timeInScreen);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void ShowClickDownAnimation(float duration) override;
    void ShowClickReleasedAnimation(float duration) override;

private:
    void OnTapped();

    platform::engine::Handle<FireUISystem> _uiSystem;
    // Only for this widget's life: after a restart a completed, unclaimed quest is announced again.
    std::vector<std::string> _questNotificated;
    platform::tween::Sequence _sequence;
    platform::engine::Event<>::Id _tapListener = 0;
    bool _subscribed = false;
};

} // namespace ui
