/*
 * Declares a widget that prints a generator's current and next bonus, and a variant for vehicles.
 * Callers inject services, hand over a generator with SetData and call Refresh whenever its level
 * may have changed. Refresh is shared; a subclass changes the numbers by overriding GetMultiplier.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace game {
class IGlobalsService;
}
namespace game::generators {
class IGeneratorController;
}
namespace scene {
class IUnitSystem;
class UnitController;
}
namespace server::assets {
class IAssetProvider;
}

namespace ui {

class GeneratorBonusSettings;

// The bonus a generator gives at its level and at the next one, printed as its bonus type asks.
class BonusWidget : public platform::engine::Component, public platform::di::IInjectable {
public:
    // Compared with the upper-cased bonus type, so this constant must itself stay in upper case.
    static constexpr const char* MAX_LEVEL_TYPE = "MAXLEVEL";
    static constexpr const char* GLOBAL_FIRE_EXTINGUISH_SPEED = "FIRE_EXTINGUISH_SPEED";
    static constexpr const char* GLOBAL_WATER_TRANSFER_SPEED = "WATER_TRANSFER_SPEED";

    static platform::di::NeedList Needs();
    // Needs is static and cannot be overridden, so a subclass with more needs has to redeclare it
    // and override GetNeeds too.
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    virtual void SetData(game::generators::IGeneratorController* generator);
    void Refresh();
    // Refresh calls this for the current level and, below the maximum, for the one after it.
    virtual float GetMultiplier(int level);

    bool IsMaxLevelType() const { return _isMaxLevelType; }

    // The three injected services may be null and are not among the fields listed in JsonFields.
    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    std::shared_ptr<GeneratorBonusSettings> _bonusSettings;
    std::shared_ptr<game::IGlobalsService> _globals;

    platform::engine::Handle<platform::ui::Text> _currentLabel;
    platform::engine::Handle<platform::ui::Text> _nextLabel;
    platform::engine::Handle<platform::engine::GameObject> _iconNext;
    bool _superscriptPercent = false;
    platform::engine::Handle<platform::ui::Image> _icon;
    platform::engine::Handle<platform::engine::GameObject> _maxLevel;

    static void JsonFields(platform::json::FieldList<BonusWidget>& f)
    {
        f.Field("_currentLabel", &BonusWidget::_currentLabel);
        f.Field("_nextLabel", &BonusWidget::_nextLabel);
        f.Field("_iconNext", &BonusWidget::_iconNext);
        f.Field("_superscriptPercent", &BonusWidget::_superscriptPercent);
        f.Field("_icon", &BonusWidget::_icon);
        f.Field("_maxLevel", &BonusWidget::_maxLevel);
    }

protected:
    // A raw pointer that the widget does not own; the generator must outlive it or be replaced
    // through SetData.
    game::generators::IGeneratorController* generator = nullptr;

private:
    std::string Format(float value, bool relative, bool superscript, float base) const;

    bool _isMaxLevelType = false;
    // The last values written to the labels, meaningful only while _hasShown is true.
    float _shownCurrent = 0.0f, _shownNext = 0.0f;
    bool _hasShown = false;
};

// A vehicle's bonus: the tank capacity of its fire unit at each level.
class VehicleBonusWidget : public BonusWidget {
public:
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    void SetData(game::generators::IGeneratorController* generator) override;
    float GetMultiplier(int level) override;

    std::shared_ptr<scene::IUnitSystem> _unitsSystem;

    static void JsonFields(platform::json::FieldList<VehicleBonusWidget>& f) { f.Base<BonusWidget>(); }

private:
    // Belongs to the current generator and is dropped when SetData receives a different one.
    std::shared_ptr<scene::UnitController> _unit;
};

} // namespace ui
