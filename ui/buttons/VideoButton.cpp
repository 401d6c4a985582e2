/*
 * Plays a video on a click and reports the outcome as an event. Refresh allows the press only
 * while the service has a video, and SubscribeToEvents hooks the click. Each click hands the
 * service a new ButtonListener, which passes the answer back to the button, and the button raises
 * the matching event. Nothing here calls Refresh, so the owner must do so when availability may
 * have changed.
 */
#include "ui/buttons/VideoButton.h"

#include "meta/video/IVideoService.h"
#include "platform/di/Container.h"

namespace ui {

using platform::engine::Handle;

namespace {

// The service keeps its listener until the video ends, which may outlive the button: the answer goes
// through the button's handle, and a button destroyed meanwhile hears nothing.
class ButtonListener final : public meta::video::Primary::IVideoEventsListener {
public:
    explicit ButtonListener(Handle<VideoButton> button) : _button(button) {}
    void OnVideoFinished() override
    {
        if (auto* button = _button.get()) button->OnVideoFinished();
    }
    void OnVideoCanceled() override
    {
        if (auto* button = _button.get()) button->OnVideoCanceled();
    }
    void OnVideoError() override
    {
        if (auto* button = _button.get()) button->OnVideoError();
    }

private:
    Handle<VideoButton> _button;
};

} // namespace

// The copy has no service and no click listener: it needs Inject and SubscribeToEvents before a
// click does anything.
VideoButton::VideoButton(const VideoButton& other)
    : ButtonBase(other),
      meta::video::Primary::IVideoEventsListener(),
      _videoAvailableSprite(other._videoAvailableSprite),
      _videoAvailableGroup(other._videoAvailableGroup),
      _context(other._context)
{
}

platform::di::NeedList VideoButton::Needs()
{
    platform::di::NeedList needs = ButtonBase::Needs();
    needs.push_back(platform::di::Need::Optional<meta::video::Primary::IVideoService>());
    return needs;
}

void VideoButton::Inject(platform::di::Container& container)
{
    ButtonBase::Inject(container);
    _videoService = container.TryResolve<meta::video::Primary::IVideoService>();
}

void VideoButton::Refresh()
{
    // A missing service counts as no video, which disables the button.
    const bool available = _videoService && _videoService->HasVideo();
    SetInteractable(available);
    if (available)
        if (auto* background = _background.get()) background->spriteName = _videoAvailableSprite;
    if (auto* group = _videoAvailableGroup.get()) group->alpha = 1.0f;
}

void VideoButton::SubscribeToEvents()
{
    // Dropping the earlier listener first keeps a repeated call from requesting two videos for one
    // click.
    UnSubscribeToEvents();
    const Handle<VideoButton> self = Handle<VideoButton>::From(this);
    _clickListener = onClick.Add([self] {
        if (auto* button = self.get()) button->OnClicked();
    });
}

void VideoButton::UnSubscribeToEvents()
{
    if (_clickListener != 0) onClick.Remove(_clickListener);
    _clickListener = 0;
}

void VideoButton::OnClicked()
{
    if (!_videoService) return;
    // The shared pointer lets the service hold the listener as long as it needs without owning the
    // button.
    _videoService->WatchVideo(_context, std::make_shared<ButtonListener>(Handle<VideoButton>::From(this)));
}

// Raised only for a finished video; a cancelled or failed one raises its own event instead.
void VideoButton::OnVideoFinished() { onVideoWatched.Invoke(); }
void VideoButton::OnVideoCanceled() { onVideoCanceled.Invoke(); }
void VideoButton::OnVideoError() { onVideoError.Invoke(); }

} // namespace ui
