#pragma once

#include "platform/json/FieldList.h"

#include <cstdint>

namespace kernel {

// Base of every save model: the server-clock second at which the model was last filled for saving,
// which orders the local and the remote copies. 0 in a new model.
class GamePersistentModelBase {
public:
    virtual ~GamePersistentModelBase() = default;

    std::int32_t timestamp = 0;

    static void JsonFields(platform::json::FieldList<GamePersistentModelBase>& f)
    {
        f.Field("timestamp", &GamePersistentModelBase::timestamp);
    }
};

} // namespace kernel
