/*
 * Lets callers raise a counter or read its number or text by id, with a fallback value for the
 * reads.
 */
#pragma once

#include <cstdint>
#include <string>

namespace coresystems {

// Server-held progress counters by statistic id.
class IStatisticsProvider {
public:
    virtual ~IStatisticsProvider() = default;
    // StatisticsSystem counts a negative amount as 0, so progress is not lowered through it.
    virtual void AddProgress(const std::string& statisticId, int32_t amount) = 0;
    virtual int32_t GetProgressValue(const std::string& statisticId, int32_t defaultValue) = 0;
    virtual std::string GetProgressValueAsString(const std::string& statisticId, const std::string& defaultValue) = 0;
    virtual std::string GetProgressMessage(const std::string& statisticId, const std::string& defaultValue) = 0;
};

} // namespace coresystems
