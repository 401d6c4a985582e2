/*
 * Buys an in-game offer for the screens, with the loading popup shown around the server call. The
 * purchase is packed into a closure that is handed to the popup, or run at once when there is no
 * popup. It looks the offer up, passes it to the in-game system and picks one of the caller's
 * three responses from the call's result. HidePopupThen hides the popup and runs that response
 * afterwards.
 */
#include "meta/purchases/PurchasesService.h"

#include "kernel/assertions/Debug.h"
#include "meta/purchases/InGameSystem.h"
#include "platform/di/Container.h"
#include "server/calls/InboxQuestCalls.h"
#include "server/gamedata/IGameStaticModel.h"
#include "ui/FireUISystem.h"
#include "ui/popups/LoadingPopupController.h"

namespace meta {

platform::di::NeedList PurchasesService::Needs()
{
    using platform::di::Need;
    return {Need::Optional<ui::FireUISystem>(), Need::Of<server::gamedata::IGameStaticModel>(),
            Need::Optional<InGameSystem>()};
}

void PurchasesService::Inject(platform::di::Container& container)
{
    _uiSystem = container.TryResolve<ui::FireUISystem>();
    _staticModel = container.Resolve<server::gamedata::IGameStaticModel>();
    _inGameSystem = container.TryResolve<InGameSystem>();
}

std::shared_ptr<server::gamedata::InGameStaticModel> PurchasesService::GetInGame(const std::string& id) const
{
    return _staticModel ? _staticModel->GetInGame(id) : nullptr;
}

void PurchasesService::HidePopupThen(Response response)
{
    auto popup = _uiSystem ? _uiSystem->loadingPopupController : nullptr;
    if (!popup) {
        if (response) response();
        return;
    }
    // The response moves into the callback, since it may run after this method has returned.
    popup->HideMenu().AppendCallback([response = std::move(response)] {
        if (response) response();
    });
}

void PurchasesService::PurchaseInGame(const InGameData& data, Response onSuccess, Response onFailure, Response onCancel)
{
    // Captured by value: the popup may run this after PurchaseInGame has returned and its
    // arguments are gone.
    auto start = [this, data, onSuccess, onFailure, onCancel] {
        auto inGame = GetInGame(data.id);
        kernel::Debug::Log("#InGame# Purchasing in game " + data.id);
        if (!inGame || !_inGameSystem) {
            // Nothing can be bought without the offer's record: the popup goes and the failure is told,
            // so the screen that asked is not left waiting.
            kernel::Debug::LogError("#InGame# Purchased of " + data.id + " failed. no in-game record or system");
            HidePopupThen(onFailure);
            kernel::Debug::Log("#InGame# Purchase of " + data.id + " finished.");
            return;
        }
        const std::string id = inGame->id;
        // The CallCallback overload is used because the outcome is read from call.result, which
        // tells a cancel (-1) from a failure (2).
        _inGameSystem->Purchase(inGame, "SHOP", InGameSystem::CallCallback([this, id, onSuccess, onFailure, onCancel](server::CallInGame& call) {
            const std::string head = "#InGame# Purchased of " + id;
            switch (call.result) {
            case 1:
                kernel::Debug::Log(head + " success.");
                HidePopupThen(onSuccess);
                break;
            case -1:
                kernel::Debug::Log(head + " canceled.");
                HidePopupThen(onCancel);
                break;
            case 2:
                kernel::Debug::LogError(head + " failed. " + std::to_string(call.errorCode));
                HidePopupThen(onFailure);
                break;
            default:
                kernel::Debug::Log(head + " unknown state.");
                // An unlisted result, 0 for example, only hides the popup; none of the three
                // responses runs.
                HidePopupThen(nullptr);
                break;
            }
            kernel::Debug::Log("#InGame# Purchase of " + id + " finished.");
        }));
    };
    auto popup = _uiSystem ? _uiSystem->loadingPopupController : nullptr;
    if (popup) popup->ShowMenu({}, {}, std::move(start));
    else start();
}

} // namespace meta
