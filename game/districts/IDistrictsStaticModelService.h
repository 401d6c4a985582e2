#pragma once

#include "game/districts/DistrictStaticModel.h"

#include <memory>
#include <string>
#include <vector>

namespace game::districts {

// The districts module's view of the balance: district ids in data order and their records.
class IDistrictsStaticModelService {
public:
    virtual ~IDistrictsStaticModelService() = default;
    virtual std::vector<std::string> DistrictsIds() const = 0;
    virtual std::shared_ptr<DistrictStaticModel> FindDistrictStaticModel(const std::string& id) const = 0;
};

} // namespace game::districts
