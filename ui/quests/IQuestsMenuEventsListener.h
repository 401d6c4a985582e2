#pragma once

#include <memory>

namespace meta {
class QuestController;
}

namespace ui {

// What a quest card asks of the quests screen's controller.
class IQuestsMenuEventsListener {
public:
    virtual ~IQuestsMenuEventsListener() = default;
    virtual void OnClaimQuestButtonClick(const std::shared_ptr<meta::QuestController>& quest) = 0;
};

} // namespace ui
