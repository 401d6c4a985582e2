/*
 * Declares the card for one generator, which GeneratorsTabWidget spawns from a pool, fills and
 * drives. The tab calls Initialize, then SetListener, then SetData; after that it passes on
 * Refresh and Tick, and it calls Dispose before the card goes back to the pool. Scene references
 * and display settings are public members bound by name in JsonFields, while the generator, the
 * listener and the running effect state are private and stay out of that list. The generator and
 * the listener are plain pointers, so the card does not keep either of them alive.
 */
#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/json/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDump.h"
#include "ui/buttons/BuyButton.h"
#include "ui/framework/BaseWidget.h"
#include "ui/generators/BonusWidget.h"
#include "ui/generators/GeneratorProgressBarWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace game::generators {
class IGeneratorController;
}
namespace meta {
class FireQuestSystem;
}
namespace server::assets {
class IAssetProvider;
}

namespace ui {

class IGeneratorInfoWidgetEventsListener;

// One generator as a card: its faces, price, tier icon and bar, bonus and the buttons that level it up.
class GeneratorInfoWidget : public BaseWidget, public platform::di::IInjectable, public platform::ui::IUiDumpTags {
public:
    // Initial value of _currentTier, so CurrentTier() can return -1 and must be checked before it
    // is used as an index.
    static constexpr int NO_TIER = -1;
    static constexpr float TIER_FX_WAIT_SECONDS = 0.2f;
    static constexpr float UPGRADE_FX_SECONDS = 1.0f;

    GeneratorInfoWidget() = default;
    // A copy keeps the settings and scene references; the generator and running state stay with the original.
    GeneratorInfoWidget(const GeneratorInfoWidget& other);

    // Static so that the needs can be read without a card; GetNeeds gives the same list through
    // the virtual interface, which keeps the two from drifting apart.
    static platform::di::NeedList Needs();
    platform::di::NeedList GetNeeds() const override { return Needs(); }
    void Inject(platform::di::Container& container) override;

    // The tab calls this after Initialize and SetListener, once for each spawn, so a reused card
    // gets its new generator here. The tab does not filter its list, so the pointer may be null.
    void SetData(game::generators::IGeneratorController* generator);
    // The tab calls this for each live card, hidden ones too, after it has settled which cards are
    // active.
    void Refresh();
    // Set again on each spawn, so a card from the pool does not keep the listener of an earlier
    // use. The card does not own it.
    void SetListener(IGeneratorInfoWidgetEventsListener* listener) { _listener = listener; }
    // Restarts the shine countdown as a level-up does.
    void OnUpgradeFinished();
    // The separator shows exactly when an active sibling comes before the card.
    void RefreshSeparator();

    // Null until a generator has been set; the tab's search and its visibility pass both check for
    // that.
    game::generators::IGeneratorController* GeneratorController() const { return _generatorController; }
    // Looks the button up through its handle on each call, so test the result for null and do not
    // keep it beyond the life of the scene.
    BuyButton* UpgradeButton() const { return _upgradeButton.get(); }
    BuyButton* UnlockButton() const { return _unlockButton.get(); }
    int CurrentTier() const { return _currentTier; }
    bool IsWaitingUpgradeFx() const { return _isWaitingUpgradeFx; }

    // generator(<id> level=<n> locked|unlocked)
    void AppendDumpTags(std::vector<std::string>& tags) const override;

    // These two services are absent from JsonFields, so scene data does not fill them.
    std::shared_ptr<server::assets::IAssetProvider> _assetProvider;
    std::shared_ptr<meta::FireQuestSystem> _fireQuestSystem;

    platform::engine::Handle<platform::ui::LayoutElement> _layoutElement;
    std::vector<platform::engine::Handle<platform::ui::Image>> _icons;
    std::vector<platform::engine::Handle<platform::ui::Text>> _names;
    std::vector<platform::engine::Handle<platform::ui::Text>> _descriptions;
    platform::engine::Handle<platform::ui::Text> _levelLabel;
    platform::engine::Handle<GeneratorProgressBarWidget> _progressBarWidget;
    platform::engine::Handle<BonusWidget> _bonusWidget;
    platform::engine::Handle<platform::engine::GameObject> _topBar;
    platform::engine::Handle<platform::engine::GameObject> _lockedContent;
    platform::engine::Handle<platform::engine::GameObject> _unlockedContent;
    platform::engine::Handle<BuyButton> _upgradeButton;
    platform::engine::Handle<BuyButton> _unlockButton;
    platform::engine::Handle<platform::engine::GameObject> _maxTab;
    std::string _colorMaterial;
    std::string _greyMaterial;
    platform::engine::Handle<platform::engine::ParticleSystem> _unlockTierFx;
    platform::engine::Handle<ProductionWidget> _productionWidget;
    bool _showLevelWord = true;
    // Separate heights for the two states, both listed in JsonFields, so a scene can size its
    // cards without a code change.
    float _unlockedHeight = 375.5f;
    float _lockedHeight = 280.0f;

    // Each key repeats its member's name as a string. Renaming a member does not touch the key,
    // and changing a key cuts the link to data already saved under the old one. A new scene
    // reference needs a line here as well as its declaration.
    static void JsonFields(platform::json::FieldList<GeneratorInfoWidget>& f)
    {
        f.Field("_layoutElement", &GeneratorInfoWidget::_layoutElement);
        f.Field("_icons", &GeneratorInfoWidget::_icons);
        f.Field("_names", &GeneratorInfoWidget::_names);
        f.Field("_descriptions", &GeneratorInfoWidget::_descriptions);
        f.Field("_levelLabel", &GeneratorInfoWidget::_levelLabel);
        f.Field("_progressBarWidget", &GeneratorInfoWidget::_progressBarWidget);
        f.Field("_bonusWidget", &GeneratorInfoWidget::_bonusWidget);
        f.Field("_topBar", &GeneratorInfoWidget::_topBar);
        f.Field("_lockedContent", &GeneratorInfoWidget::_lockedContent);
        f.Field("_unlockedContent", &GeneratorInfoWidget::_unlockedContent);
        f.Field("_upgradeButton", &GeneratorInfoWidget::_upgradeButton);
        f.Field("_unlockButton", &GeneratorInfoWidget::_unlockButton);
        f.Field("_maxTab", &GeneratorInfoWidget::_maxTab);
        f.Field("_colorMaterial", &GeneratorInfoWidget::_colorMaterial);
        f.Field("_greyMaterial", &GeneratorInfoWidget::_greyMaterial);
        f.Field("_unlockTierFx", &GeneratorInfoWidget::_unlockTierFx);
        f.Field("_productionWidget", &GeneratorInfoWidget::_productionWidget);
        f.Field("_showLevelWord", &GeneratorInfoWidget::_showLevelWord);
        f.Field("_unlockedHeight", &GeneratorInfoWidget::_unlockedHeight);
        f.Field("_lockedHeight", &GeneratorInfoWidget::_lockedHeight);
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    // Must stay paired with the unsubscribe below: a pooled card lives on after Dispose, and a
    // subscription left behind would still reach it.
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    // Time comes from the tab, which ticks its live cards without looking at their active state,
    // so a hidden card is ticked too.
    void TickInternal(float deltaTime) override;

private:
    void OnBuyButtonClicked();
    void RefreshTierIcon(bool met);
    void ApplyTierIcon(int tier, bool met);
    void StopTierRoutines();

    // Not owned: whoever hands the generator to the tab has to keep it alive while the card may
    // still use it.
    game::generators::IGeneratorController* _generatorController = nullptr;
    IGeneratorInfoWidgetEventsListener* _listener = nullptr;
    int _currentTier = NO_TIER;
    float _timeLeftForUpgradeFx = 0.0f;
    bool _isWaitingUpgradeFx = false;
    bool _hasTriggeredUpgradeFx = false;
    std::vector<platform::tween::Sequence> _tierRoutines;
    // Ids of the subscriptions on the two buttons' events, kept because removing a listener later
    // needs the id.
    platform::engine::Event<>::Id _upgradeListener = 0, _unlockListener = 0;
    bool _listening = false;
    bool _reportedEmptyTiers = false;
    // What the texts were written from, so that a steady card rewrites nothing.
    int _shownLevel = -1;
    // Starts at -1 like the level above, which no index from 0 up can equal, so the first
    // comparison counts as a change.
    int _shownFace = -1;
};

} // namespace ui
