#pragma once

#include "platform/json/FieldList.h"

namespace kernel {

// One time window in unified time (hours × 100 + minutes). A valid window starts before it finishes
// and does not pass midnight; both bounds are outside it.
struct TimeSchedule {
    int startTime = 0;
    int finishTime = 0;

    bool ValidateFinishTime(int finish) const { return startTime < finish; }
    bool Contains(int unifiedTime) const { return startTime < unifiedTime && unifiedTime < finishTime; }

    static void JsonFields(platform::json::FieldList<TimeSchedule>& f)
    {
        f.Field("startTime", &TimeSchedule::startTime);
        f.Field("finishTime", &TimeSchedule::finishTime);
    }
};

} // namespace kernel
