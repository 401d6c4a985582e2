#pragma once

#include "ui/MenuController.h"
#include "ui/QuestsMenu.h"

#include <string>
#include <vector>

namespace ui {

class QuestsMenuController : public MenuController<QuestsMenu> {
public:
    // Recorded until the quests screen is built.
    virtual void OnQuestClaimedSuccess(const std::string& questId) { claimedQuests.push_back(questId); }
    virtual void OnQuestClaimedError() { ++claimErrors; }
    std::vector<std::string> claimedQuests;
    int claimErrors = 0;
};

} // namespace ui
