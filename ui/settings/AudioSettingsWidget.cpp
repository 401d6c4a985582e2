/*
 * Connects the music and sound switches of the settings to the mute state of the two audio
 * services. A switch change goes to its service through a callback, and Refresh carries the
 * service state back to the switches. Subscribing and unsubscribing are paired by a flag and the
 * stored listener ids. Each switch and each service may be absent without affecting the other
 * pair.
 */
#include "ui/settings/AudioSettingsWidget.h"

#include "kernel/audio/IMusicService.h"
#include "kernel/audio/ISoundService.h"
#include "platform/di/Container.h"

namespace ui {

using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList AudioSettingsWidget::Needs()
{
    return {Need::Optional<kernel::IMusicService>(), Need::Optional<kernel::ISoundService>()};
}

void AudioSettingsWidget::Inject(platform::di::Container& container)
{
    _musicService = container.TryResolve<kernel::IMusicService>();
    _soundService = container.TryResolve<kernel::ISoundService>();
}

void AudioSettingsWidget::InitializeInternal()
{
    if (auto* toggle = _musicToogleButton.get()) toggle->Initialize();
    if (auto* toggle = _soundToogleButton.get()) toggle->Initialize();
}

void AudioSettingsWidget::DisposeInternal()
{
    if (auto* toggle = _musicToogleButton.get()) toggle->Dispose();
    if (auto* toggle = _soundToogleButton.get()) toggle->Dispose();
}

void AudioSettingsWidget::SubscribeToEventsInternal()
{
    // A second subscription would overwrite the stored ids, and the first callbacks could then no
    // longer be removed.
    if (_listening) return;
    // The callbacks hold a handle instead of this, so a change that arrives after the widget is
    // gone does nothing.
    const auto self = Handle<AudioSettingsWidget>::From(this);
    if (auto* toggle = _musicToogleButton.get())
        _musicListener = toggle->OnValueChanged.Add([self](bool isOn) {
            auto* widget = self.get();
            // The switch says "on" and the service says "muted", hence the negation: isOn true
            // sets muted to false.
            if (widget && widget->_musicService) widget->_musicService->SetIsMuted(!isOn);
        });
    if (auto* toggle = _soundToogleButton.get())
        _soundListener = toggle->OnValueChanged.Add([self](bool isOn) {
            auto* widget = self.get();
            if (widget && widget->_soundService) widget->_soundService->SetIsMuted(!isOn);
        });
    _listening = true;
}

void AudioSettingsWidget::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    if (auto* toggle = _musicToogleButton.get()) toggle->OnValueChanged.Remove(_musicListener);
    if (auto* toggle = _soundToogleButton.get()) toggle->OnValueChanged.Remove(_soundListener);
    _listening = false;
}

void AudioSettingsWidget::Refresh()
{
    // The same negation in the other direction; a missing service shows its switch as off.
    if (auto* toggle = _musicToogleButton.get()) toggle->UpdateSwitch(_musicService && !_musicService->IsMuted(), true);
    if (auto* toggle = _soundToogleButton.get()) toggle->UpdateSwitch(_soundService && !_soundService->IsMuted(), true);
}

} // namespace ui
