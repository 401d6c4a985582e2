#pragma once

#include "game/globals/GlobalStaticModel.h"

#include <memory>
#include <string>

namespace game {

// Where the globals module reads its balance entries (the game's balance model answers it).
class IGlobalsStaticModelsService {
public:
    virtual ~IGlobalsStaticModelsService() = default;
    // The entry of the key, or none.
    virtual std::shared_ptr<GlobalStaticModel> FindGlobalBalanceEntry(const std::string& id) const = 0;
};

} // namespace game
