#pragma once

#include "platform/engine/Component.h"
#include "platform/json/FieldList.h"

#include <cstdint>

namespace server {

// Sets the engine's target frame rate when its object starts.
class SetupTargetFrameRate : public platform::engine::Component {
public:
    void Start() override;

    std::int32_t _frameRate = 60;

    static void JsonFields(platform::json::FieldList<SetupTargetFrameRate>& f)
    {
        f.Field("_frameRate", &SetupTargetFrameRate::_frameRate);
    }
};

} // namespace server
