#pragma once

#include "meta/purchases/FireGachaSpinStaticModel.h"
#include "ui/MenuController.h"
#include "ui/SpinInfoPopup.h"

#include <optional>

namespace ui {

class SpinInfoPopupController : public MenuController<SpinInfoPopup> {
public:
    using MenuControllerBase::ShowMenu;
    // Keeps the pack for the popup and shows it.
    virtual void ShowMenu(const meta::FireGachaSpinStaticModel& spin)
    {
        shownSpin = spin;
        ShowMenu();
    }

    std::optional<meta::FireGachaSpinStaticModel> shownSpin;
};

} // namespace ui
