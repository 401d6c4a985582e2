#pragma once

#include <vector>

namespace meta::tutorials::Secondary {

class ITutorialSetting;

// The configured tutorials; their order is the order in which they are considered.
class ITutorialSettingsProvider {
public:
    virtual ~ITutorialSettingsProvider() = default;
    virtual std::vector<ITutorialSetting*> GetTutorials() = 0;
};

} // namespace meta::tutorials::Secondary
