#pragma once

#include "meta/QuestGroupController.h"

#include <optional>
#include <string>
#include <vector>

namespace meta {

// The quest groups of the city. No group is authored yet, so the active group stays empty.
class FireQuestSystem {
public:
    virtual ~FireQuestSystem() = default;
    // The base quest system's start: the groups to follow (none is allowed).
    virtual void Initialize(const std::vector<std::string>* questGroups = nullptr)
    {
        groups.clear();
        if (questGroups) groups = *questGroups;
        initialized = true;
    }
    virtual void Dispose() { initialized = false; }
    // The first group that still holds quests becomes the active one.
    virtual void RefreshActiveQuestGroup()
    {
        ActiveQuestGroup.reset();
        if (!groups.empty()) ActiveQuestGroup = groups.front();
    }
    virtual void RefreshAllGroups() {}
    // The group of that id the player holds, or none.
    virtual const QuestGroupController* GetQuestGroup(const std::string& id) const
    {
        (void)id;
        return nullptr;
    }

    std::optional<std::string> ActiveQuestGroup;
    std::vector<std::string> groups;
    bool initialized = false;
};

} // namespace meta
