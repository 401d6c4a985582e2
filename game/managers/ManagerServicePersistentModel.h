/*
 * Carries the hired manager ids between the service and the save text.
 */
#pragma once

#include "platform/json/FieldList.h"

#include <string>
#include <vector>

namespace game::managers {

// The saved managers: the hired ids in hiring order.
struct ManagerServicePersistentModel {
    // Order counts: the service adds the managers' float values in this order, and float sums can
    // differ when the order does.
    std::vector<std::string> unlockedManagers;

    ManagerServicePersistentModel() = default;
    explicit ManagerServicePersistentModel(std::vector<std::string> managers) : unlockedManagers(std::move(managers)) {}

    static void JsonFields(platform::json::FieldList<ManagerServicePersistentModel>& f)
    {
        f.Field("unlockedManagers", &ManagerServicePersistentModel::unlockedManagers);
    }
};

} // namespace game::managers
