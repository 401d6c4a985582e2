/*
 * Connects the video-profits screen to the rest of the game. It registers itself as the screen's
 * listener on initialization; from then on a watched video goes to the profits service and a shop
 * click ends as an event to the UI flow. The screen redraws its progress as soon as the video call
 * returns, so the service is told directly, within that call.
 */
#include "ui/videoprofits/VideoProfitsMenuController.h"

#include "kernel/fsm/IFsm.h"
#include "meta/video/IVideoProfitsService.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "ui/FireUISystem.h"

namespace ui {

platform::di::NeedList VideoProfitsMenuController::Needs()
{
    platform::di::NeedList needs = MenuController<VideoProfitsMenu>::Needs();
    needs.push_back(platform::di::Need::Optional<meta::video::Secondary::IVideoProfitsService>());
    return needs;
}

void VideoProfitsMenuController::Inject(platform::di::Container& container)
{
    MenuController<VideoProfitsMenu>::Inject(container);
    _videoProfitsService = container.TryResolve<meta::video::Secondary::IVideoProfitsService>();
}

void VideoProfitsMenuController::InitializeInternal()
{
    if (VideoProfitsMenu* screen = GetMenu()) screen->SetListener(this);
}

platform::tween::Sequence VideoProfitsMenuController::Show()
{
    platform::tween::Sequence sequence = ShowMenu();
    if (VideoProfitsMenu* screen = GetMenu()) screen->Refresh();
    return sequence;
}

void VideoProfitsMenuController::OnShopButtonClicked()
{
    // The completion callback runs later and needs only the UI system, so it captures a handle to
    // that and not this controller; if the system is gone by then, no event is sent.
    const platform::engine::Handle<FireUISystem> ui = uiSystem;
    HideMenu().OnComplete([ui] {
        FireUISystem* system = ui.get();
        if (kernel::IFsm* flow = system ? system->UiFlow() : nullptr) flow->SendEvent(SHOP_EVENT);
    });
}

void VideoProfitsMenuController::OnVideoWatched()
{
    if (_videoProfitsService) _videoProfitsService->OnProfitVideoWatched();
    else platform::engine::Log::Error("#UI# No video profits service; the video's reward is lost.");
}

} // namespace ui
