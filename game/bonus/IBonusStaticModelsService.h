#pragma once

#include "game/bonus/BonusStaticModel.h"

#include <memory>
#include <string>
#include <vector>

namespace game::bonus {

// Where the bonus module reads its records.
class IBonusStaticModelsService {
public:
    virtual ~IBonusStaticModelsService() = default;
    virtual std::vector<std::string> BonusStaticIds() const = 0;
    virtual std::shared_ptr<BonusStaticModel> GetStaticModel(const std::string& id) const = 0;
};

} // namespace game::bonus
