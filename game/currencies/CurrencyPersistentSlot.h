#pragma once

#include "game/currencies/CurrencySaveModel.h"
#include "game/currencies/ICurrencyPersistenceService.h"
#include "platform/di/TypeInfo.h"

namespace game::currencies {

// A memory slot between one controller and the game's save model; it stores nothing of its own.
class CurrencyPersistentSlot : public ICurrencyPersistenceService<CurrencySaveModel> {
public:
    using Interfaces = platform::di::TypeList<ICurrencyPersistenceService<CurrencySaveModel>>;

    CurrencySaveModel Load() override { return saveModel; }
    void Save(const CurrencySaveModel& model) override { saveModel = model; }

    CurrencySaveModel saveModel;
};

} // namespace game::currencies
