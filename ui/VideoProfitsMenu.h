/*
 * Declares a menu that owns neither its button nor the service alone: the button is reached
 * through an engine handle filled from JSON, the service through a shared pointer filled by
 * Inject. The remaining state tracks one event subscription.
 */
#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"
#include "ui/buttons/VideoButton.h"

#include <memory>

namespace meta::video::Secondary {
class IVideoProfitsService;
}

namespace ui {

// The video-profits screen: a title, its close button and the video button whose watched video starts
// the income-doubling timer.
class VideoProfitsMenu : public FireMenu {
public:
    // The video button's context: the profits doubling.
    static constexpr const char* VIDEO_CONTEXT = "X2";

    VideoProfitsMenu() = default;
    // Copies the base and the button handle only. The service, listener id and listening flag
    // start at their defaults, so a copy needs its own Inject and subscription and cannot remove
    // the source's listener.
    VideoProfitsMenu(const VideoProfitsMenu& other) : FireMenu(other), _videoButton(other._videoButton) {}

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    static void JsonFields(platform::json::FieldList<VideoProfitsMenu>& f)
    {
        f.Base<FireMenu>();
        // The key is a separate string, so renaming the member does not rename it in the data.
        f.Field("_videoButton", &VideoProfitsMenu::_videoButton);
    }

    platform::engine::Handle<VideoButton> _videoButton;
    std::shared_ptr<meta::video::Secondary::IVideoProfitsService> _videoProfits;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PostShow() override;
    void GainFocusInternal() override;

private:
    void OnVideoWatched();

    platform::engine::Event<>::Id _watchedId = 0;
    bool _listening = false;
};

} // namespace ui
