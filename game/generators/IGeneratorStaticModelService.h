#pragma once

#include "game/generators/GeneratorStaticModel.h"

#include <memory>
#include <string>
#include <vector>

namespace game::generators {

// Where the generators module reads its balance records (the game's balance model answers it).
class IGeneratorStaticModelService {
public:
    virtual ~IGeneratorStaticModelService() = default;
    // Every generator id, in the order of the balance data.
    virtual std::vector<std::string> GeneratorIds() const = 0;
    // The record, or none.
    virtual std::shared_ptr<GeneratorStaticModel> FindGeneratorStaticModel(const std::string& id) const = 0;
};

} // namespace game::generators
