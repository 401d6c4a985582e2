#pragma once

#include "game/currencies/CurrencyPersistentSlot.h"

namespace game::currencies {

// The money controller's slot.
class MoneyCurrencyPersistentService : public CurrencyPersistentSlot {
public:
    using Interfaces = platform::di::TypeList<ICurrencyPersistenceService<CurrencySaveModel>>;
};

} // namespace game::currencies
