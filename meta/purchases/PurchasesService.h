/*
 * Declares a purchase that answers through one of three callbacks, together with the offer lookup
 * it relies on and the popup step that precedes each answer.
 */
#pragma once

#include "meta/purchases/IInGameSystem.h"
#include "platform/di/IInjectable.h"

#include <functional>
#include <memory>

namespace platform::di {
class Container;
}
namespace server::gamedata {
class IGameStaticModel;
}
namespace ui {
class FireUISystem;
}

namespace meta {

class InGameSystem;

// The game's in-game purchase: behind the loading popup, with one response per outcome.
class PurchasesService : public platform::di::IInjectable {
public:
    using Response = std::function<void()>;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void PurchaseInGame(const InGameData& data, Response onSuccess, Response onFailure, Response onCancel);
    std::shared_ptr<server::gamedata::InGameStaticModel> GetInGame(const std::string& id) const;

private:
    // An empty response is allowed: the popup is hidden and nothing else happens.
    void HidePopupThen(Response response);

    std::shared_ptr<ui::FireUISystem> _uiSystem;
    std::shared_ptr<server::gamedata::IGameStaticModel> _staticModel;
    // The concrete type, since the callback overload used here is not in IInGameSystem; when null,
    // a purchase ends in onFailure.
    std::shared_ptr<InGameSystem> _inGameSystem;
};

} // namespace meta
