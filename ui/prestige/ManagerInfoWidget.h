/*
 * Declares a widget for one manager and the smaller one inside it that shows the manager's effect.
 * The outer widget owns the id and the hired state, while the inner one gets its record through
 * SetManager and works out numbers from it. Scene references and the id are bound by name in
 * JsonFields, whereas services come through Inject, so both must be done before initialisation and
 * refresh.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/BaseWidget.h"
#include "ui/framework/ButtonBase.h"

#include <memory>
#include <string>
#include <vector>

namespace game {
class IAwayTimeService;
}
namespace game::currencies {
class ICurrenciesService;
}
namespace game::managers {
class IManagerService;
class IManagerStaticModelsService;
struct ManagerStaticModel;
} // namespace game::managers

namespace ui {

class FireUISystem;

// What one manager gives now and what it would give once hired: a multiplier for the money and parts
// managers, the counted time away for the offline one.
class ManagerMultiplierWidget : public platform::engine::Component, public platform::di::IInjectable {
public:
    static constexpr int SECONDS_IN_HOUR = 3600;

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // Stores the record without redrawing; call Refresh afterwards to update the labels. Null is
    // accepted and makes Refresh do nothing.
    void SetManager(std::shared_ptr<game::managers::ManagerStaticModel> manager);
    void Refresh();
    // The multiplier the manager's type stands at today (seconds for "Offline"); 0 for an unknown type.
    float GetCurrentMultiplier() const;
    // Null until SetManager has been given a record. The pointer is borrowed and must not be kept
    // past the next SetManager.
    const game::managers::ManagerStaticModel* Manager() const { return _managerStaticModel.get(); }

    // Each service may be null after Inject, so every use checks it first.
    std::shared_ptr<game::managers::IManagerService> _managersService;
    std::shared_ptr<game::currencies::ICurrenciesService> _currenciesService;
    std::shared_ptr<game::IAwayTimeService> _awayTimeService;
    platform::engine::Handle<platform::ui::Text> _currentMultiplier;
    // The spelling is also the field name in JsonFields, so renaming it there would stop existing
    // data from matching.
    platform::engine::Handle<platform::ui::Text> _nextMutliplier;
    platform::engine::Handle<platform::engine::GameObject> _arrowIcon;

    static void JsonFields(platform::json::FieldList<ManagerMultiplierWidget>& f)
    {
        f.Field("_currentMultiplier", &ManagerMultiplierWidget::_currentMultiplier);
        f.Field("_nextMutliplier", &ManagerMultiplierWidget::_nextMutliplier);
        f.Field("_arrowIcon", &ManagerMultiplierWidget::_arrowIcon);
    }

private:
    std::shared_ptr<game::managers::ManagerStaticModel> _managerStaticModel;
};

// One manager on a screen: hired (its icon) or not (a way to the shop), and what it gives.
class ManagerInfoWidget : public BaseWidget, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void Refresh();
    // False until the first Refresh, and it changes only on a later one.
    bool IsOwned() const;

    std::shared_ptr<FireUISystem> _uiSystem;
    std::shared_ptr<game::managers::IManagerService> _managersService;
    std::shared_ptr<game::managers::IManagerStaticModelsService> managerStaticModelsService;
    // Looked up once for the record at initialisation but read again for the hired state on each
    // Refresh, so changing it later would leave the multiplier widget on the old record.
    std::string _managerId;
    platform::engine::Handle<ManagerMultiplierWidget> _managerMultiplierWidget;
    platform::engine::Handle<ButtonBase> _shopButton;
    platform::engine::Handle<platform::engine::GameObject> _unlockedIcon;

    static void JsonFields(platform::json::FieldList<ManagerInfoWidget>& f)
    {
        f.Field("_managerId", &ManagerInfoWidget::_managerId);
        f.Field("_managerMultiplierWidget", &ManagerInfoWidget::_managerMultiplierWidget);
        f.Field("_shopButton", &ManagerInfoWidget::_shopButton);
        f.Field("_unlockedIcon", &ManagerInfoWidget::_unlockedIcon);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void OnShopButtonClick();

    bool _hasManager = false;
    platform::engine::Event<>::Id _shopListener = 0;
    // Guards both directions: a repeated subscribe adds no second click handler, and an
    // unsubscribe without a subscribe removes nothing.
    bool _listening = false;
};

} // namespace ui
