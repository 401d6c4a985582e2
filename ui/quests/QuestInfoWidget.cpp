/*
 * Fills one quest card and reports its claim button. SetData is the centre: it keeps the quest for
 * a later click, then derives description, reward, progress and button state from it. A click
 * hands the kept quest to the listener, which does the claiming. Cards are reused, so the quest is
 * dropped on disposal and each SetData has to overwrite what the last one left.
 */
#include "ui/quests/QuestInfoWidget.h"

#include "meta/formats/Formats.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestController.h"
#include "platform/di/Container.h"
#include "ui/generators/GeneratorWidgetsSupport.h"
#include "ui/quests/IQuestsMenuEventsListener.h"
#include "ui/quests/QuestOrder.h"

namespace ui {

using generators_detail::SetLabel;
using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList QuestInfoWidget::Needs()
{
    return {Need::Optional<IQuestsMenuEventsListener>(), Need::Optional<meta::FireQuestSystem>()};
}

void QuestInfoWidget::Inject(platform::di::Container& container)
{
    _questMenuEventsListener = container.TryResolve<IQuestsMenuEventsListener>();
    _questsSystem = container.TryResolve<meta::FireQuestSystem>();
}

void QuestInfoWidget::InitializeInternal()
{
    if (auto* button = _claimButton.get()) button->Initialize();
}

void QuestInfoWidget::DisposeInternal()
{
    if (auto* button = _claimButton.get()) button->Dispose();
    // A pooled card comes back for another quest.
    _questController.reset();
}

void QuestInfoWidget::SubscribeToEventsInternal()
{
    if (_listening) return;
    if (auto* button = _claimButton.get()) {
        const Handle<QuestInfoWidget> self = Handle<QuestInfoWidget>::From(this);
        _claimListener = button->onClick.Add([self] {
            if (auto* card = self.get()) card->OnClaimButtonClicked();
        });
        // Set only when there is a button, so a call made without one can be repeated later.
        _listening = true;
    }
}

void QuestInfoWidget::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    if (auto* button = _claimButton.get()) button->onClick.Remove(_claimListener);
    _listening = false;
}

void QuestInfoWidget::OnClaimButtonClicked()
{
    // After disposal, or after SetData with null, there is no quest and the click is dropped.
    if (_questController && _questMenuEventsListener) _questMenuEventsListener->OnClaimQuestButtonClick(_questController);
}

void QuestInfoWidget::SetData(const std::shared_ptr<meta::QuestController>& quest)
{
    // Stored before the null check: a null quest clears the target of the click, while the labels
    // keep their texts.
    _questController = quest;
    if (!quest) return;
    const auto& model = quest->GetDynamicModel();
    if (_questsSystem && model) SetLabel(_descriptionLabel, _questsSystem->GetQuestDescription(model->template_id));

    std::string resource;
    double amount = 0.0;
    // FirstReward fills `resource` and `amount` by reference; both are used only when it returns
    // true.
    const bool rewarded = quests::FirstReward(*quest, resource, amount);
    // A quest without a reward entry shows no amount and keeps the template's icon.
    SetLabel(_rewardLabel, rewarded ? "+" + meta::Formats::ToNumberFormat(amount) : std::string());

    // An unfinished quest cannot be claimed from the card: its button does not react.
    if (auto* button = _claimButton.get()) button->SetInteractable(quest->IsCompleted());
    const bool hasGoal = model && !model->progress.empty();
    // The bar and label show only the first goal. Without one the bar is set to 0, clearing the
    // previous quest's value.
    if (auto* bar = _progressBar.get()) bar->SetValue(hasGoal ? model->progress.front() : 0.0f);
    const bool hasVisual = model && !model->visual_progress.empty();
    // Needs both lists: the text comes from `visual_progress`, which may be empty even when
    // `progress` is not.
    SetLabel(_progressLabel, hasGoal && hasVisual ? quests::DotSeparatedProgress(model->visual_progress.front()) : std::string());

    if (!rewarded) return;
    // Stays null for a resource that matches none of the four ids, and the icon is then left as it
    // is.
    const std::string* sprite = nullptr;
    if (resource == quests::MONEY_RESOURCE_ID) sprite = &_moneyIcon;
    else if (resource == quests::GEMS_RESOURCE_ID) sprite = &_gemsIcon;
    else if (resource == quests::PARTS_RESOURCE_ID) sprite = &_partsIcon;
    else if (resource == quests::TECH_RESOURCE_ID) sprite = &_techIcon;
    // Written only when the name differs, so refilling the card with the same kind of reward
    // leaves the icon untouched.
    if (auto* icon = _rewardIcon.get(); icon && sprite && icon->spriteName != *sprite) icon->spriteName = *sprite;
}

} // namespace ui
