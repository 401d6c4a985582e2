#pragma once

#include "meta/tutorials/ITutorialSetting.h"

#include <string>
#include <vector>

namespace meta::tutorials::Secondary {

// The configured tutorials; their order is the order in which they are considered.
class ITutorialSettingsProvider {
public:
    virtual ~ITutorialSettingsProvider() = default;
    virtual std::vector<ITutorialSetting*> GetTutorials() = 0;
    // The setting of that id, or none. Asked on every completion test, so a provider that holds its settings
    // answers without building the list.
    virtual ITutorialSetting* FindTutorial(const std::string& tutorialId)
    {
        for (ITutorialSetting* setting : GetTutorials())
            if (setting && setting->Id() == tutorialId) return setting;
        return nullptr;
    }
};

} // namespace meta::tutorials::Secondary
