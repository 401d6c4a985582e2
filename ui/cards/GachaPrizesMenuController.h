#pragma once

#include "meta/cards/CardPackOpeningResult.h"
#include "ui/MenuController.h"
#include "ui/cards/GachaPrizesMenu.h"
#include "ui/cards/IGachaPrizesMenuEventsListener.h"

namespace ui {

// Hands a pack's result to the prizes screen before the interface flow shows it.
class GachaPrizesMenuController : public MenuController<GachaPrizesMenu>, public IGachaPrizesMenuEventsListener {
public:
    virtual void SetData(const meta::CardPackOpeningResult& result)
    {
        if (auto* screen = GetMenu()) screen->SetData(result);
    }
};

} // namespace ui
