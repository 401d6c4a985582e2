/*
 * Holds two switch handles next to the two injected audio services they work with. The handles are
 * the widget's layout data: JsonFields lists them and the copy constructor carries them over. The
 * services, listener ids and _listening flag belong to one live instance and start empty in each
 * new one.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/buttons/ToggleButton.h"
#include "ui/framework/BaseWidget.h"

#include <memory>

namespace kernel {
class IMusicService;
class ISoundService;
} // namespace kernel

namespace ui {

// The music and sound switches: each shows whether its service plays and mutes it when turned off.
class AudioSettingsWidget : public BaseWidget, public platform::di::IInjectable {
public:
    AudioSettingsWidget() = default;
    // A copy starts with null services, zero listener ids and _listening false, so it needs its
    // own Inject and its own subscription; the original's registrations stay with the original.
    AudioSettingsWidget(const AudioSettingsWidget& other)
        : BaseWidget(other), _musicToogleButton(other._musicToogleButton), _soundToogleButton(other._soundToogleButton)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Refresh();

    static void JsonFields(platform::json::FieldList<AudioSettingsWidget>& f)
    {
        // The keys are plain strings, so renaming a member does not rename its key.
        f.Field("_musicToogleButton", &AudioSettingsWidget::_musicToogleButton);
        f.Field("_soundToogleButton", &AudioSettingsWidget::_soundToogleButton);
    }

    std::shared_ptr<kernel::IMusicService> _musicService;
    std::shared_ptr<kernel::ISoundService> _soundService;
    platform::engine::Handle<ToggleButton> _musicToogleButton;
    platform::engine::Handle<ToggleButton> _soundToogleButton;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    platform::engine::Event<bool>::Id _musicListener = 0;
    platform::engine::Event<bool>::Id _soundListener = 0;
    bool _listening = false;
};

} // namespace ui
