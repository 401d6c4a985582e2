#pragma once

#include "game/prestige/PrestigeStaticModel.h"

#include <memory>
#include <string>

namespace game {

// The prestige module's view of the balance.
class IPrestigeStaticModelsService {
public:
    virtual ~IPrestigeStaticModelsService() = default;
    virtual std::shared_ptr<PrestigeStaticModel> GetPrestigeStaticModel(const std::string& id) const = 0;
};

} // namespace game
