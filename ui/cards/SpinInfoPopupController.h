#pragma once

#include "ui/MenuController.h"
#include "ui/cards/ISpinInfoPopupEventsListener.h"
#include "ui/cards/SpinInfoPopup.h"

#include <memory>

namespace meta {
class ICardsService;
}

namespace ui {

// Shows a pack and opens it: the popup goes, the loading popup comes, and the opening starts once it is up.
class SpinInfoPopupController : public MenuController<SpinInfoPopup>, public ISpinInfoPopupEventsListener {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;
    void SetCardsService(std::shared_ptr<meta::ICardsService> cards) { _cardsService = std::move(cards); }

    using MenuControllerBase::ShowMenu;
    // Fills the popup with the pack and shows it.
    virtual void ShowMenu(const meta::FireGachaSpinStaticModel& spin);
    // The opening's result goes to the cards listener, which takes the loading popup down.
    void LaunchSpin(const meta::FireGachaSpinStaticModel& spin) override;

protected:
    void InitializeInternal() override;

private:
    // Weak: the cards service's listener holds the interface root, which holds this controller.
    std::weak_ptr<meta::ICardsService> _cardsService;
};

} // namespace ui
