/*
 * Drives one generator card: its labels, price buttons, locked and unlocked content, bonus,
 * progress and tier icon. SetData binds a generator and ends in Refresh, which reads the
 * generator's state again and updates the parts. A buy click levels the generator up, tells the
 * quest system and the listener, and starts a countdown that TickInternal runs until the progress
 * bar shines. A higher tier plays an effect first and changes the icon from a delayed sequence.
 * DisposeInternal cancels that pending work so the card can be reused.
 */
#include "ui/generators/GeneratorInfoWidget.h"

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/IGeneratorController.h"
#include "kernel/assertions/Debug.h"
#include "meta/quests/FireQuestSystem.h"
#include "platform/di/Container.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localization.h"
#include "platform/tween/TweenManager.h"
#include "server/assets/AssetProvider.h"
#include "ui/generators/GeneratorWidgetsSupport.h"
#include "ui/generators/IGeneratorInfoWidgetEventsListener.h"

#include <algorithm>
#include <exception>
#include <limits>

#include <fmt/format.h>

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using platform::di::Need;
using platform::engine::Handle;

namespace {

// The format comes from localization, hence fmt::runtime. "Level {0}" with 7 gives "Level 7";
// without a localization service only the number is printed, and a malformed format is shown as it
// is instead of throwing.
std::string LevelText(bool showLevelWord, int level)
{
    if (!showLevelWord) return std::to_string(level);
    auto* texts = platform::localization::Localization::Shared();
    const std::string format = texts ? texts->Get("CM_LEVEL_FORMAT", "COMMON") : std::string("{0}");
    try {
        return fmt::format(fmt::runtime(format), level);
    } catch (const fmt::format_error&) {
        return format;
    }
}

} // namespace

// Copies the widget references and display settings only. The generator, injected services, button
// subscriptions and tier sequences belong to one card, so a copy has to be injected, initialised
// and given data itself. A new display field must be added to this list or copies will lose it.
GeneratorInfoWidget::GeneratorInfoWidget(const GeneratorInfoWidget& other)
    : BaseWidget(other), IInjectable(other), IUiDumpTags(other), _layoutElement(other._layoutElement),
      _icons(other._icons), _names(other._names), _descriptions(other._descriptions), _levelLabel(other._levelLabel),
      _progressBarWidget(other._progressBarWidget), _bonusWidget(other._bonusWidget), _topBar(other._topBar),
      _lockedContent(other._lockedContent), _unlockedContent(other._unlockedContent),
      _upgradeButton(other._upgradeButton), _unlockButton(other._unlockButton), _maxTab(other._maxTab),
      _colorMaterial(other._colorMaterial), _greyMaterial(other._greyMaterial), _unlockTierFx(other._unlockTierFx),
      _productionWidget(other._productionWidget), _showLevelWord(other._showLevelWord),
      _unlockedHeight(other._unlockedHeight), _lockedHeight(other._lockedHeight)
{
}

platform::di::NeedList GeneratorInfoWidget::Needs()
{
    return {Need::Optional<server::assets::IAssetProvider>(), Need::Optional<meta::FireQuestSystem>()};
}

void GeneratorInfoWidget::Inject(platform::di::Container& container)
{
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
    _fireQuestSystem = container.TryResolve<meta::FireQuestSystem>();
}

void GeneratorInfoWidget::InitializeInternal()
{
    if (auto* button = _upgradeButton.get()) button->Initialize();
    if (auto* button = _unlockButton.get()) button->Initialize();
    RefreshSeparator();
    // With no tier known, the first Refresh sets the icon directly instead of playing the unlock
    // effect for a tier the generator already had.
    _currentTier = NO_TIER;
    SetShown(_unlockTierFx, false);
}

void GeneratorInfoWidget::DisposeInternal()
{
    if (auto* button = _upgradeButton.get()) button->Dispose();
    if (auto* button = _unlockButton.get()) button->Dispose();
    // A pooled card comes back for another generator: nothing of this one may still write into it.
    StopTierRoutines();
    _generatorController = nullptr;
    _isWaitingUpgradeFx = false;
    _hasTriggeredUpgradeFx = false;
    _timeLeftForUpgradeFx = 0.0f;
    _currentTier = NO_TIER;
    SetShown(_unlockTierFx, false);
}

void GeneratorInfoWidget::SubscribeToEventsInternal()
{
    // Guards against a second subscription, which would make one click buy twice.
    if (_listening) return;
    // The handler holds a handle instead of this, so a click that arrives after the card is
    // destroyed does nothing.
    const Handle<GeneratorInfoWidget> self = Handle<GeneratorInfoWidget>::From(this);
    auto handler = [self] {
        if (auto* card = self.get()) card->OnBuyButtonClicked();
    };
    // The returned listener is kept because unsubscribing needs it to remove exactly this handler.
    if (auto* button = _upgradeButton.get()) _upgradeListener = button->onClick.Add(handler);
    if (auto* button = _unlockButton.get()) _unlockListener = button->onClick.Add(handler);
    _listening = true;
}

void GeneratorInfoWidget::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    if (auto* button = _upgradeButton.get()) button->onClick.Remove(_upgradeListener);
    if (auto* button = _unlockButton.get()) button->onClick.Remove(_unlockListener);
    _listening = false;
}

// Shows the top bar as a separator only when an active sibling comes before this card. The first
// child, or a card without a parent, gets none. The answer depends on sibling order and activity
// at the time of the call.
void GeneratorInfoWidget::RefreshSeparator()
{
    if (!_topBar.get() || !transform()) return;
    bool precededByActive = false;
    if (auto* parent = transform()->parent()) {
        const int index = transform()->GetSiblingIndex();
        for (int i = 0; i < index && !precededByActive; ++i) {
            auto* sibling = parent->GetChild(i);
            precededByActive = sibling && sibling->gameObject() && sibling->gameObject()->activeSelf();
        }
    }
    SetShown(_topBar, precededByActive);
}

void GeneratorInfoWidget::SetData(game::generators::IGeneratorController* generator)
{
    _generatorController = generator;
    // Neither a face, which runs from 0 to 3, nor a normal level equals -1, so the coming Refresh
    // rewrites the level and description labels.
    _shownLevel = -1;
    _shownFace = -1;
    _reportedEmptyTiers = false;
    if (auto* bar = _progressBarWidget.get()) bar->SetGenerator(generator);
    if (auto* bonus = _bonusWidget.get()) bonus->SetData(generator);
    // A null generator detaches the card: the bar and bonus have been told already, and nothing
    // else is changed.
    if (!generator) return;
    const auto model = generator->GeneratorBaseModel();
    const auto calculator = generator->GeneratorCalculator();
    if (!model || !model->generatorStaticModel || !calculator) {
        kernel::Debug::LogError("#UI# A generator card was given a generator without its record");
        return;
    }
    // Unlocking is the purchase of level 1, so this price is fixed here, while the upgrade price
    // follows the level in Refresh.
    if (auto* button = _unlockButton.get()) button->SetPrice(calculator->GetCost(1));
    if (auto* production = _productionWidget.get()) production->SetData(generator);
    const std::string name = model->Name();
    for (const auto& label : _names) SetLabel(label, name);

    BuyButton::eCurrencyType currency{};
    if (!BuyButton::TryParseCurrencyType(model->generatorStaticModel->currencyId, currency)) {
        kernel::Debug::LogError("#UI# Generator " + model->id + " is priced in \"" +
                                model->generatorStaticModel->currencyId + "\", which no buy button knows");
        // No currency: the buttons never read as affordable.
        currency = static_cast<BuyButton::eCurrencyType>(-1);
    }
    if (auto* button = _upgradeButton.get()) button->SetCurrencyType(currency);
    if (auto* button = _unlockButton.get()) button->SetCurrencyType(currency);
    // A generator of the Upgrade category at level 0 or below offers no unlock button; all other
    // cases show it.
    SetShown(_unlockButton,
             !(model->category == game::generators::eGeneratorCategory::Upgrade && generator->Level() <= 0));
    // A price the button already holds from an earlier generator would not be written again.
    if (auto* button = _upgradeButton.get()) button->price = std::numeric_limits<double>::quiet_NaN();
    Refresh();
}

// Can be called at any time: without a generator or its records it returns before touching the
// card. Level, description and price are written only when they differ from what is shown.
void GeneratorInfoWidget::Refresh()
{
    auto* generator = _generatorController;
    if (!generator) return;
    const auto model = generator->GeneratorBaseModel();
    const auto calculator = generator->GeneratorCalculator();
    if (!model || !model->generatorStaticModel || !calculator) return;
    const bool unlocked = model->IsUnlocked();
    const auto requirements = generator->Requirements();
    // A generator without a requirements object counts as having met them, so requirements is
    // never null where met is false. The description choice below relies on this.
    const bool met = !requirements || requirements->AreAllRequirementsMet();
    // Both the maximum level and unmet requirements replace the upgrade button with the max tab.
    const bool blocked = generator->IsAtMaxLevel() || !met;
    const int level = generator->Level();

    if (auto* layout = _layoutElement.get()) layout->SetPreferredHeight(unlocked ? _unlockedHeight : _lockedHeight);
    // Exactly one of the two contents is visible: an unlocked generator with an unmet requirement
    // still shows the locked one.
    SetShown(_unlockedContent, unlocked && met);
    SetShown(_lockedContent, !(unlocked && met));
    SetShown(_upgradeButton, !blocked);
    SetShown(_maxTab, blocked);
    if (auto* button = _upgradeButton.get()) {
        // GetCost takes the level being bought, so a generator at level 4 shows GetCost(5).
        const double price = calculator->GetCost(level + 1);
        if (price != button->price) button->SetPrice(price);
    }
    if (auto* bonus = _bonusWidget.get()) bonus->Refresh();
    if (auto* bar = _progressBarWidget.get()) bar->Refresh();
    if (auto* production = _productionWidget.get()) production->Refresh();

    // Packs both flags into one number to detect a change: unlocked and met is 3, unlocked but
    // unmet is 2, locked and met is 1, neither is 0.
    const int face = (unlocked ? 2 : 0) + (met ? 1 : 0);
    if (level != _shownLevel) SetLabel(_levelLabel, LevelText(_showLevelWord, level));
    if (level != _shownLevel || face != _shownFace) {
        // An unmet requirement takes precedence over both descriptions, since it tells the player
        // what is missing.
        const std::string description = !met     ? requirements->GetFirstRequirementNotMetMessage()
                                        : unlocked ? model->Description()
                                                   : model->LockedDescription();
        for (const auto& label : _descriptions) SetLabel(label, description);
    }
    _shownLevel = level;
    _shownFace = face;
    RefreshTierIcon(met);
}

// Needs a generator with a calculator, which Refresh has checked. A rise from a known tier, such
// as 1 to 2, plays the effect and delays the icon; an unchanged or lower tier, or a card without
// an effect, is applied at once.
void GeneratorInfoWidget::RefreshTierIcon(bool met)
{
    const auto calculator = _generatorController->GeneratorCalculator();
    const int tier = calculator->GetCurrentTier();
    auto* fx = _unlockTierFx.get();
    if (_currentTier != NO_TIER && _currentTier < tier && fx) {
        SetShown(_unlockTierFx, true);
        fx->Play();
        // Finished sequences are dropped here so the list does not grow with every tier reached.
        _tierRoutines.erase(std::remove_if(_tierRoutines.begin(), _tierRoutines.end(),
                                           [](const platform::tween::Sequence& s) { return !s.IsActive(); }),
                            _tierRoutines.end());
        const Handle<GeneratorInfoWidget> self = Handle<GeneratorInfoWidget>::From(this);
        auto routine = platform::tween::TweenManager::Current().NewSequence();
        routine.AppendInterval(TIER_FX_WAIT_SECONDS);
        // Tier and met are captured as they are now, whereas the generator is read from the card
        // when the callback runs. That is why DisposeInternal must stop these sequences before the
        // card serves another generator.
        routine.AppendCallback([self, tier, met] {
            if (auto* card = self.get()) card->ApplyTierIcon(tier, met);
        });
        _tierRoutines.push_back(routine);
        return;
    }
    ApplyTierIcon(tier, met);
}

void GeneratorInfoWidget::ApplyTierIcon(int tier, bool met)
{
    // A failure here ends this icon change only; the card keeps what it shows.
    try {
        // The generator is checked again because this can also run from a delayed callback, well
        // after Refresh made its own checks.
        if (!_generatorController) return;
        const auto model = _generatorController->GeneratorBaseModel();
        if (!model || !model->generatorStaticModel) return;
        const auto& visuals = model->generatorStaticModel->visualByTier;
        const std::string& material = met ? _colorMaterial : _greyMaterial;
        std::string sprite;
        bool hasSprite = false;
        if (visuals.empty()) {
            // Reported once per SetData, as Refresh comes through here repeatedly.
            if (!_reportedEmptyTiers)
                kernel::Debug::LogError("#UI# Generator " + model->id + " has no tier icons; its card shows none");
            _reportedEmptyTiers = true;
        } else {
            // With three visuals, tier 5 uses index 2 and a negative tier uses index 0. The empty
            // case is handled above because the upper bound would then be -1, below the lower one.
            const int clamped = std::clamp(tier, 0, static_cast<int>(visuals.size()) - 1);
            tier = clamped;
            hasSprite = generators_detail::ResolveSprite(_assetProvider.get(), visuals[static_cast<size_t>(clamped)], sprite);
        }
        for (const auto& handle : _icons) {
            auto* icon = handle.get();
            if (!icon) continue;
            // A sprite that could not be resolved leaves the old one in place, but the colour or
            // grey material is still applied.
            if (hasSprite && icon->spriteName != sprite) icon->spriteName = sprite;
            if (icon->materialName != material) icon->materialName = material;
        }
        _currentTier = std::max(tier, 0);
    } catch (const std::exception& e) {
        kernel::Debug::LogError(std::string("#UI# A generator card's tier icon failed: ") + e.what());
    }
}

void GeneratorInfoWidget::StopTierRoutines()
{
    // Killed before the list is cleared, because dropping our copy of a sequence is not what
    // cancels it.
    for (auto& routine : _tierRoutines) routine.Kill(false);
    _tierRoutines.clear();
}

void GeneratorInfoWidget::OnBuyButtonClicked()
{
    auto* generator = _generatorController;
    if (!generator) return;
    // The money can go between the buttons' tick and the click: a refused purchase changes nothing.
    if (!generator->LevelUp()) return;
    if (_fireQuestSystem) _fireQuestSystem->RefreshAllGroups();
    if (_listener) _listener->OnGeneratorLevelUp(*generator);
    OnUpgradeFinished();
}

// Restarts the countdown, so purchases made in quick succession lead to one shine, after the last
// of them.
void GeneratorInfoWidget::OnUpgradeFinished()
{
    _isWaitingUpgradeFx = true;
    _hasTriggeredUpgradeFx = false;
    _timeLeftForUpgradeFx = UPGRADE_FX_SECONDS;
}

void GeneratorInfoWidget::TickInternal(float deltaTime)
{
    // The countdown also stops while the card is inactive and continues from the same remaining
    // time.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    if (auto* button = _upgradeButton.get()) button->Tick(deltaTime);
    if (auto* button = _unlockButton.get()) {
        // The button ticks first, so the requirement check below has the last word on whether it
        // can be pressed this frame.
        button->Tick(deltaTime);
        if (_generatorController && button->Interactable()) {
            const auto& requirements = _generatorController->Requirements();
            if (requirements && !requirements->AreAllRequirementsMet()) button->SetInteractable(false);
        }
    }
    if (_isWaitingUpgradeFx && !_hasTriggeredUpgradeFx) {
        _timeLeftForUpgradeFx -= deltaTime;
        // Strictly below zero: with 1 second left and steps of 0.5, the second tick reaches
        // exactly 0 and the third one fires.
        if (_timeLeftForUpgradeFx < 0.0f) {
            _isWaitingUpgradeFx = false;
            _hasTriggeredUpgradeFx = true;
            if (auto* bar = _progressBarWidget.get()) bar->Shine();
        }
    }
}

void GeneratorInfoWidget::AppendDumpTags(std::vector<std::string>& tags) const
{
    if (!_generatorController) return;
    const auto model = _generatorController->GeneratorBaseModel();
    if (!model) return;
    // Produces a tag such as "generator(pump level=3 unlocked)"; a card without a generator or
    // model adds none.
    tags.push_back(fmt::format("generator({} level={} {})", model->id, model->level,
                               model->IsUnlocked() ? "unlocked" : "locked"));
}

} // namespace ui
