#pragma once

#include "platform/json/FieldList.h"

namespace meta::video::Secondary {

// The time left on the video income timer, as saved.
struct VideoProfitsSaveModel {
    float remainingTime = 0.0f;
    static void JsonFields(platform::json::FieldList<VideoProfitsSaveModel>& f)
    {
        f.Field("remainingTime", &VideoProfitsSaveModel::remainingTime);
    }
};

} // namespace meta::video::Secondary
