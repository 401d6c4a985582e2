#pragma once

#include <memory>
#include <vector>

namespace meta {

// One quest the player was handed.
class QuestController {
public:
    virtual ~QuestController() = default;
    virtual bool IsCompleted() const = 0;
};

// One group of quests the player was handed, its quests in the server's order.
class QuestGroupController {
public:
    virtual ~QuestGroupController() = default;
    int TotalQuests() const { return static_cast<int>(quests.size()); }
    const std::vector<std::shared_ptr<QuestController>>& Quests() const { return quests; }

    std::vector<std::shared_ptr<QuestController>> quests;
};

} // namespace meta
