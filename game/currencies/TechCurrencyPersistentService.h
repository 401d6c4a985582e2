#pragma once

#include "game/currencies/CurrencyPersistentSlot.h"

namespace game::currencies {

// The tech controller's slot.
class TechCurrencyPersistentService : public CurrencyPersistentSlot {
public:
    using Interfaces = platform::di::TypeList<ICurrencyPersistenceService<CurrencySaveModel>>;
};

} // namespace game::currencies
