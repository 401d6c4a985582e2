#pragma once

#include "meta/video/IVideoEventsListener.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/framework/ButtonBase.h"

#include <memory>
#include <string>

namespace meta::video::Primary {
class IVideoService;
}

namespace ui {

// A button that asks for a rewarded video for its placement and reports the outcome; the screen that
// owns it grants the reward. Its screen refreshes it when shown or focused, so it is pressable only
// while a video can be shown.
class VideoButton : public ButtonBase, public meta::video::Primary::IVideoEventsListener {
public:
    VideoButton() = default;
    // A copy keeps the settings; the service and listeners belong to the original.
    VideoButton(const VideoButton& other);

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    std::shared_ptr<meta::video::Primary::IVideoService> _videoService;
    std::string _videoAvailableSprite;
    platform::engine::Handle<platform::ui::CanvasGroup> _videoAvailableGroup;
    platform::engine::Event<> onVideoWatched;
    platform::engine::Event<> onVideoCanceled;
    platform::engine::Event<> onVideoError;

    void SetContext(const std::string& context) { _context = context; }
    const std::string& Context() const { return _context; }
    void Refresh();
    void SubscribeToEvents();
    void UnSubscribeToEvents();

    void OnVideoFinished() override;
    void OnVideoCanceled() override;
    void OnVideoError() override;

    static void JsonFields(platform::json::FieldList<VideoButton>& f)
    {
        f.Base<ButtonBase>();
        f.Field("_videoAvailableSprite", &VideoButton::_videoAvailableSprite);
        f.Field("_videoAvailableGroup", &VideoButton::_videoAvailableGroup);
        f.Field("_context", &VideoButton::_context);
    }

private:
    void OnClicked();

    std::string _context;
    platform::engine::Event<>::Id _clickListener = 0;
};

} // namespace ui
