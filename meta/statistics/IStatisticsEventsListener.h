#pragma once

#include <cstdint>
#include <string>

namespace meta::statistics::Secundary {

// Hears every change with the value now stored.
class IStatisticsEventsListener {
public:
    virtual ~IStatisticsEventsListener() = default;
    virtual void OnStatisticIntValueChanged(const std::string& id, std::int32_t value) = 0;
    virtual void OnStatisticDoubleValueChanged(const std::string& id, double value) = 0;
    virtual void OnStatisticFloatValueChanged(const std::string& id, float value) = 0;
};

} // namespace meta::statistics::Secundary
