/*
 * Fills the widget that shows a card's bonus and the value one level on. SetBonus stores the
 * controller, hides the object when there is none, sets the icons and then calls Refresh, which
 * reads the level and value from the controller's model. Refresh can be called again after a level
 * change without a new SetBonus.
 */
#include "ui/cards/CardBonusWidget.h"

#include "game/bonus/BonusController.h"
#include "meta/bonus/FireBonusStaticModel.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "server/assets/AssetProvider.h"
#include "ui/cards/CardsSupport.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <algorithm>

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using platform::di::Need;

platform::di::NeedList CardBonusWidget::Needs() { return {Need::Optional<server::assets::IAssetProvider>()}; }

void CardBonusWidget::Inject(platform::di::Container& container)
{
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
}

float CardBonusWidget::NextValue(const game::bonus::BonusStaticModel& record, int currentLevel)
{
    if (record.bonus.empty()) return -1.0f;
    // The inner max keeps the upper bound at 0 or more, since std::clamp needs ordered bounds.
    // With maxLevel 5, three table entries and level 3, this gives 4 and the next line cuts it to
    // 2, the last entry.
    int index = std::clamp(currentLevel + 1, 0, std::max(record.maxLevel, 0));
    index = std::min(index, static_cast<int>(record.bonus.size()) - 1);
    return record.bonus[static_cast<size_t>(index)];
}

void CardBonusWidget::SetBonus(std::shared_ptr<game::bonus::BonusController> bonus)
{
    _bonusModel = std::move(bonus);
    // Null when the template is of another type; the icons then stay as they are and the bonus
    // keeps its sign.
    _bonusStaticModel = _bonusModel ? std::dynamic_pointer_cast<meta::FireBonusStaticModel>(_bonusModel->Model().Template())
                                    : nullptr;
    // SetActive is called only when the state really changes.
    if (gameObject() && gameObject()->activeSelf() != (_bonusModel != nullptr)) gameObject()->SetActive(_bonusModel != nullptr);
    if (!_bonusModel) return;
    if (_bonusStaticModel && !_bonusStaticModel->icon.empty()) {
        cards_detail::SetSprite(_currentIcon, _assetProvider.get(), _bonusStaticModel->icon);
        cards_detail::SetSprite(_nextIcon, _assetProvider.get(), _bonusStaticModel->icon);
    }
    Refresh();
}

void CardBonusWidget::Refresh()
{
    if (!_bonusModel) return;
    const auto& model = _bonusModel->Model();
    const bool negative = _bonusStaticModel && _bonusStaticModel->isNegative;
    // For a negative bonus a stored 0.25 is formatted as -0.25; the next value gets the same sign.
    const float sign = negative ? -1.0f : 1.0f;
    SetLabel(_currentBonus, meta::Formats::ToBonusPercentageFormat(sign * model.CurrentBonus(), false));
    const auto& record = model.Template();
    const int level = model.CurrentLevel();
    // At the last level the next value, its icon and the arrow are hidden together.
    const bool hasNext = record && level < record->maxLevel;
    if (hasNext) SetLabel(_nextBonus, meta::Formats::ToBonusPercentageFormat(sign * NextValue(*record, level), false));
    SetShown(_nextBonus, hasNext);
    SetShown(_arrowIcon, hasNext);
    SetShown(_nextIcon, hasNext);
}

} // namespace ui
