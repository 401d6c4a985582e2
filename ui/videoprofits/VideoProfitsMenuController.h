#pragma once

#include "ui/MenuController.h"
#include "ui/videoprofits/IVideoProfitsMenuEventsListener.h"
#include "ui/videoprofits/VideoProfitsMenu.h"

#include <memory>

namespace meta::video::Secondary {
class IVideoProfitsService;
}

namespace ui {

// Adds the watched video's time and hands the player over to the shop.
class VideoProfitsMenuController : public MenuController<VideoProfitsMenu>, public IVideoProfitsMenuEventsListener {
public:
    static constexpr const char* SHOP_EVENT = "SHOP_BUTTON_CLICKED";

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Shows the screen, then fills it.
    platform::tween::Sequence Show();

    // Hides the screen, then asks the flow for the shop once the hide has finished.
    void OnShopButtonClicked() override;
    void OnVideoWatched() override;

    std::shared_ptr<meta::video::Secondary::IVideoProfitsService> _videoProfitsService;

protected:
    void InitializeInternal() override;
};

} // namespace ui
