#pragma once

#include "game/currencies/CurrencyPersistentSlot.h"

namespace game::currencies {

// The parts controller's slot.
class PartsCurrencyPersistentService : public CurrencyPersistentSlot {
public:
    using Interfaces = platform::di::TypeList<ICurrencyPersistenceService<CurrencySaveModel>>;
};

} // namespace game::currencies
