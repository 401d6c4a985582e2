/*
 * Gives a workshop upgrade its identity at run time and in saved data; both forms hold only the
 * generator id, so a saved record can say which upgrades exist but not their levels.
 */
#pragma once

#include "game/generators/IGeneratorView.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/json/FieldList.h"

#include <string>

namespace game {

struct UpgradeModel {
    using Factory = platform::di::PlaceholderFactory<UpgradeModel, std::string>;
    explicit UpgradeModel(std::string generatorId) : id(std::move(generatorId)) {}
    std::string id;
};

struct UpgradePersistentModel {
    std::string id;

    UpgradePersistentModel() = default;
    // A null model gives an empty id instead of being dereferenced.
    explicit UpgradePersistentModel(const UpgradeModel* model) : id(model ? model->id : std::string()) {}

    static void JsonFields(platform::json::FieldList<UpgradePersistentModel>& f)
    {
        f.Field("id", &UpgradePersistentModel::id);
    }
};

// The upgrade's row in the workshop screen.
class IUpgradeView : public generators::IGeneratorView {};

} // namespace game
