#pragma once

#include "kernel/utils/EnumNames.h"

#include <array>
#include <cstdint>
#include <span>

namespace kernel {

// Units of a readable duration, smallest first.
enum class TIME_UNIT : std::int32_t { SECOND = 0, MINUTE = 1, HOUR = 2, DAY = 3, MAX_TIME_UNIT = 4 };

// Length in seconds and the short-name key (sheet "COMMON") of each unit, by its value.
struct TimeUnitInfo {
    std::int32_t seconds;
    const char* shortNameKey;

    static const TimeUnitInfo& Of(TIME_UNIT unit);
};

template <>
struct EnumNames<TIME_UNIT> {
    static std::span<const EnumName<TIME_UNIT>> All()
    {
        static constexpr std::array<EnumName<TIME_UNIT>, 5> names{{{"SECOND", TIME_UNIT::SECOND},
                                                                   {"MINUTE", TIME_UNIT::MINUTE},
                                                                   {"HOUR", TIME_UNIT::HOUR},
                                                                   {"DAY", TIME_UNIT::DAY},
                                                                   {"MAX_TIME_UNIT", TIME_UNIT::MAX_TIME_UNIT}}};
        return names;
    }
};

} // namespace kernel
