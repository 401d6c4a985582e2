#pragma once

#include "kernel/pools/InternalPool.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/ui/ScrollRect.h"
#include "ui/FireMenu.h"
#include "ui/districts/DistrictInfoWidget.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::districts {
class DistrictController;
class IDistrictsSystem;
}

namespace ui {

// The map: one card per district in district order, of which only the unlocked ones and the first
// locked one show. The cards exist only while the screen is up, so every opening reflects the city.
class DistrictsMenu : public FireMenu {
public:
    static constexpr int POOL_INITIAL_SIZE = 2;
    using Predicate = std::function<bool(const game::districts::DistrictController&)>;

    DistrictsMenu() = default;
    DistrictsMenu(const DistrictsMenu& other)
        : FireMenu(other), _scrollRect(other._scrollRect), _container(other._container),
          _widgetTemplate(other._widgetTemplate)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Every card, then which of them show.
    void Refresh();
    // The same, once, at the screen's next frame: fires put out arrive by the hundred in a frame.
    void RefreshAtNextFrame() { _refreshPending = true; }
    bool IsRefreshPending() const { return _refreshPending; }
    void OnGameMinuteElapsed(int unifiedTime) override;
    // The first card, in display order, whose district passes; null when none does.
    DistrictInfoWidget* GetFirstDistrictInfoWidget(const Predicate& filter) const;
    // The cards of this opening, in display order (hidden ones included).
    std::vector<DistrictInfoWidget*> Widgets() const;
    int PoolSize() const { return _pool ? _pool->Size() : 0; }

    std::weak_ptr<platform::di::Container> _injectionContainer;
    std::shared_ptr<game::districts::IDistrictsSystem> _districtsSystem;
    platform::engine::Handle<platform::ui::ScrollRect> _scrollRect;
    platform::engine::Handle<platform::engine::Transform> _container;
    platform::engine::Handle<DistrictInfoWidget> _widgetTemplate;

    static void JsonFields(platform::json::FieldList<DistrictsMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_scrollRect", &DistrictsMenu::_scrollRect);
        f.Field("_container", &DistrictsMenu::_container);
        f.Field("_widgetTemplate", &DistrictsMenu::_widgetTemplate);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void PreShow() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;

private:
    void Spawn();
    void Despawn();
    // The first card shows; every later one exactly when the district before it is unlocked.
    void RefreshVisibility();

    std::unique_ptr<kernel::InternalPool<DistrictInfoWidget>> _pool;
    // Handles: the cards are scene objects and may go with the scene before this screen is disposed.
    std::vector<platform::engine::Handle<DistrictInfoWidget>> _widgets;
    std::set<std::string> _reportedIcons;
    bool _refreshPending = false;
};

} // namespace ui
