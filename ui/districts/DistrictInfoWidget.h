/*
 * Declares the card for one district, a pooled widget whose scene references and colours come from
 * JSON and whose services come from the container. An owner initializes it, hands it a district
 * with SetData, then calls Refresh when the district changes and OnGameMinuteElapsed as time
 * passes. Disposing clears the district, after which the card can be given another. The district
 * and the set of reported icons are borrowed pointers, so both must outlive their use by the card.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/json/FieldList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDump.h"
#include "ui/buttons/BuyButton.h"
#include "ui/framework/BaseWidget.h"

#include <glm/vec4.hpp>

#include <memory>
#include <set>
#include <string>

namespace game::currencies {
// Only pointers and references to these types appear below, so declarations are enough; source
// files that call into them include the full headers.
class ICurrenciesService;
}
namespace game::districts {
class DistrictController;
}
namespace server::assets {
class IAssetProvider;
}

namespace ui {

class IDistrictsMenuEventsListener;

// One district on the districts screen: its name, description and icon, and either the unlock price
// (locked) or the level, the fires bar towards the next level and the level-up price (unlocked). Its
// colours follow the money only at a game minute or a refresh, not every frame.
class DistrictInfoWidget : public BaseWidget, public platform::di::IInjectable, public platform::ui::IUiDumpTags {
public:
    DistrictInfoWidget() = default;
    // A pooled copy keeps the scene references and the settings; the district and services are its own.
    DistrictInfoWidget(const DistrictInfoWidget& other);

    // Static, so the needs can be read without a card; GetNeeds returns the same list through the
    // interface.
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The card does not own the district, which must stay alive until the card is disposed or
    // given another one.
    void SetData(game::districts::DistrictController* district);
    void Refresh();
    // The state colours, the new tab and the buttons' affordability.
    void OnGameMinuteElapsed(int unifiedTime);

    // Null before the first SetData and again after disposal.
    game::districts::DistrictController* DistrictController() const { return _district; }
    BuyButton* UnlockButton() const { return _unlockButton.get(); }
    BuyButton* UpgradeButton() const { return _upgradeButton.get(); }
    // Icon names already reported missing, shared by the screen's cards so a name is reported once.
    void SetReportedIcons(std::set<std::string>* reported) { _reportedIcons = reported; }

    // district(<number> unlocked|locked level=<n>)
    void AppendDumpTags(std::vector<std::string>& tags) const override;

    // Set by Inject and null when the container has no such service. The copy constructor leaves
    // them out, so a copy needs its own injection.
    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    std::shared_ptr<game::currencies::ICurrenciesService> _currenciesService;
    std::shared_ptr<IDistrictsMenuEventsListener> _listener;
    // Scene references are held as handles and looked up at each use, so a part missing from the
    // layout is skipped.
    platform::engine::Handle<platform::ui::Text> _titleLabel;
    platform::engine::Handle<platform::ui::Text> _descriptionLabel;
    platform::engine::Handle<platform::ui::Text> _levelLabel;
    platform::engine::Handle<platform::ui::Text> _firesOutLabel;
    platform::engine::Handle<platform::ui::Image> _icon;
    platform::engine::Handle<platform::ui::Image> _header;
    platform::engine::Handle<platform::ui::Image> _content;
    // Shown only while the district is locked and the player can afford it.
    platform::engine::Handle<platform::engine::GameObject> _newTab;
    // Shown only for an unlocked district that has no further level; the upgrade button is hidden
    // then.
    platform::engine::Handle<platform::engine::GameObject> _maxTab;
    platform::engine::Handle<BuyButton> _unlockButton;
    platform::engine::Handle<platform::engine::GameObject> _progressBarTab;
    platform::engine::Handle<platform::ui::Slider> _progressBar;
    // Tinted with _progressBarMaxColor at the top level and with _progressBarColor below it.
    platform::engine::Handle<platform::ui::Image> _fillImage;
    platform::engine::Handle<platform::ui::Text> _currentTierLevel;
    platform::engine::Handle<platform::ui::Text> _nextTierLevel;
    platform::engine::Handle<BuyButton> _upgradeButton;
    // Each unlocked colour is also used for a locked district the player can afford. The values
    // here are defaults that the JSON fields can replace.
    glm::vec4 _unlockedTitleColor{1.0f};
    glm::vec4 _lockedTitleColor{0.6f, 0.6f, 0.6f, 1.0f};
    glm::vec4 _unlockedHeaderColor{1.0f};
    // Also tints the description of a card that is locked and out of reach.
    glm::vec4 _lockedHeaderColor{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 _unlockedContentColor{1.0f};
    glm::vec4 _lockedContentColor{0.7f, 0.7f, 0.7f, 1.0f};
    glm::vec4 _progressBarColor{0.9f, 0.5f, 0.1f, 1.0f};
    glm::vec4 _progressBarMaxColor{0.3f, 0.75f, 0.3f, 1.0f};
    glm::vec4 _descriptionColor{1.0f};
    // Material names for the icon: the regular one on a bright card, the grey one on a dim card.
    std::string _regularMaterial;
    std::string _greyMaterial;

    // The strings are the keys in the layout data, so renaming one cuts it off from existing
    // layouts. A field added here also belongs in the copy constructor, since pooled cards are
    // copies.
    static void JsonFields(platform::json::FieldList<DistrictInfoWidget>& f)
    {
        f.Field("_titleLabel", &DistrictInfoWidget::_titleLabel);
        f.Field("_descriptionLabel", &DistrictInfoWidget::_descriptionLabel);
        f.Field("_levelLabel", &DistrictInfoWidget::_levelLabel);
        f.Field("_firesOutLabel", &DistrictInfoWidget::_firesOutLabel);
        f.Field("_icon", &DistrictInfoWidget::_icon);
        f.Field("_header", &DistrictInfoWidget::_header);
        f.Field("_content", &DistrictInfoWidget::_content);
        f.Field("_newTab", &DistrictInfoWidget::_newTab);
        f.Field("_maxTab", &DistrictInfoWidget::_maxTab);
        f.Field("_unlockButton", &DistrictInfoWidget::_unlockButton);
        f.Field("_progressBarTab", &DistrictInfoWidget::_progressBarTab);
        f.Field("_progressBar", &DistrictInfoWidget::_progressBar);
        f.Field("_fillImage", &DistrictInfoWidget::_fillImage);
        f.Field("_currentTierLevel", &DistrictInfoWidget::_currentTierLevel);
        f.Field("_nextTierLevel", &DistrictInfoWidget::_nextTierLevel);
        f.Field("_upgradeButton", &DistrictInfoWidget::_upgradeButton);
        f.Field("_unlockedTitleColor", &DistrictInfoWidget::_unlockedTitleColor);
        f.Field("_lockedTitleColor", &DistrictInfoWidget::_lockedTitleColor);
        f.Field("_unlockedHeaderColor", &DistrictInfoWidget::_unlockedHeaderColor);
        f.Field("_lockedHeaderColor", &DistrictInfoWidget::_lockedHeaderColor);
        f.Field("_unlockedContentColor", &DistrictInfoWidget::_unlockedContentColor);
        f.Field("_lockedContentColor", &DistrictInfoWidget::_lockedContentColor);
        f.Field("_progressBarColor", &DistrictInfoWidget::_progressBarColor);
        f.Field("_progressBarMaxColor", &DistrictInfoWidget::_progressBarMaxColor);
        f.Field("_descriptionColor", &DistrictInfoWidget::_descriptionColor);
        f.Field("_regularMaterial", &DistrictInfoWidget::_regularMaterial);
        f.Field("_greyMaterial", &DistrictInfoWidget::_greyMaterial);
    }

protected:
    // Initializes the two buttons only. The card shows no district until SetData is called.
    void InitializeInternal() override;
    void DisposeInternal() override;
    // Safe to repeat, as is its counterpart below: _listening records whether the handlers are
    // registered.
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void OnUnlockClicked();
    void OnUpgradeClicked();
    void SetIcon(const std::string& name);

    // Borrowed, and cleared on disposal so that a pooled card cannot act on its previous district.
    game::districts::DistrictController* _district = nullptr;
    // Borrowed from the screen that spawned the card; when null, each missing icon is logged every
    // time it is met.
    std::set<std::string>* _reportedIcons = nullptr;
    // Meaningful only while _listening is true; they are needed to remove the click handlers
    // again.
    platform::engine::Event<>::Id _unlockListener = 0, _upgradeListener = 0;
    bool _listening = false;
};

} // namespace ui
