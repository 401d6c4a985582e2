/*
 * Ties the video button to the profits service: a watched video raises the button's event, the
 * menu passes it to the service and then refreshes the button. The button is initialized,
 * subscribed and disposed along with the menu. Its handle may be empty, so each step checks it
 * first.
 */
#include "ui/VideoProfitsMenu.h"

#include "meta/video/IVideoProfitsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"

namespace ui {

platform::di::NeedList VideoProfitsMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    // Optional here matches TryResolve in Inject: the screen still works without the service,
    // which is then null.
    needs.push_back(platform::di::Need::Optional<meta::video::Secondary::IVideoProfitsService>());
    return needs;
}

void VideoProfitsMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    _videoProfits = container.TryResolve<meta::video::Secondary::IVideoProfitsService>();
}

void VideoProfitsMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    if (VideoButton* button = _videoButton.get()) {
        button->Initialize();
        button->SetContext(VIDEO_CONTEXT);
    }
}

void VideoProfitsMenu::DisposeInternal()
{
    FireMenu::DisposeInternal();
    if (VideoButton* button = _videoButton.get()) button->Dispose();
}

void VideoProfitsMenu::SubscribeToEventsInternal()
{
    VideoButton* button = _videoButton.get();
    if (!button) return;
    button->SubscribeToEvents();
    // The listener captures this menu, so it must be removed before the menu is destroyed; the id
    // is kept for that.
    _watchedId = button->onVideoWatched.Add([this] { OnVideoWatched(); });
    _listening = true;
}

void VideoProfitsMenu::UnSubscribeToEventsInternal()
{
    VideoButton* button = _videoButton.get();
    // Without the flag, an unsubscribe that had no matching subscribe would try to remove a stale
    // or initial id.
    if (!button || !_listening) return;
    button->onVideoWatched.Remove(_watchedId);
    button->UnSubscribeToEvents();
    _listening = false;
}

void VideoProfitsMenu::PostShow()
{
    FireMenu::PostShow();
    if (VideoButton* button = _videoButton.get()) button->Refresh();
}

void VideoProfitsMenu::GainFocusInternal()
{
    FireMenu::GainFocusInternal();
    if (VideoButton* button = _videoButton.get()) button->Refresh();
}

void VideoProfitsMenu::OnVideoWatched()
{
    if (_videoProfits) _videoProfits->OnProfitVideoWatched();
    else platform::engine::Log::Error("#UI# VideoProfitsMenu has no video profits service; the video's reward is lost.");
    // Comes after the service call so the button reflects any change made there.
    if (VideoButton* button = _videoButton.get()) button->Refresh();
}

} // namespace ui
