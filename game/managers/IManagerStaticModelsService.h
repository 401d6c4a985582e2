/*
 * Gives the managers module its balance records, either one by id or the whole map for a walk over
 * hired and unhired managers alike.
 */
#pragma once

#include "game/managers/ManagerStaticModel.h"
#include "platform/json/OrderedMap.h"

#include <memory>
#include <string>

namespace game::managers {

// Where the managers module reads its records.
class IManagerStaticModelsService {
public:
    using Map = platform::json::OrderedMap<std::string, std::shared_ptr<ManagerStaticModel>>;
    virtual ~IManagerStaticModelsService() = default;
    // ManagersService takes a null result as an unknown id.
    virtual std::shared_ptr<ManagerStaticModel> FindManagerStaticModel(const std::string& id) const = 0;
    virtual const Map& GetManagerStaticModels() const = 0;
};

} // namespace game::managers
