/*
 * Chooses one quest of the active group and writes its description, progress bar and progress text
 * to the main screen's line. Refresh drives the work: it selects the quest, brings the cached
 * texts up to date and then fills the labels and the bar. Static orders are cached per definition
 * id and texts per localization and language, since refreshes are frequent. Injection drops both
 * caches, because they derive from the services being replaced.
 */
#include "ui/quests/RecommendedQuestWidget.h"

#include "kernel/utils/ExtensionsUtil.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestController.h"
#include "meta/quests/QuestGroupController.h"
#include "platform/di/Container.h"
#include "platform/localization/Localization.h"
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
    // The cached orders were computed from the previous static model and may not hold for the new
    // one.
    _orders.clear();
    // A null source makes the next KeepTexts reload the header and drop the kept description.
    _textsOf = nullptr;
}

// Searches the cache first and asks QuestOrderIndex only for an id not met before. The "not
// listed" result is cached as well, so changed static data shows only after the cache is cleared.
int RecommendedQuestWidget::OrderOf(const std::string& definitionId) const
{
    for (const auto& [id, order] : _orders)
        if (id == definitionId) return order;
    const int order = quests::QuestOrderIndex(_staticModel.get(), definitionId);
    _orders.emplace_back(definitionId, order);
    return order;
}

// Finds both candidates in one pass. With A at place 0 unfinished, B at 2 completed and C at 1
// completed, first ends at A and firstCompleted at C, so C is returned; with none completed it
// would be A.
std::shared_ptr<meta::QuestController> RecommendedQuestWidget::SelectQuestGroupToShow() const
{
    const auto group = _questsSystem ? _questsSystem->ActiveQuestGroup : nullptr;
    if (!group) return nullptr;
    // The first of the quests in their static order (ties in the group's own order), a completed one
    // before any other: SortedQuests' order, without sorting a copy of the group.
    const std::shared_ptr<meta::QuestController>* first = nullptr;
    const std::shared_ptr<meta::QuestController>* firstCompleted = nullptr;
    int firstOrder = 0, completedOrder = 0;
    for (const auto& [id, quest] : group->GetQuests()) {
        if (!quest) continue;
        const auto& model = quest->GetDynamicModel();
        const int order = OrderOf(model ? model->template_id : id);
        // The strict comparison keeps the earlier quest on a tie, which matches the stable sort in
        // SortedQuests.
        if (!first || order < firstOrder) {
            first = &quest;
            firstOrder = order;
        }
        if (quest->IsCompleted() && (!firstCompleted || order < completedOrder)) {
            firstCompleted = &quest;
            completedOrder = order;
        }
    }
    if (firstCompleted) return *firstCompleted;
    return first ? *first : nullptr;
}

void RecommendedQuestWidget::KeepTexts()
{
    auto* texts = platform::localization::Localization::Shared();
    // The value -1 stands for having no localization.
    const int language = texts ? static_cast<int>(texts->CurrentLanguage()) : -1;
    // The last condition keeps a null source from counting as cached: without a localization the
    // texts are fetched on each call.
    if (texts == _textsOf && language == _textsLanguage && _textsOf) return;
    _textsOf = texts;
    _textsLanguage = language;
    // The description is in the old language too, so Refresh has to fetch it again even for the
    // same quest.
    _descriptionKept = false;
    _completedHeader = kernel::ExtensionsUtil::Localized("UI_QUEST_COMPLETED_HEADER", "UI");
    // The progress label shows the header once a quest completes, in play: it takes its room here.
    if (auto* label = _progressLabel.get()) label->text.reserve(_completedHeader.size());
}

void RecommendedQuestWidget::Refresh()
{
    const auto quest = SelectQuestGroupToShow();
    if (!quest) {
        // Refresh hides the line here but does not show it again once a quest is available; that
        // takes a call to Show.
        Hide();
        return;
    }
    const auto& model = quest->GetDynamicModel();
    KeepTexts();
    if (_questsSystem && model) {
        // The id tells whether the quest changed, the flag whether the language did; either one
        // calls for a new description.
        if (!_descriptionKept || _descriptionOf != model->template_id) {
            _description = _questsSystem->GetQuestDescription(model->template_id);
            _descriptionOf = model->template_id;
            _descriptionKept = true;
        }
        SetLabel(_descriptionLabel, _description);
    }
    if (quest->IsCompleted()) {
        // A completed quest shows a full bar whatever its progress list holds, and the header
        // replaces the numbers.
        if (auto* bar = _progressBar.get()) bar->SetValue(1.0f);
        if (auto* fill = _fillImage.get()) fill->color = _completedBarColor;
        SetLabel(_progressLabel, _completedHeader);
        return;
    }
    // Guards the front() calls below, as a quest may have no model or an empty progress list; the
    // bar then shows 0 and the label is empty.
    const bool hasGoal = model && !model->progress.empty();
    if (auto* bar = _progressBar.get()) bar->SetValue(hasGoal ? model->progress.front() : 0.0f);
    if (auto* fill = _fillImage.get()) fill->color = _inProgressBarColor;
    SetLabel(_progressLabel, model && hasGoal && !model->visual_progress.empty() ? model->visual_progress.front()
                                                                                  : std::string());
}

} // namespace ui
