/*
 * Shows one square as either an offer to unlock it or a bought square that can be upgraded. The
 * card passes its square to both contents, then its refresh reads the progress object and chooses
 * which content is active. Clicks run the other way: a content asks the progress object to unlock
 * or level up, then tells the listener, which is expected to refresh the card. SetData fixes what
 * depends on the square itself, such as the price's currency, while Refresh re-reads what changes
 * with play.
 */
#include "ui/squares/SquareInfoWidget.h"

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/IGeneratorController.h"
#include "game/squares/SquareController.h"
#include "kernel/assertions/Debug.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "server/assets/AssetProvider.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using platform::di::Need;
using platform::engine::Handle;

namespace {

// Accepts a null square so that callers need a single null test, which covers both no square and a
// square without progress.
game::squares::SquareProgressSubController* ProgressOf(game::squares::SquareController* square)
{
    return square ? square->Progress() : nullptr;
}

// The button's currency from the generator's record; a currency no button knows leaves it as it is.
void PriceIn(BuyButton* button, game::generators::IGeneratorController* generator)
{
    if (!button || !generator) return;
    const auto& model = generator->GeneratorBaseModel();
    if (!model || !model->generatorStaticModel) return;
    // Filled in by TryParseCurrencyType and used only when that succeeds, so the zero value does
    // not reach the button.
    BuyButton::eCurrencyType currency{};
    if (BuyButton::TryParseCurrencyType(model->generatorStaticModel->currencyId, currency))
        button->SetCurrencyType(currency);
    else
        kernel::Debug::LogError("#UI# Square generator " + model->id + " is priced in \"" +
                                model->generatorStaticModel->currencyId + "\", which no buy button knows");
}

// Skips the engine call when the object already has the wanted state, since the card's refresh
// asks for Show and Hide every time it runs.
void SetActive(platform::engine::Component* component, bool shown)
{
    if (auto* object = component ? component->gameObject() : nullptr; object && object->activeSelf() != shown)
        object->SetActive(shown);
}

bool IsActive(const platform::engine::Component* component)
{
    const auto* object = component ? component->gameObject() : nullptr;
    return object && object->activeInHierarchy();
}

} // namespace

// ---- bonus ----

void SquareBonusWidget::Refresh()
{
    auto* progress = ProgressOf(_square);
    if (!progress) return;
    const bool unlocked = progress->IsUnlocked();
    auto* generator = progress->Generator();
    const bool atMax = generator && generator->IsAtMaxLevel();
    // The two labels are hidden independently. A locked square shows just the gain its purchase
    // would bring, a bought one shows income and gain, and one at its top level shows just the
    // income. A missing generator counts as not being at the top level.
    SetShown(_nextLabel, !atMax);
    SetShown(_currentLabel, unlocked);
    SetLabel(_currentLabel, meta::Formats::ToNumberFormat(progress->MoneyPerSecond()));
    SetLabel(_nextLabel, meta::Formats::ToNumberDeltaFormat(progress->MoneyPerSecondDeltaOnLevelUp()));
}

// ---- locked ----

void SquareInfoLockedContent::InitializeInternal()
{
    if (auto* button = _unlockButton.get()) button->Initialize();
}

void SquareInfoLockedContent::DisposeInternal()
{
    if (auto* button = _unlockButton.get()) button->Dispose();
}

void SquareInfoLockedContent::SubscribeToEventsInternal()
{
    auto* button = _unlockButton.get();
    // Subscribing twice would overwrite _clickId, and the first listener could then no longer be
    // removed.
    if (!button || _listening) return;
    // The callback holds a handle instead of this, so a click that arrives when the handle no
    // longer resolves is dropped.
    const auto self = Handle<SquareInfoLockedContent>::From(this);
    _clickId = button->onClick.Add([self] {
        if (auto* content = self.get()) content->OnUnlockClicked();
    });
    _listening = true;
}

void SquareInfoLockedContent::UnSubscribeToEventsInternal()
{
    if (auto* button = _unlockButton.get(); button && _listening) button->onClick.Remove(_clickId);
    // Cleared even when the button has gone, so that a later subscribe can start afresh.
    _listening = false;
}

// Sets the currency but not the amount, which Refresh writes. A null square gives no generator,
// and the button then keeps its earlier currency.
void SquareInfoLockedContent::SetData(game::squares::SquareController* square)
{
    _square = square;
    if (auto* bonus = _bonusWidget.get()) bonus->SetData(square);
    PriceIn(_unlockButton.get(), Generator());
}

void SquareInfoLockedContent::Refresh()
{
    auto* progress = ProgressOf(_square);
    if (!progress) return;
    if (auto* button = _unlockButton.get()) button->SetPrice(progress->UnlockCost());
    if (auto* bonus = _bonusWidget.get()) bonus->Refresh();
}

void SquareInfoLockedContent::Show() { SetActive(this, true); }
void SquareInfoLockedContent::Hide() { SetActive(this, false); }

game::generators::IGeneratorController* SquareInfoLockedContent::Generator() const
{
    auto* progress = ProgressOf(_square);
    return progress ? progress->Generator() : nullptr;
}

void SquareInfoLockedContent::TickInternal(float deltaTime)
{
    if (auto* button = _unlockButton.get()) button->Tick(deltaTime);
}

// Unlock's outcome is read back from the progress object, so the listener hears of a purchase only
// when the square really changed from locked to unlocked.
void SquareInfoLockedContent::OnUnlockClicked()
{
    auto* progress = ProgressOf(_square);
    // A held button clicks again after the pay, and a refused pay unlocks nothing: neither is reported.
    if (!progress || progress->IsUnlocked()) return;
    progress->Unlock();
    // With SquareMenuController as the listener, this call refreshes the card at once and hides
    // this content while its own click is still being handled.
    if (progress->IsUnlocked() && _listener && _square) _listener->OnSquareUnlocked(*_square);
}

// ---- unlocked ----

platform::di::NeedList SquareInfoUnlockedContent::Needs() { return {Need::Optional<server::assets::IAssetProvider>()}; }

void SquareInfoUnlockedContent::Inject(platform::di::Container& container)
{
    // Empty when no provider is registered, because the need is optional.
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
}

void SquareInfoUnlockedContent::InitializeInternal()
{
    if (auto* button = _upgradeButton.get()) button->Initialize();
}

void SquareInfoUnlockedContent::DisposeInternal()
{
    if (auto* button = _upgradeButton.get()) button->Dispose();
}

void SquareInfoUnlockedContent::SubscribeToEventsInternal()
{
    auto* button = _upgradeButton.get();
    if (!button || _listening) return;
    const auto self = Handle<SquareInfoUnlockedContent>::From(this);
    _clickId = button->onClick.Add([self] {
        if (auto* content = self.get()) content->OnUpgradeClicked();
    });
    _listening = true;
}

void SquareInfoUnlockedContent::UnSubscribeToEventsInternal()
{
    if (auto* button = _upgradeButton.get(); button && _listening) button->onClick.Remove(_clickId);
    _listening = false;
}

// The bar takes the generator and the bonus takes the square, so both must be set again whenever
// the square changes. Their contents are not redrawn until Refresh.
void SquareInfoUnlockedContent::SetData(game::squares::SquareController* square)
{
    _square = square;
    if (auto* bar = _progressBarWidget.get()) bar->SetGenerator(Generator());
    if (auto* bonus = _bonusWidget.get()) bonus->SetData(square);
    PriceIn(_upgradeButton.get(), Generator());
}

void SquareInfoUnlockedContent::Refresh()
{
    auto* progress = ProgressOf(_square);
    if (!progress) return;
    auto* generator = progress->Generator();
    const bool atMax = generator && generator->IsAtMaxLevel();
    // The upgrade button and the top-level tab exclude each other. Without a generator the button
    // is the one shown.
    SetShown(_upgradeButton, !atMax);
    SetShown(_maxTab, atMax);
    if (auto* button = _upgradeButton.get()) button->SetPrice(progress->LevelUpCost());
    if (auto* bonus = _bonusWidget.get()) bonus->Refresh();
    if (auto* bar = _progressBarWidget.get()) bar->Refresh();
    const int level = progress->Level();
    SetLabel(_levelLabel, std::to_string(level));
    auto* icon = _icon.get();
    const auto* calculator = progress->Calculator();
    // Level, price, bonus and bar are already updated here, so a missing icon or calculator costs
    // nothing but the icon.
    if (!icon || !calculator) return;
    const std::string name = calculator->GetIconName(level);
    // Names that failed once are skipped for the rest of this widget's life; the image keeps the
    // sprite it had.
    if (name.empty() || _missingIcons.count(name)) return;
    std::string sprite;
    if (!generators_detail::ResolveSprite(_assetProvider.get(), name, sprite)) {
        _missingIcons.insert(name);
        return;
    }
    // Assigns only on a real change, because many refreshes happen within the same icon tier.
    if (icon->spriteName != sprite) icon->spriteName = sprite;
}

void SquareInfoUnlockedContent::Show() { SetActive(this, true); }
void SquareInfoUnlockedContent::Hide() { SetActive(this, false); }

game::generators::IGeneratorController* SquareInfoUnlockedContent::Generator() const
{
    auto* progress = ProgressOf(_square);
    return progress ? progress->Generator() : nullptr;
}

// Ticks the button first, then counts down to the shine. The test is strictly below zero: with
// ticks of 0.5 s the remaining time goes 1.0, 0.5, 0.0, -0.5, so the bar shines on the third tick,
// not the second.
void SquareInfoUnlockedContent::TickInternal(float deltaTime)
{
    if (auto* button = _upgradeButton.get()) button->Tick(deltaTime);
    if (!_isWaitingUpgradeFx || _hasTriggeredUpgradeFx) return;
    _timeLeftForUpgradeFx -= deltaTime;
    if (_timeLeftForUpgradeFx < 0.0f) {
        // Swapping both flags together ends the countdown, so later ticks return early until
        // another upgrade click arms it.
        _isWaitingUpgradeFx = false;
        _hasTriggeredUpgradeFx = true;
        if (auto* bar = _progressBarWidget.get()) bar->Shine();
    }
}

void SquareInfoUnlockedContent::OnUpgradeClicked()
{
    auto* progress = ProgressOf(_square);
    if (!progress || !progress->CanLevelUp()) return;
    // CanLevelUp was tested just before, so unlike the unlock path this one reports without
    // reading the result back.
    progress->LevelUp();
    // The listener runs before the wait is armed, so the new level and price can already be on
    // screen when the delay begins.
    if (_listener && _square) _listener->OnSquareLevelUp(*_square);
    // Every click restarts the wait: the bar shines once, a second after the last one.
    _isWaitingUpgradeFx = true;
    _hasTriggeredUpgradeFx = false;
    _timeLeftForUpgradeFx = UPGRADE_FX_DELAY;
}

// ---- card ----

void SquareInfoWidget::InitializeInternal()
{
    if (auto* content = _unlockedContent.get()) content->Initialize();
    if (auto* content = _lockedContent.get()) content->Initialize();
}

// Takes the contents down in the reverse of the order in which they were initialized.
void SquareInfoWidget::DisposeInternal()
{
    if (auto* content = _lockedContent.get()) content->Dispose();
    if (auto* content = _unlockedContent.get()) content->Dispose();
}

void SquareInfoWidget::SubscribeToEventsInternal()
{
    if (auto* content = _unlockedContent.get()) content->SubscribeToEvents();
    if (auto* content = _lockedContent.get()) content->SubscribeToEvents();
}

void SquareInfoWidget::UnSubscribeToEventsInternal()
{
    if (auto* content = _lockedContent.get()) content->UnSubscribeToEvents();
    if (auto* content = _unlockedContent.get()) content->UnSubscribeToEvents();
}

// The contents report straight to the listener and not through the card, so each needs its own
// copy of the pointer. Passing null silences both.
void SquareInfoWidget::SetListener(ISquareInfoWidgetEventsListener* listener)
{
    _listener = listener;
    if (auto* content = _unlockedContent.get()) content->SetListener(listener);
    if (auto* content = _lockedContent.get()) content->SetListener(listener);
}

// Both contents receive the square, even the one about to be hidden, so an unlock can switch
// between them without another SetData.
void SquareInfoWidget::SetData(game::squares::SquareController* square)
{
    _square = square;
    if (auto* content = _unlockedContent.get()) content->SetData(square);
    if (auto* content = _lockedContent.get()) content->SetData(square);
    Refresh();
}

// Switches contents as well as redrawing them, which is how the card turns over after an unlock.
// Without progress it returns early and leaves both contents as they were.
void SquareInfoWidget::Refresh()
{
    auto* progress = ProgressOf(_square);
    if (!progress) return;
    auto* unlocked = _unlockedContent.get();
    auto* locked = _lockedContent.get();
    if (progress->IsUnlocked()) {
        // The other content is hidden before this one is shown, so the two are not active
        // together.
        if (locked) locked->Hide();
        if (unlocked) {
            unlocked->Show();
            unlocked->Refresh();
        }
    } else {
        if (unlocked) unlocked->Hide();
        if (locked) {
            locked->Show();
            locked->Refresh();
        }
    }
}

void SquareInfoWidget::TickInternal(float deltaTime)
{
    // An inactive card passes no time on, so a pending shine pauses and resumes where it stopped
    // once the card is active again.
    if (!IsActive(this)) return;
    if (auto* content = _unlockedContent.get()) content->Tick(deltaTime);
    // Both contents get the tick here, whichever of them the last refresh showed.
    if (auto* content = _lockedContent.get()) content->Tick(deltaTime);
}

BuyButton* SquareInfoWidget::UpgradeButton() const
{
    // Answers even while the unlocked content is hidden; null means that the content or its button
    // is missing.
    auto* content = _unlockedContent.get();
    return content ? content->UpgradeButton() : nullptr;
}

BuyButton* SquareInfoWidget::UnlockButton() const
{
    auto* content = _lockedContent.get();
    return content ? content->UnlockButton() : nullptr;
}

} // namespace ui
