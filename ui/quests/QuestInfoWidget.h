/*
 * Declares the card for one quest, the copyable template from which the quests menu spawns its
 * cards. Scene references and icon strings come in through the JSON fields and travel with a copy,
 * while the quest, the listener, the quest system and the event subscription belong to each
 * instance. The services arrive through Inject or, without a container, through the setters. The
 * menu calls Initialize on a spawned card before SetData, and Dispose before it hands the card
 * back.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/framework/BaseWidget.h"
#include "ui/framework/ButtonBase.h"

#include <memory>
#include <string>

namespace meta {
class FireQuestSystem;
class QuestController;
}

namespace ui {

class IQuestsMenuEventsListener;

// One quest of the quests screen: what it asks, how far it is, what it gives and its claim button.
class QuestInfoWidget : public BaseWidget, public platform::di::IInjectable {
public:
    QuestInfoWidget() = default;
    // A copy keeps the scene references; its quest and listeners are its own.
    QuestInfoWidget(const QuestInfoWidget& other)
        : BaseWidget(other), IInjectable(other), _descriptionLabel(other._descriptionLabel),
          _progressLabel(other._progressLabel), _rewardIcon(other._rewardIcon), _rewardLabel(other._rewardLabel),
          _progressBar(other._progressBar), _claimButton(other._claimButton), _moneyIcon(other._moneyIcon),
          _gemsIcon(other._gemsIcon), _partsIcon(other._partsIcon), _techIcon(other._techIcon)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetData(const std::shared_ptr<meta::QuestController>& quest);
    // Null until a quest has been set, also on a fresh copy, because the copy constructor leaves
    // it out.
    const std::shared_ptr<meta::QuestController>& Quest() const { return _questController; }
    ButtonBase* ClaimButton() const { return _claimButton.get(); }
    // For widgets made outside a container.
    void SetListener(std::shared_ptr<IQuestsMenuEventsListener> listener) { _questMenuEventsListener = std::move(listener); }
    void SetQuestSystem(std::shared_ptr<meta::FireQuestSystem> system) { _questsSystem = std::move(system); }

    // A scene reference added here needs an entry in both JsonFields and the copy constructor;
    // left out of the latter, it would be empty on every spawned card.
    platform::engine::Handle<platform::ui::Text> _descriptionLabel;
    platform::engine::Handle<platform::ui::Text> _progressLabel;
    platform::engine::Handle<platform::ui::Image> _rewardIcon;
    platform::engine::Handle<platform::ui::Text> _rewardLabel;
    platform::engine::Handle<platform::ui::Slider> _progressBar;
    platform::engine::Handle<ButtonBase> _claimButton;
    // One string for each of the reward resource ids money, gems, parts and tech that QuestOrder.h
    // declares.
    std::string _moneyIcon;
    std::string _gemsIcon;
    std::string _partsIcon;
    std::string _techIcon;

    // The keys are plain strings apart from the member names, so renaming a member leaves data
    // stored under its key readable, while changing a key does not.
    static void JsonFields(platform::json::FieldList<QuestInfoWidget>& f)
    {
        f.Field("_descriptionLabel", &QuestInfoWidget::_descriptionLabel);
        f.Field("_progressLabel", &QuestInfoWidget::_progressLabel);
        f.Field("_rewardIcon", &QuestInfoWidget::_rewardIcon);
        f.Field("_rewardLabel", &QuestInfoWidget::_rewardLabel);
        f.Field("_progressBar", &QuestInfoWidget::_progressBar);
        f.Field("_claimButton", &QuestInfoWidget::_claimButton);
        f.Field("_moneyIcon", &QuestInfoWidget::_moneyIcon);
        f.Field("_gemsIcon", &QuestInfoWidget::_gemsIcon);
        f.Field("_partsIcon", &QuestInfoWidget::_partsIcon);
        f.Field("_techIcon", &QuestInfoWidget::_techIcon);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void OnClaimButtonClicked();

    std::shared_ptr<IQuestsMenuEventsListener> _questMenuEventsListener;
    std::shared_ptr<meta::FireQuestSystem> _questsSystem;
    std::shared_ptr<meta::QuestController> _questController;
    // Neither this id nor the flag below is copied: an id taken over from another card would name
    // a subscription this card never made.
    platform::engine::Event<>::Id _claimListener = 0;
    bool _listening = false;
};

} // namespace ui
