#pragma once

#include "game/idle/IdleGeneratorPersistentData.h"
#include "platform/json/FieldList.h"

namespace game::generators {

// The saved form of a generator (id, staticId, level); the save model keys these by generator id.
struct GeneratorPersistentData : idle::IdleGeneratorPersistentData {
    GeneratorPersistentData() = default;
    explicit GeneratorPersistentData(const idle::IdleGeneratorPersistentData& from)
        : idle::IdleGeneratorPersistentData(from)
    {
    }

    static void JsonFields(platform::json::FieldList<GeneratorPersistentData>& f)
    {
        f.Base<idle::IdleGeneratorPersistentData>();
    }
};

} // namespace game::generators
