#pragma once

#include "kernel/pools/InternalPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/ScrollRect.h"
#include "ui/FireMenu.h"
#include "ui/quests/QuestInfoWidget.h"

#include <memory>
#include <vector>

namespace meta {
class FireQuestSystem;
}
namespace server::gamedata {
class IGameStaticModel;
}

namespace ui {

// The quests of the active group as cards, in the static groups' order, each with its claim.
class QuestsMenu : public FireMenu {
public:
    QuestsMenu() = default;
    QuestsMenu(const QuestsMenu& other)
        : FireMenu(other), _scrollRect(other._scrollRect), _container(other._container),
          _questWidget(other._questWidget), _noQuestText(other._noQuestText)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Refresh();
    // The live cards in display order.
    std::vector<QuestInfoWidget*> Cards() const;

    platform::engine::Handle<platform::ui::ScrollRect> _scrollRect;
    platform::engine::Handle<platform::engine::Transform> _container;
    platform::engine::Handle<QuestInfoWidget> _questWidget;
    platform::engine::Handle<platform::engine::GameObject> _noQuestText;

    static void JsonFields(platform::json::FieldList<QuestsMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_scrollRect", &QuestsMenu::_scrollRect);
        f.Field("_container", &QuestsMenu::_container);
        f.Field("_questWidget", &QuestsMenu::_questWidget);
        f.Field("_noQuestText", &QuestsMenu::_noQuestText);
    }

    std::weak_ptr<platform::di::Container> _diContainer;
    std::shared_ptr<meta::FireQuestSystem> _questSystem;
    std::shared_ptr<server::gamedata::IGameStaticModel> _staticModel;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;

private:
    void DespawnCards();
    bool EnsurePool();

    std::unique_ptr<kernel::InternalPool<QuestInfoWidget>> _questPool;
    // Handles: the cards are scene objects and may go with the scene before this menu is disposed.
    std::vector<platform::engine::Handle<QuestInfoWidget>> _questWidgets;
};

} // namespace ui
