#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>

namespace game::bonus {
class BonusController;
struct BonusStaticModel;
}
namespace meta {
struct FireBonusStaticModel;
}
namespace server::assets {
class IAssetProvider;
}

namespace ui {

// A card's bonus now and, below its last level, at the next one.
class CardBonusWidget : public platform::engine::Component, public platform::di::IInjectable {
public:
    CardBonusWidget() = default;
    CardBonusWidget(const CardBonusWidget& other)
        : Component(other), IInjectable(other), _currentBonus(other._currentBonus), _nextBonus(other._nextBonus),
          _arrowIcon(other._arrowIcon), _currentIcon(other._currentIcon), _nextIcon(other._nextIcon)
    {
    }

    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // None (a card whose bonus record is missing) hides the widget.
    void SetBonus(std::shared_ptr<game::bonus::BonusController> bonus);
    void Refresh();
    // The value at the level after `currentLevel`, clamped to the record's maximum and then to its table;
    // -1 for an empty table.
    static float NextValue(const game::bonus::BonusStaticModel& record, int currentLevel);

    platform::engine::Handle<platform::ui::Text> _currentBonus;
    platform::engine::Handle<platform::ui::Text> _nextBonus;
    platform::engine::Handle<platform::ui::Image> _arrowIcon;
    platform::engine::Handle<platform::ui::Image> _currentIcon;
    platform::engine::Handle<platform::ui::Image> _nextIcon;

    static void JsonFields(platform::json::FieldList<CardBonusWidget>& f)
    {
        f.Field("_currentBonus", &CardBonusWidget::_currentBonus);
        f.Field("_nextBonus", &CardBonusWidget::_nextBonus);
        f.Field("_arrowIcon", &CardBonusWidget::_arrowIcon);
        f.Field("_currentIcon", &CardBonusWidget::_currentIcon);
        f.Field("_nextIcon", &CardBonusWidget::_nextIcon);
    }

private:
    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    std::shared_ptr<game::bonus::BonusController> _bonusModel;
    std::shared_ptr<meta::FireBonusStaticModel> _bonusStaticModel;
};

} // namespace ui
