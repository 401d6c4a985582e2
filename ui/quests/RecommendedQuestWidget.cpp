#include "ui/quests/RecommendedQuestWidget.h"

#include "kernel/utils/ExtensionsUtil.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestController.h"
#include "meta/quests/QuestGroupController.h"
#include "platform/di/Container.h"
#include "server/gamedata/IGameStaticModel.h"
#include "ui/generators/GeneratorWidgetsSupport.h"
#include "ui/quests/QuestOrder.h"

namespace ui {

using generators_detail::SetLabel;
using platform::di::Need;

platform::di::NeedList RecommendedQuestWidget::Needs()
{
    return {Need::Optional<meta::FireQuestSystem>(), Need::Optional<server::gamedata::IGameStaticModel>()};
}

void RecommendedQuestWidget::Inject(platform::di::Container& container)
{
    _questsSystem = container.TryResolve<meta::FireQuestSystem>();
    _staticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
}

std::shared_ptr<meta::QuestController> RecommendedQuestWidget::SelectQuestGroupToShow() const
{
    const auto group = _questsSystem ? _questsSystem->ActiveQuestGroup : nullptr;
    if (!group) return nullptr;
    const auto sorted = quests::SortedQuests(_staticModel.get(), *group);
    for (const auto& quest : sorted)
        if (quest->IsCompleted()) return quest;
    return sorted.empty() ? nullptr : sorted.front();
}

void RecommendedQuestWidget::Refresh()
{
    const auto quest = SelectQuestGroupToShow();
    if (!quest) {
        Hide();
        return;
    }
    const auto& model = quest->GetDynamicModel();
    if (_questsSystem && model) SetLabel(_descriptionLabel, _questsSystem->GetQuestDescription(model->template_id));
    if (quest->IsCompleted()) {
        if (auto* bar = _progressBar.get()) bar->SetValue(1.0f);
        if (auto* fill = _fillImage.get()) fill->color = _completedBarColor;
        SetLabel(_progressLabel, kernel::ExtensionsUtil::Localized("UI_QUEST_COMPLETED_HEADER", "UI"));
        return;
    }
    const bool hasGoal = model && !model->progress.empty();
    if (auto* bar = _progressBar.get()) bar->SetValue(hasGoal ? model->progress.front() : 0.0f);
    if (auto* fill = _fillImage.get()) fill->color = _inProgressBarColor;
    SetLabel(_progressLabel, model && hasGoal && !model->visual_progress.empty() ? model->visual_progress.front()
                                                                                  : std::string());
}

} // namespace ui
