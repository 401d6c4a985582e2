#pragma once

#include <string>

namespace meta::statistics {

// The screens and district progress the statistics listener refreshes; the interface layer answers it.
class IStatisticsScreens {
public:
    virtual ~IStatisticsScreens() = default;
    // Whether the key is the fire statistic of some district's progress.
    virtual bool IsDistrictProgressStatistic(const std::string& id) const = 0;
    virtual void RefreshMainMenuAlerts() = 0;
    virtual bool IsDistrictsScreenVisible() const = 0;
    virtual void RefreshDistrictsScreen() = 0;
    virtual bool IsPrestigeScreenVisible() const = 0;
    virtual void RefreshPrestigeScreen() = 0;
};

} // namespace meta::statistics
