#pragma once

#include "kernel/pools/InternalPool.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/ScrollRect.h"
#include "ui/FireMenu.h"
#include "ui/generators/GeneratorInfoWidget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
class IResearchesSystem;
}

namespace ui {

class IGeneratorInfoWidgetEventsListener;

// The researches as generator cards: the vehicle researches, then the system researches, each group in
// the scene's order. The cards are rebuilt at every show from the researches of the moment.
class LaboratoryMenu : public FireMenu {
public:
    using Predicate = std::function<bool(const game::generators::IGeneratorController&)>;

    LaboratoryMenu() = default;
    // A copy keeps the scene's settings; its pool and cards are its own.
    LaboratoryMenu(const LaboratoryMenu& other)
        : FireMenu(other), _rect(other._rect), _vehiclesIds(other._vehiclesIds), _systemsIds(other._systemsIds),
          _vehiclesContainer(other._vehiclesContainer), _systemsContainer(other._systemsContainer),
          _generalContainer(other._generalContainer), _widgetTemplate(other._widgetTemplate)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetListener(IGeneratorInfoWidgetEventsListener* listener) { _menuController = listener; }
    // Spawns the cards; a show does it itself.
    void SetData();
    void Refresh();
    GeneratorInfoWidget* GetFirstResearchInfoWidget(const Predicate& predicate) const;
    // The live cards in spawn order.
    std::vector<GeneratorInfoWidget*> Widgets() const;
    int PoolSize() const { return _pool ? _pool->Size() : 0; }

    std::weak_ptr<platform::di::Container> _injectionContainer;
    std::shared_ptr<game::IResearchesSystem> _researchesSystem;
    platform::engine::Handle<platform::ui::ScrollRect> _rect;
    std::vector<std::string> _vehiclesIds;
    std::vector<std::string> _systemsIds;
    platform::engine::Handle<platform::engine::Transform> _vehiclesContainer;
    platform::engine::Handle<platform::engine::Transform> _systemsContainer;
    platform::engine::Handle<platform::engine::Transform> _generalContainer;
    platform::engine::Handle<GeneratorInfoWidget> _widgetTemplate;

    static void JsonFields(platform::json::FieldList<LaboratoryMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_rect", &LaboratoryMenu::_rect);
        f.Field("_vehiclesIds", &LaboratoryMenu::_vehiclesIds);
        f.Field("_systemsIds", &LaboratoryMenu::_systemsIds);
        f.Field("_vehiclesContainer", &LaboratoryMenu::_vehiclesContainer);
        f.Field("_systemsContainer", &LaboratoryMenu::_systemsContainer);
        f.Field("_generalContainer", &LaboratoryMenu::_generalContainer);
        f.Field("_widgetTemplate", &LaboratoryMenu::_widgetTemplate);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;

private:
    void SpawnGroup(const std::vector<std::string>& ids, platform::engine::Transform* parent);
    void DespawnWidgets();

    IGeneratorInfoWidgetEventsListener* _menuController = nullptr;
    std::unique_ptr<kernel::InternalPool<GeneratorInfoWidget>> _pool;
    // Handles: the cards are scene objects and may go with the scene before the menu is disposed.
    std::vector<platform::engine::Handle<GeneratorInfoWidget>> _widgets;
};

} // namespace ui
