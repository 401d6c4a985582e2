/*
 * Declares the view half of a pair: the screen draws and reports, while the listener given to
 * SetListener acts on the two buttons. Widgets are reached through handles filled from JsonFields,
 * each of which may be empty, and the service is an optional injection. The listener must be set
 * before a button is used, because without one a watched video is only logged as an error and a
 * shop click is dropped.
 */
#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/FireMenu.h"
#include "ui/buttons/VideoButton.h"
#include "ui/framework/ButtonBase.h"

#include <memory>

namespace meta::video::Secondary {
class IVideoProfitsService;
}

namespace ui {

class IVideoProfitsMenuEventsListener;

// The doubled-income offer: income x2 for up to six hours, the time left on a bar, and a video for
// more time. It reads every value from the service at each refresh.
class VideoProfitsMenu : public FireMenu {
public:
    // The video button's context: the profits doubling.
    static constexpr const char* VIDEO_CONTEXT = "X2";
    // What the doubling adds to the income, as the offer states it.
    static constexpr double PROFIT_BONUS = 1.0;

    VideoProfitsMenu() = default;
    // The copy gets the widget handles named in the JSON fields but no service, listener or
    // subscription; those must be set up again for it.
    VideoProfitsMenu(const VideoProfitsMenu& other)
        : FireMenu(other), _videoButtonWidget(other._videoButtonWidget), _progressSlider(other._progressSlider),
          _progressLabel(other._progressLabel), _profitPercentage(other._profitPercentage),
          _profitTime(other._profitTime), _shopButton(other._shopButton)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The listener is not owned: it must outlive its use here, or be cleared with null.
    void SetListener(IVideoProfitsMenuEventsListener* listener) { _eventsListener = listener; }
    void Refresh();
    // The minute value is ignored; the call serves only as a tick that keeps the bar and the time
    // left current.
    void OnGameMinuteElapsed(int unifiedTime) override;

    static void JsonFields(platform::json::FieldList<VideoProfitsMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_videoButtonWidget", &VideoProfitsMenu::_videoButtonWidget);
        f.Field("_progressSlider", &VideoProfitsMenu::_progressSlider);
        f.Field("_progressLabel", &VideoProfitsMenu::_progressLabel);
        f.Field("_profitPercentage", &VideoProfitsMenu::_profitPercentage);
        f.Field("_profitTime", &VideoProfitsMenu::_profitTime);
        f.Field("_shopButton", &VideoProfitsMenu::_shopButton);
    }

    platform::engine::Handle<VideoButton> _videoButtonWidget;
    platform::engine::Handle<platform::ui::Slider> _progressSlider;
    platform::engine::Handle<platform::ui::Text> _progressLabel;
    platform::engine::Handle<platform::ui::Text> _profitPercentage;
    platform::engine::Handle<platform::ui::Text> _profitTime;
    platform::engine::Handle<ButtonBase> _shopButton;
    std::shared_ptr<meta::video::Secondary::IVideoProfitsService> _videoProfitsService;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;

private:
    void RefreshProgress();
    void RefreshVideoButton();
    void OnVideoWatched();
    void OnShopButtonClicked();

    IVideoProfitsMenuEventsListener* _eventsListener = nullptr;
    platform::engine::Event<>::Id _watchedId = 0;
    platform::engine::Event<>::Id _shopId = 0;
    // Keeps our callbacks from being added or removed twice; the ids above mean something only
    // while it is true.
    bool _listening = false;
};

} // namespace ui
