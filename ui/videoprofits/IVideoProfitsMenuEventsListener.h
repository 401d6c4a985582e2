#pragma once

namespace ui {

// What the video-profits screen asks of its controller.
class IVideoProfitsMenuEventsListener {
public:
    virtual ~IVideoProfitsMenuEventsListener() = default;
    virtual void OnShopButtonClicked() = 0;
    virtual void OnVideoWatched() = 0;
};

} // namespace ui
