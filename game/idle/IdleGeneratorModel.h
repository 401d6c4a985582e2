/*
 * Holds a generator's changing level beside a shared pointer to its balance record, for the
 * controller to work on and the persistent data to copy from.
 */
#pragma once

#include "game/idle/IdleGeneratorStaticModel.h"
#include "platform/json/FieldList.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game::idle {

// The live state of one generator: which record it follows and its level (0 = not built).
struct IdleGeneratorModel {
    static constexpr int32_t NOT_BUILT_LEVEL = 0;

    std::string id;
    // May be null: the controller then takes the maximum level as 0, and the saved staticId is
    // empty.
    std::shared_ptr<IdleGeneratorStaticModel> staticModel;
    // IsBuilt needs a level above this starting value.
    int32_t level = NOT_BUILT_LEVEL;

    IdleGeneratorModel() = default;
    IdleGeneratorModel(std::string id, std::shared_ptr<IdleGeneratorStaticModel> staticModel)
        : id(std::move(id)), staticModel(std::move(staticModel))
    {
    }
    virtual ~IdleGeneratorModel() = default;

    static void JsonFields(platform::json::FieldList<IdleGeneratorModel>& f)
    {
        f.Field("id", &IdleGeneratorModel::id);
        f.Field("staticModel", &IdleGeneratorModel::staticModel);
        f.Field("level", &IdleGeneratorModel::level);
    }
};

} // namespace game::idle
