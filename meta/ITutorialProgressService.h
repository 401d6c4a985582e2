#pragma once

#include "meta/TutorialsPersistentData.h"

#include <algorithm>
#include <string>

namespace meta {

// Which tutorials the player has been through, as the game saves it.
class ITutorialProgressService {
public:
    virtual ~ITutorialProgressService() = default;
    virtual void LoadPersistentData(const TutorialsPersistentData& data) = 0;
    virtual TutorialsPersistentData GeneratePersistentData() const = 0;
    virtual bool IsCompleted(const std::string& tutorialId) const = 0;
};

// Keeps the saved progress as it was read until the tutorials themselves run: no tutorial is authored
// yet, so nothing advances it, and a save written meanwhile keeps what it held.
class TutorialProgressService final : public ITutorialProgressService {
public:
    void LoadPersistentData(const TutorialsPersistentData& data) override { _data = data; }
    TutorialsPersistentData GeneratePersistentData() const override { return _data; }
    bool IsCompleted(const std::string& tutorialId) const override
    {
        return std::find(_data.completedTutorials.begin(), _data.completedTutorials.end(), tutorialId) !=
               _data.completedTutorials.end();
    }

private:
    TutorialsPersistentData _data;
};

} // namespace meta
