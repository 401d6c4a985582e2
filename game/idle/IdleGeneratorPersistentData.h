#pragma once

#include "game/idle/IdleGeneratorModel.h"
#include "platform/json/FieldList.h"

#include <cstdint>
#include <string>

namespace game::idle {

// The saved form of a generator; the field names are the keys of the save text.
struct IdleGeneratorPersistentData {
    std::string id;
    std::string staticId;
    int32_t level = 0;

    IdleGeneratorPersistentData() = default;
    explicit IdleGeneratorPersistentData(const IdleGeneratorModel& model)
        : id(model.id), staticId(model.staticModel ? model.staticModel->id : std::string()), level(model.level)
    {
    }
    virtual ~IdleGeneratorPersistentData() = default;

    static void JsonFields(platform::json::FieldList<IdleGeneratorPersistentData>& f)
    {
        f.Field("id", &IdleGeneratorPersistentData::id);
        f.Field("staticId", &IdleGeneratorPersistentData::staticId);
        f.Field("level", &IdleGeneratorPersistentData::level);
    }
};

} // namespace game::idle
