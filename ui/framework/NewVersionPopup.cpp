/*
 * Turns a click on the download button into opening the address kept in the game settings. Inject
 * fetches the settings, the initialise hook readies the button, and the two subscription hooks add
 * and remove the click listener. Without a button nothing is hooked up; without settings or an
 * address a click is only logged.
 */
#include "ui/framework/NewVersionPopup.h"

#include "kernel/GameSettings.h"
#include "platform/di/Container.h"
#include "platform/engine/Log.h"
#include "platform/sdk/StorePageOpener.h"
#include "ui/framework/LoginErrorPopup.h"

namespace ui {

platform::di::NeedList NewVersionPopup::Needs()
{
    return {platform::di::Need::Optional<kernel::GameSettings>()};
}

void NewVersionPopup::Inject(platform::di::Container& container)
{
    _gameSettings = container.TryResolve<kernel::GameSettings>();
}

void NewVersionPopup::InitializeInternal()
{
    if (auto* button = downloadButton.get()) button->Initialize();
}

void NewVersionPopup::SubscribeToEventsInternal()
{
    auto* button = downloadButton.get();
    if (!button) return;
    // The listener holds a handle, not `this`, so a click that comes after the popup is gone does
    // nothing.
    _downloadListener = button->onClick.Add([h = platform::engine::Handle<NewVersionPopup>::From(this)] {
        if (auto* popup = h.get()) popup->OnDownloadButtonClicked();
    });
    _listening = true;
}

void NewVersionPopup::UnSubscribeToEventsInternal()
{
    // `_listening` tells whether `_downloadListener` is an id still to be removed, so a second
    // unsubscribe, or one without a subscribe, removes nothing.
    if (auto* button = downloadButton.get(); button && _listening) button->onClick.Remove(_downloadListener);
    _listening = false;
}

void NewVersionPopup::OnDownloadButtonClicked()
{
    if (!_gameSettings || _gameSettings->URL_GOOGLE_PLAY.empty()) {
        platform::engine::Log::Warning("No store page address is configured; the download button opens nothing");
        return;
    }
    platform::sdk::StorePageOpener::Shared()->OpenURL(_gameSettings->URL_GOOGLE_PLAY);
}

platform::tween::Sequence NewVersionPopup::ShowInternal() { return PopupShowSequence(canvasGroup(), contentArea.get()); }
platform::tween::Sequence NewVersionPopup::HideInternal() { return PopupHideSequence(canvasGroup(), contentArea.get()); }

} // namespace ui
