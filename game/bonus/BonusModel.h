#pragma once

#include "game/bonus/BonusStaticModel.h"
#include "game/bonus/IBonusLevelProvider.h"

#include <memory>

namespace game::bonus {

// A bonus record read at the level its provider reports; nothing is cached.
class BonusModel {
public:
    BonusModel(std::shared_ptr<BonusStaticModel> staticModel, std::shared_ptr<IBonusLevelProvider> levelProvider)
        : _levelProvider(std::move(levelProvider)), _template(std::move(staticModel))
    {
    }

    const std::shared_ptr<BonusStaticModel>& Template() const { return _template; }
    // The provider's level; 0 without a provider.
    int32_t CurrentLevel() const { return _levelProvider ? _levelProvider->GetCurrentLevel() : 0; }
    // The value at the current level, capped by maxLevel and then by the list; -1 for an empty list.
    float CurrentBonus() const;

private:
    std::shared_ptr<IBonusLevelProvider> _levelProvider;
    std::shared_ptr<BonusStaticModel> _template;
};

} // namespace game::bonus
