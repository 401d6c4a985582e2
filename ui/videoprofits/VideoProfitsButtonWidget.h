/*
 * Declares a widget whose visible state is one enum value, recomputed from two services and not
 * set from outside. The handles to the button, label and container are filled by name through
 * JsonFields, and the services come in through Inject; the code tolerates any of them being
 * absent. The private fields are bookkeeping: the state last applied, the second last written and
 * the click subscription.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Text.h"
#include "ui/framework/BaseWidget.h"
#include "ui/framework/ButtonBase.h"

#include <memory>
#include <string>

namespace meta::tutorials::Secondary {
class ITutorialProgressService;
}
namespace meta::video::Secondary {
class IVideoProfitsService;
}

namespace ui {

class FireUISystem;

// The main screen's double-income button. It stays hidden until the second-vehicle tutorial is done,
// then offers the video, or counts down the doubling while it runs.
class VideoProfitsButtonWidget : public BaseWidget, public platform::di::IInjectable {
public:
    static constexpr const char* TUTORIAL_ID = "SECOND_VEHICLE";
    static constexpr const char* CLICK_EVENT = "VIDEO_PROFITS_BUTTON_CLICKED";
    // Undefined means nothing has been applied yet; the other three are the choices of NextState.
    enum class State { Undefined = 0, Hidden = 1, Available = 2, VideoActive = 3 };

    VideoProfitsButtonWidget() = default;
    // Copies only the base and the wired handles. State, subscription and injected services start
    // from their defaults, so a copy never takes itself for listening with an id that belongs to
    // the original; it needs its own Inject and Initialize.
    VideoProfitsButtonWidget(const VideoProfitsButtonWidget& other)
        : BaseWidget(other), _videoButton(other._videoButton), _countdownLabel(other._countdownLabel),
          _videoButtonContainer(other._videoButtonContainer)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    State CurrentState() const { return _state; }
    void Refresh();

    static void JsonFields(platform::json::FieldList<VideoProfitsButtonWidget>& f)
    {
        f.Field("_videoButton", &VideoProfitsButtonWidget::_videoButton);
        f.Field("_countdownLabel", &VideoProfitsButtonWidget::_countdownLabel);
        f.Field("_videoButtonContainer", &VideoProfitsButtonWidget::_videoButtonContainer);
    }

    platform::engine::Handle<FireUISystem> _uiSystem;
    std::shared_ptr<meta::video::Secondary::IVideoProfitsService> _videoProfitsService;
    std::shared_ptr<meta::tutorials::Secondary::ITutorialProgressService> _tutorialProgressService;
    platform::engine::Handle<ButtonBase> _videoButton;
    platform::engine::Handle<platform::ui::Text> _countdownLabel;
    platform::engine::Handle<platform::engine::GameObject> _videoButtonContainer;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    State NextState() const;
    void Apply(State state);
    void OnClicked();

    State _state = State::Undefined;
    // The whole second now on the label; -1 makes the next countdown refresh write it.
    int _shownSeconds = -1;
    platform::engine::Event<>::Id _clickId = 0;
    bool _listening = false;
};

} // namespace ui
