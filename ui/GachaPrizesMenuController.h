#pragma once

#include "ui/MenuController.h"
#include "ui/GachaPrizesMenu.h"
#include "meta/cards/CardPackOpeningResult.h"

#include <optional>

namespace ui {

class GachaPrizesMenuController : public MenuController<GachaPrizesMenu> {
public:
    // Kept for the prize screen to play when it opens.
    virtual void SetData(const meta::CardPackOpeningResult& result)
    {
        data = result;
        ++setDataCalls;
    }

    std::optional<meta::CardPackOpeningResult> data;
    int setDataCalls = 0;
};

} // namespace ui
