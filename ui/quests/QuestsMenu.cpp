/*
 * Fills the quests screen with one pooled card per quest of the active group. Showing the menu
 * refreshes the active group in the quest system, then rebuilds the cards, sorted by SortedQuests,
 * and scrolls the list. Each rebuild first returns the old cards to the pool, which is created on
 * first need from the card template and the injection container. The card list holds handles, so
 * cards that vanished with the scene are skipped.
 */
#include "ui/quests/QuestsMenu.h"

#include "kernel/assertions/Debug.h"
#include "meta/quests/FireQuestSystem.h"
#include "meta/quests/QuestController.h"
#include "meta/quests/QuestGroupController.h"
#include "platform/di/Container.h"
#include "server/gamedata/IGameStaticModel.h"
#include "ui/generators/GeneratorWidgetsSupport.h"
#include "ui/quests/QuestOrder.h"

namespace ui {

using generators_detail::SetShown;
using platform::di::Need;
using platform::engine::Handle;

platform::di::NeedList QuestsMenu::Needs()
{
    platform::di::NeedList needs = FireMenu::Needs();
    needs.push_back(Need::Optional<platform::di::Container>());
    needs.push_back(Need::Optional<meta::FireQuestSystem>());
    needs.push_back(Need::Optional<server::gamedata::IGameStaticModel>());
    return needs;
}

void QuestsMenu::Inject(platform::di::Container& container)
{
    FireMenu::Inject(container);
    // Held weakly, so the menu does not keep the container alive; EnsurePool locks it when it
    // builds the pool.
    _diContainer = container.weak_from_this();
    _questSystem = container.TryResolve<meta::FireQuestSystem>();
    _staticModel = container.TryResolve<server::gamedata::IGameStaticModel>();
}

void QuestsMenu::InitializeInternal()
{
    FireMenu::InitializeInternal();
    _questWidgets.clear();
}

bool QuestsMenu::EnsurePool()
{
    if (_questPool) return true;
    // Made at the first show rather than with the menu: a scene on its way out initialises nothing it shows.
    auto container = _diContainer.lock();
    if (!container || !_questWidget.get()) {
        kernel::Debug::LogError("#UI# Quests screen has no card template or injection container");
        return false;
    }
    _questPool = std::make_unique<kernel::InternalPool<QuestInfoWidget>>(_questWidget.get(), _container.get(), 2, *container);
    return true;
}

void QuestsMenu::DisposeInternal()
{
    // Cards go back while the pool still exists; after the reset DespawnCards would have nowhere
    // to return them.
    DespawnCards();
    if (_questPool) _questPool->Dispose();
    _questPool.reset();
    FireMenu::DisposeInternal();
}

void QuestsMenu::PreShow()
{
    FireMenu::PreShow();
    // Must come before Refresh, which reads ActiveQuestGroup.
    if (_questSystem) _questSystem->RefreshActiveQuestGroup();
    Refresh();
    // Set here and not in Refresh, so a rebuild after a claim does not itself send the player back
    // to the start of the list.
    if (auto* scroll = _scrollRect.get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void QuestsMenu::DespawnCards()
{
    for (const auto& handle : _questWidgets) {
        auto* card = handle.get();
        if (!card) continue;
        // Pairs with the Initialize in Refresh, so a card is disposed before the pool can hand it
        // out again.
        card->Dispose();
        if (_questPool) _questPool->Despawn(card);
    }
    _questWidgets.clear();
}

void QuestsMenu::Refresh()
{
    // Runs before the group check, so the old cards disappear even when no group is active any
    // more.
    DespawnCards();
    const auto group = _questSystem ? _questSystem->ActiveQuestGroup : nullptr;
    // The text depends on the group alone: an active group without quests shows neither cards nor
    // this text.
    SetShown(_noQuestText, group == nullptr);
    if (!group || !EnsurePool()) return;
    for (const auto& quest : quests::SortedQuests(_staticModel.get(), *group)) {
        QuestInfoWidget* card = _questPool->Spawn();
        if (!card) continue;
        card->Initialize();
        card->SetData(quest);
        const auto& model = quest->GetDynamicModel();
        if (model) card->gameObject()->SetName("Quest_" + model->template_id);
        _questWidgets.push_back(Handle<QuestInfoWidget>::From(card));
        // A reused card may sit anywhere among its siblings. Moving each one to the end in turn
        // leaves them in sorted order.
        card->transform()->SetAsLastSibling();
    }
}

std::vector<QuestInfoWidget*> QuestsMenu::Cards() const
{
    std::vector<QuestInfoWidget*> out;
    for (const auto& handle : _questWidgets)
        if (auto* card = handle.get()) out.push_back(card);
    return out;
}

} // namespace ui
