/*
 * Fills the doubled-income offer and passes its two buttons' events to a listener. Initialization
 * writes the texts that stay fixed, the multiplier and the time limit, while Refresh redraws what
 * moves: the bar, the time left and the video button. Refresh runs before each show and again on
 * each elapsed game minute. The base class goes first when subscribing and last when
 * unsubscribing. Without the service, all times read as zero.
 */
#include "ui/videoprofits/VideoProfitsMenu.h"

#include "kernel/utils/ExtensionsUtil.h"
#include "meta/video/IVideoProfitsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/localization/Localization.h"
#include "ui/videoprofits/IVideoProfitsMenuEventsListener.h"

#include <cmath>
#include <fmt/format.h>

namespace ui {

using platform::engine::Handle;

platform::di::NeedList VideoProfitsMenu::Needs()
{
    // Starts from the base class's list, since Inject hands the container to the base as well.
    platform::di::NeedList needs = FireMenu::Needs();
    needs.push_back(platform::di::Need::Optional<meta::video::Secondary::IVideoProfitsService>());
    return needs;
}

void VideoProfitsMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    _videoProfitsService = container.TryResolve<meta::video::Secondary::IVideoProfitsService>();
}

void VideoProfitsMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (VideoButton* button = _videoButtonWidget.get()) {
        button->Initialize();
        button->SetContext(VIDEO_CONTEXT);
    }
    if (auto* button = _shopButton.get()) button->Initialize();
    // The bonus is what comes on top of the normal income, so 1.0 + 1.0 gives "x2".
    if (auto* label = _profitPercentage.get()) label->text = fmt::format("x{:.0f}", PROFIT_BONUS + 1.0);
    if (auto* label = _profitTime.get()) {
        const float limit = _videoProfitsService ? _videoProfitsService->GetProfitsLimitTime() : 0.0f;
        auto* texts = platform::localization::Localization::Shared();
        // Whole hours, rounded down: a limit of 21600 seconds gives 6, and 20000 would give 5.
        // Without the shared texts the number stands alone.
        label->text = fmt::format("{:.0f}", std::floor(limit / 3600.0f)) +
                      (texts ? texts->Get("CM_HOUR_SHORT", "COMMON") : std::string());
    }
}

void VideoProfitsMenu::DisposeInternal()
{
    FireMenu::DisposeInternal();
    if (VideoButton* button = _videoButtonWidget.get()) button->Dispose();
    if (auto* button = _shopButton.get()) button->Dispose();
}

void VideoProfitsMenu::SubscribeToEventsInternal()
{
    FireMenu::SubscribeToEventsInternal();
    // A second pass would add the callbacks twice and lose the first ids.
    if (_listening) return;
    const auto self = Handle<VideoProfitsMenu>::From(this);
    if (VideoButton* button = _videoButtonWidget.get()) {
        button->SubscribeToEvents();
        _watchedId = button->onVideoWatched.Add([self] {
            if (auto* menu = self.get()) menu->OnVideoWatched();
        });
    }
    if (auto* button = _shopButton.get())
        _shopId = button->onClick.Add([self] {
            if (auto* menu = self.get()) menu->OnShopButtonClicked();
        });
    _listening = true;
}

void VideoProfitsMenu::UnSubscribeToEventsInternal()
{
    if (_listening) {
        if (VideoButton* button = _videoButtonWidget.get()) {
            // Our callback comes off before the button's own subscriptions, the reverse of the
            // order in which they were added.
            button->onVideoWatched.Remove(_watchedId);
            button->UnSubscribeToEvents();
        }
        if (auto* button = _shopButton.get()) button->onClick.Remove(_shopId);
        _listening = false;
    }
    FireMenu::UnSubscribeToEventsInternal();
}

void VideoProfitsMenu::PreShow()
{
    FireMenu::PreShow();
    Refresh();
}

void VideoProfitsMenu::OnGameMinuteElapsed(int /*unifiedTime*/) { Refresh(); }

void VideoProfitsMenu::Refresh()
{
    RefreshProgress();
    RefreshVideoButton();
}

void VideoProfitsMenu::RefreshProgress()
{
    const float left = _videoProfitsService ? _videoProfitsService->GetProfitsRemainingTime() : 0.0f;
    const float limit = _videoProfitsService ? _videoProfitsService->GetProfitsLimitTime() : 0.0f;
    // A zero limit, or no service, sets the bar to 0 instead of dividing by zero; 10800 of 21600
    // seconds gives 0.5.
    if (auto* slider = _progressSlider.get()) slider->SetValue(limit > 0.0f ? left / limit : 0.0f);
    if (auto* label = _progressLabel.get()) label->text = kernel::ExtensionsUtil::ToShortReadableTime(left);
}

void VideoProfitsMenu::RefreshVideoButton()
{
    if (VideoButton* button = _videoButtonWidget.get()) button->Refresh();
}

void VideoProfitsMenu::OnVideoWatched()
{
    // The listener is told first, so that RefreshProgress reads the service after it has heard of
    // the video and the bar need not wait for the next game minute.
    if (_eventsListener) _eventsListener->OnVideoWatched();
    else platform::engine::Log::Error("#UI# The video-profits screen has no controller; the video's reward is lost.");
    RefreshProgress();
}

void VideoProfitsMenu::OnShopButtonClicked()
{
    if (_eventsListener) _eventsListener->OnShopButtonClicked();
}

} // namespace ui
