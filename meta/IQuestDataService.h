#pragma once

#include <string>
#include <vector>

namespace meta {

// Where the quests module reads the player's quest records.
class IQuestDataService {
public:
    virtual ~IQuestDataService() = default;
    // The ids of the player's quest groups, in the order the server handed them out.
    virtual const std::vector<std::string>& GetQuestGroupList() const = 0;
};

// The quest records of the player. The city hands out no quest groups yet, so it answers none.
class QuestDataServiceCore final : public IQuestDataService {
public:
    const std::vector<std::string>& GetQuestGroupList() const override { return _groups; }

private:
    std::vector<std::string> _groups;
};

} // namespace meta
