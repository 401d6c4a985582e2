#pragma once

#include "meta/tutorials/TutorialsPersistentData.h"

#include <string>

namespace meta::tutorials::Secondary {

// Which steps and tutorials the player has been through, as the game keeps and saves it.
class ITutorialProgressService {
public:
    virtual ~ITutorialProgressService() = default;
    virtual void CompleteStep(const std::string& tutorialId, int step) = 0;
    virtual void Complete(const std::string& tutorialId) = 0;
    virtual bool IsCompleted(const std::string& tutorialId) const = 0;
    virtual void LoadPersistentData(const TutorialsPersistentData& data) = 0;
    virtual TutorialsPersistentData GeneratePersistentData() const = 0;
};

} // namespace meta::tutorials::Secondary
