/*
 * Declares the workshop screen, whose scene settings come from JSON and whose services come from
 * injection. The tabs live in a pool made at initialization and are tracked by handles from one
 * show to the next hide. The listener set from outside is passed on to the tabs as they are
 * spawned.
 */
#pragma once

#include "kernel/pools/InternalPool.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/ScrollRect.h"
#include "ui/FireMenu.h"
#include "ui/generators/GeneratorsTabWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace game {
class IResearchesSystem;
}
namespace game::generators {
class IGeneratorsSystem;
}

namespace ui {

class IGeneratorInfoWidgetEventsListener;

// The workshop upgrades, one tab per research in the scene's order, each tab listing every upgrade that
// requires its research. Rebuilt at every show.
class WorkshopMenu : public FireMenu {
public:
    WorkshopMenu() = default;
    // Copies the scene settings only. The services, listener, pool and tabs start empty, so a copy
    // must be injected and initialized before it can show tabs.
    WorkshopMenu(const WorkshopMenu& other)
        : FireMenu(other), _rect(other._rect), _investigationIds(other._investigationIds), _container(other._container),
          _widgetTemplate(other._widgetTemplate)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Not owned. Set it before the show, since the tabs receive it when they are spawned.
    void SetListener(IGeneratorInfoWidgetEventsListener* listener) { _listener = listener; }
    void Refresh();
    // The live tabs in order.
    std::vector<GeneratorsTabWidget*> Widgets() const;
    int PoolSize() const { return _pool ? _pool->Size() : 0; }

    // Weak, so the menu does not prolong the container's life.
    std::weak_ptr<platform::di::Container> _injectionContainer;
    std::shared_ptr<game::generators::IGeneratorsSystem> _generatorsSystem;
    std::shared_ptr<game::IResearchesSystem> _researchesSystem;
    platform::engine::Handle<platform::ui::ScrollRect> _rect;
    // The research ids that get tabs; their order is the order of the tabs.
    std::vector<std::string> _investigationIds;
    platform::engine::Handle<platform::engine::Transform> _container;
    platform::engine::Handle<GeneratorsTabWidget> _widgetTemplate;

    // Only the scene settings are listed; a new one must be added both here and in the copy
    // constructor.
    static void JsonFields(platform::json::FieldList<WorkshopMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_rect", &WorkshopMenu::_rect);
        f.Field("_investigationIds", &WorkshopMenu::_investigationIds);
        f.Field("_container", &WorkshopMenu::_container);
        f.Field("_widgetTemplate", &WorkshopMenu::_widgetTemplate);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;

private:
    void SpawnTabs();
    void DespawnTabs();

    IGeneratorInfoWidgetEventsListener* _listener = nullptr;
    std::unique_ptr<kernel::InternalPool<GeneratorsTabWidget>> _pool;
    // Handles, because a tab may be destroyed with its scene while still listed here; readers skip
    // the null ones.
    std::vector<platform::engine::Handle<GeneratorsTabWidget>> _widgets;
};

} // namespace ui
