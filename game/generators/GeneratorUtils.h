#pragma once

#include "game/generators/IGeneratorController.h"

#include <functional>
#include <memory>
#include <vector>

namespace game::generators {

struct GeneratorUtils {
    // The sum of the value over the generators, accumulated in double precision; 0 for none.
    template <class GetGeneratorValue>
    static float Sum(const std::vector<std::shared_ptr<IGeneratorController>>& generators, GetGeneratorValue&& value)
    {
        double sum = 0.0;
        for (const std::shared_ptr<IGeneratorController>& generator : generators) {
            if (generator) sum += static_cast<double>(static_cast<float>(value(*generator)));
        }
        return static_cast<float>(sum);
    }
};

} // namespace game::generators
