#pragma once

#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "ui/FireMenu.h"
#include "ui/prestige/ManagerInfoWidget.h"
#include "ui/prestige/PrestigeMultiplierTabWidget.h"

#include <memory>

namespace game {
class IPrestigeService;
}

namespace ui {

class IPrestigeMenuEventsListener;

// The prestige screen: what a prestige would give and its price, and whether the money manager is
// hired. Its figures are read again at every show, after a prestige and on the statistics' refresh.
class PrestigeMenu : public FireMenu {
public:
    PrestigeMenu() = default;
    PrestigeMenu(const PrestigeMenu& other)
        : FireMenu(other), _prestigeMultiplierWidget(other._prestigeMultiplierWidget),
          _moneyManagerWidget(other._moneyManagerWidget)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetListener(IPrestigeMenuEventsListener* listener);
    // The tab with its bar, then the manager.
    void Refresh();
    void OnGameMinuteElapsed(int unifiedTime) override;

    std::shared_ptr<game::IPrestigeService> _prestigeService;
    platform::engine::Handle<PrestigeMultiplierTabWidget> _prestigeMultiplierWidget;
    platform::engine::Handle<ManagerInfoWidget> _moneyManagerWidget;

    static void JsonFields(platform::json::FieldList<PrestigeMenu>& f)
    {
        f.Base<FireMenu>();
        f.Field("_prestigeMultiplierWidget", &PrestigeMenu::_prestigeMultiplierWidget);
        f.Field("_moneyManagerWidget", &PrestigeMenu::_moneyManagerWidget);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void TickInternal(float deltaTime) override;
};

} // namespace ui
