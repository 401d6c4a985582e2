#pragma once

#include <vector>

#include "kernel/time/TimeSchedule.h"

namespace kernel {

// An element switched on and off by time windows. The element keeps its own on-schedule state.
class ITimeScheduled {
public:
    virtual ~ITimeScheduled() = default;
    virtual std::vector<TimeSchedule> Schedule() const = 0;
    virtual bool IsOnSchedule() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void OnTimeScheduleStart(int unifiedTime) = 0;
    virtual void OnTimeScheduleFinish(int unifiedTime) = 0;
};

} // namespace kernel
