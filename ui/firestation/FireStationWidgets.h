#pragma once

#include "kernel/pools/InternalPool.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/buttons/BuyButton.h"
#include "ui/framework/BaseWidget.h"
#include "ui/generators/GeneratorsTabWidget.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {
class IResearchesSystem;
}
namespace game::generators {
class IGeneratorsSystem;
}
namespace game::stations {
class FireStationController;
}

namespace ui {

class IFireStationMenuEventsListener;
class IGeneratorInfoWidgetEventsListener;

// One of the station screen's two tab contents, faded in and out as the player switches tabs.
class FireStationTabGroupContent : public BaseWidget, public platform::di::IInjectable {
public:
    static constexpr float FADE_SECONDS = 0.2f;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    platform::tween::Sequence Show();
    platform::tween::Sequence Hide();
    void ShowInstantly();
    void HideInstantly();

    void SetListener(IGeneratorInfoWidgetEventsListener* listener) { _infoWidgetListener = listener; }
    void RefreshTabs();
    // Disposes and gives back every tab, so the next set-up builds them afresh.
    void DespawnTabs();
    // The live tabs in order.
    std::vector<GeneratorsTabWidget*> Tabs() const;

    platform::engine::Handle<platform::ui::CanvasGroup> _canvasGroup;
    platform::engine::Handle<platform::engine::Transform> _container;
    platform::engine::Handle<GeneratorsTabWidget> _widgetTemplate;

    static void JsonFields(platform::json::FieldList<FireStationTabGroupContent>& f)
    {
        f.Field("_canvasGroup", &FireStationTabGroupContent::_canvasGroup);
        f.Field("_container", &FireStationTabGroupContent::_container);
        f.Field("_widgetTemplate", &FireStationTabGroupContent::_widgetTemplate);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    void TickInternal(float deltaTime) override;

    GeneratorsTabWidget* SpawnTab(const std::string& title, std::vector<game::generators::IGeneratorController*> generators,
                                  bool showAll);

    std::weak_ptr<platform::di::Container> _injectionContainer;
    std::unique_ptr<kernel::InternalPool<GeneratorsTabWidget>> _pool;
    // Handles: the tabs are scene objects and may go with the scene before this content is disposed.
    std::vector<platform::engine::Handle<GeneratorsTabWidget>> _widgets;
    IGeneratorInfoWidgetEventsListener* _infoWidgetListener = nullptr;
};

// The station's vehicles, one tab per vehicle type in the order the station lists them.
class FireStationVehiclesContent : public FireStationTabGroupContent {
public:
    void SetData(game::stations::FireStationController* station);
    void SpawnTabs();

    static void JsonFields(platform::json::FieldList<FireStationVehiclesContent>& f)
    {
        f.Base<FireStationTabGroupContent>();
    }

private:
    game::stations::FireStationController* _fireStation = nullptr;
};

// The workshop upgrades, one tab per research whose id the upgrades name as their first requirement.
class FireStationPerksContent : public FireStationTabGroupContent {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SpawnTabs();

    std::shared_ptr<game::generators::IGeneratorsSystem> _generatorsSystem;
    std::shared_ptr<game::IResearchesSystem> _researchesSystem;

    static void JsonFields(platform::json::FieldList<FireStationPerksContent>& f)
    {
        f.Base<FireStationTabGroupContent>();
    }
};

// The station's water: how full the tank is, how fast it fills, and the two upgrades.
class WaterTankWidget : public BaseWidget, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetData(game::stations::FireStationController* station);
    void Refresh();
    BuyButton* ExpandButton() const { return _expandButton.get(); }
    BuyButton* UpgradeButton() const { return _upgradeButton.get(); }

    std::shared_ptr<IFireStationMenuEventsListener> _listener;
    platform::engine::Handle<platform::ui::Slider> _tankProgress;
    platform::engine::Handle<platform::ui::Text> _capacityLabel;
    platform::engine::Handle<platform::ui::Text> _maxCapacityLabel;
    platform::engine::Handle<platform::ui::Text> _generationLabel;
    platform::engine::Handle<platform::engine::GameObject> _expanseMaxTab;
    platform::engine::Handle<platform::engine::GameObject> _upgradeMaxTab;
    platform::engine::Handle<BuyButton> _expandButton;
    platform::engine::Handle<BuyButton> _upgradeButton;

    static void JsonFields(platform::json::FieldList<WaterTankWidget>& f)
    {
        f.Field("_tankProgress", &WaterTankWidget::_tankProgress);
        f.Field("_capacityLabel", &WaterTankWidget::_capacityLabel);
        f.Field("_maxCapacityLabel", &WaterTankWidget::_maxCapacityLabel);
        f.Field("_generationLabel", &WaterTankWidget::_generationLabel);
        f.Field("_expanseMaxTab", &WaterTankWidget::_expanseMaxTab);
        f.Field("_upgradeMaxTab", &WaterTankWidget::_upgradeMaxTab);
        f.Field("_expandButton", &WaterTankWidget::_expandButton);
        f.Field("_upgradeButton", &WaterTankWidget::_upgradeButton);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void OnExpandClicked();
    void OnUpgradeClicked();
    // The labels that moved since they were written, and the two buttons' caps and prices while some
    // generator changed since they were priced (game::idle::GeneratorsRevision); 0 prices them again.
    void FollowTank();

    game::stations::FireStationController* _fireStation = nullptr;
    std::uint64_t _pricedRevision = 0;
    platform::engine::Event<>::Id _expandListener = 0, _upgradeListener = 0;
    bool _listening = false;
    float _shownAmount = -1.0f, _shownCapacity = -1.0f, _shownRate = -1.0f;
};

// The station's captain: a price to unlock it, then a tab that says it is there.
class CaptainWidget : public BaseWidget, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetData(game::stations::FireStationController* station);
    void Refresh();

    std::shared_ptr<IFireStationMenuEventsListener> _listener;
    platform::engine::Handle<BuyButton> _unlockButton;
    platform::engine::Handle<platform::engine::GameObject> _unlockedTab;

    static void JsonFields(platform::json::FieldList<CaptainWidget>& f)
    {
        f.Field("_unlockButton", &CaptainWidget::_unlockButton);
        f.Field("_unlockedTab", &CaptainWidget::_unlockedTab);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    game::stations::FireStationController* _fireStation = nullptr;
    platform::engine::Event<>::Id _unlockListener = 0;
    bool _listening = false;
};

} // namespace ui
