/*
 * Fills one district card and keeps it in step with the district's state and the player's money.
 * SetData stores the district, writes the texts, icon and prices that come from its model, then
 * calls Refresh. Refresh picks the locked or unlocked layout and ends in OnGameMinuteElapsed,
 * which sets what depends on money: colours, icon material, the new tab and the buttons. Clicks go
 * out to the injected listener, and the card itself changes no district. Without a district these
 * steps return early, so a pooled card can sit idle between uses.
 */
#include "ui/districts/DistrictInfoWidget.h"

#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/districts/DistrictController.h"
#include "game/districts/DistrictModel.h"
#include "game/districts/DistrictSubControllers.h"
#include "kernel/assertions/Debug.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "platform/localization/Localization.h"
#include "platform/sdk/SpriteAssets.h"
#include "server/assets/AssetProvider.h"
#include "ui/districts/IDistrictsMenuEventsListener.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <fmt/format.h>

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using platform::di::Need;
using platform::engine::Handle;

namespace {

// Puts the level into the localized format: "Lv {0}" with level 7 would give "Lv 7". With no
// localization service the text is the bare number.
std::string LevelText(int level)
{
    auto* texts = platform::localization::Localization::Shared();
    const std::string format = texts ? texts->Get("CM_LEVEL_FORMAT", "COMMON") : std::string("{0}");
    try {
        return fmt::format(fmt::runtime(format), level);
    } catch (const fmt::format_error&) {
        // A translation with broken placeholders is shown as it stands, so a bad text cannot stop
        // the card from refreshing.
        return format;
    }
}

// Writes only when the colour differs, because this runs for each card at every game minute and
// mostly finds nothing to change.
void Tint(const Handle<platform::ui::Text>& label, const glm::vec4& color)
{
    if (auto* text = label.get(); text && text->color != color) text->color = color;
}

void Tint(const Handle<platform::ui::Image>& handle, const glm::vec4& color)
{
    if (auto* image = handle.get(); image && image->color != color) image->color = color;
}

// The button is given a price only when it differs from the one it holds, so repeated refreshes
// cost just a comparison.
void Price(BuyButton* button, double price)
{
    if (button && button->price != price) button->SetPrice(price);
}

} // namespace

// Members missing from this list start from their defaults: no services, no district, and
// _listening false, so the copy registers its own click handlers. A new scene reference or setting
// must be added here by hand, or pooled cards will lack it.
DistrictInfoWidget::DistrictInfoWidget(const DistrictInfoWidget& other)
    : BaseWidget(other), IInjectable(other), IUiDumpTags(other), _titleLabel(other._titleLabel),
      _descriptionLabel(other._descriptionLabel), _levelLabel(other._levelLabel), _firesOutLabel(other._firesOutLabel),
      _icon(other._icon), _header(other._header), _content(other._content), _newTab(other._newTab),
      _maxTab(other._maxTab), _unlockButton(other._unlockButton), _progressBarTab(other._progressBarTab),
      _progressBar(other._progressBar), _fillImage(other._fillImage), _currentTierLevel(other._currentTierLevel),
      _nextTierLevel(other._nextTierLevel), _upgradeButton(other._upgradeButton),
      _unlockedTitleColor(other._unlockedTitleColor), _lockedTitleColor(other._lockedTitleColor),
      _unlockedHeaderColor(other._unlockedHeaderColor), _lockedHeaderColor(other._lockedHeaderColor),
      _unlockedContentColor(other._unlockedContentColor), _lockedContentColor(other._lockedContentColor),
      _progressBarColor(other._progressBarColor), _progressBarMaxColor(other._progressBarMaxColor),
      _descriptionColor(other._descriptionColor), _regularMaterial(other._regularMaterial),
      _greyMaterial(other._greyMaterial)
{
}

// All three are optional, and each use checks for null: without currencies nothing is affordable,
// and without a listener clicks do nothing.
platform::di::NeedList DistrictInfoWidget::Needs()
{
    return {Need::Optional<server::assets::IAssetProvider>(), Need::Optional<game::currencies::ICurrenciesService>(),
            Need::Optional<IDistrictsMenuEventsListener>()};
}

void DistrictInfoWidget::Inject(platform::di::Container& container)
{
    _assetProvider = container.TryResolve<server::assets::IAssetProvider>();
    _currenciesService = container.TryResolve<game::currencies::ICurrenciesService>();
    _listener = container.TryResolve<IDistrictsMenuEventsListener>();
}

void DistrictInfoWidget::InitializeInternal()
{
    if (auto* button = _unlockButton.get()) button->Initialize();
    if (auto* button = _upgradeButton.get()) button->Initialize();
}

void DistrictInfoWidget::DisposeInternal()
{
    if (auto* button = _unlockButton.get()) button->Dispose();
    if (auto* button = _upgradeButton.get()) button->Dispose();
    // A pooled card comes back for another district.
    _district = nullptr;
}

// The _listening flag keeps a second call from registering the handlers twice, which would run
// each click twice.
void DistrictInfoWidget::SubscribeToEventsInternal()
{
    if (_listening) return;
    // The handlers capture a handle instead of this, so a click that arrives after the card is
    // gone finds null and does nothing.
    const Handle<DistrictInfoWidget> self = Handle<DistrictInfoWidget>::From(this);
    if (auto* button = _unlockButton.get()) _unlockListener = button->onClick.Add([self] {
            if (auto* card = self.get()) card->OnUnlockClicked();
        });
    if (auto* button = _upgradeButton.get()) _upgradeListener = button->onClick.Add([self] {
            if (auto* card = self.get()) card->OnUpgradeClicked();
        });
    _listening = true;
}

void DistrictInfoWidget::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    if (auto* button = _unlockButton.get()) button->onClick.Remove(_unlockListener);
    if (auto* button = _upgradeButton.get()) button->onClick.Remove(_upgradeListener);
    _listening = false;
}

// A null district is stored as well, which turns later refreshes and clicks into no-ops; the texts
// already on the card stay. Name, description, icon and unlock price are written only here, while
// Refresh renews the upgrade price as the level changes.
void DistrictInfoWidget::SetData(game::districts::DistrictController* district)
{
    _district = district;
    if (!district || !district->model) return;
    const auto& model = *district->model;
    SetLabel(_titleLabel, model.Name());
    SetLabel(_descriptionLabel, model.Description());
    SetIcon(model.IconName());
    Price(_unlockButton.get(), model.GetUnlockCost());
    Price(_upgradeButton.get(), model.GetUpgradeCost());
    Refresh();
}

void DistrictInfoWidget::SetIcon(const std::string& name)
{
    auto* icon = _icon.get();
    if (!icon) return;
    std::string sprite = name;
    // With no asset provider the name is used as the sprite name unchecked.
    if (_assetProvider) {
        auto resolved = _assetProvider->ProvideResourceByName<platform::sdk::Sprite>(name, false);
        if (!resolved) {
            // The image keeps no sprite rather than the one of the card's previous district.
            icon->spriteName.clear();
            // insert reports true only for a name not yet in the shared set, so each missing icon
            // is logged once. A card without a set logs it every time.
            if (!_reportedIcons || _reportedIcons->insert(name).second)
                kernel::Debug::LogError("#UI# No sprite \"" + name + "\" for a district card");
            return;
        }
        sprite = resolved->name;
    }
    if (icon->spriteName != sprite) icon->spriteName = sprite;
}

// Shows the layout for the current state. The level, fires and upgrade price are read afresh only
// when the district is unlocked.
void DistrictInfoWidget::Refresh()
{
    auto* district = _district;
    if (!district || !district->model) return;
    const bool unlocked = district->IsUnlocked();
    auto* progress = district->Progress();
    SetShown(_unlockButton, !unlocked);
    SetShown(_levelLabel, unlocked);
    SetShown(_progressBarTab, unlocked);
    if (unlocked) {
        SetLabel(_levelLabel, LevelText(district->Level()));
        Price(_upgradeButton.get(), district->model->GetUpgradeCost());
        // An unlocked district with no progress object counts as being at its maximum: the max tab
        // shows, the upgrade button hides and the bar is full.
        const bool atMax = !progress || progress->IsMaxLevel();
        if (progress) {
            SetLabel(_currentTierLevel, std::to_string(progress->CurrentFiresLevel()));
            SetLabel(_nextTierLevel, std::to_string(progress->NextFiresLevel()));
            SetLabel(_firesOutLabel, meta::Formats::ToNumberFormat(progress->FiresOut()));
        }
        SetShown(_maxTab, atMax);
        SetShown(_upgradeButton, !atMax);
        Tint(_fillImage, atMax ? _progressBarMaxColor : _progressBarColor);
        if (auto* button = _upgradeButton.get()) button->SetInteractable(progress && progress->CanLevelUp());
        // At the maximum there is no next level to measure against, so the bar is set full instead
        // of asking for progress.
        if (auto* bar = _progressBar.get()) bar->SetValue(atMax ? 1.0f : (progress ? progress->FiresProgresss() : 0.0f));
    } else {
        SetShown(_maxTab, false);
    }
    // Runs last to bring colours and affordability in line with the state just shown. The argument
    // is ignored, so 0 will do.
    OnGameMinuteElapsed(0);
}

// Updates only what money can change between refreshes; the time passed in is not used.
void DistrictInfoWidget::OnGameMinuteElapsed(int /*unifiedTime*/)
{
    auto* district = _district;
    if (!district || !district->model) return;
    const bool unlocked = district->IsUnlocked();
    auto money = _currenciesService ? _currenciesService->Money() : nullptr;
    // False when the currency service or its money controller is missing, so a locked card then
    // stays dim.
    const bool affordable = money && money->CanAffordCurrencyPrice(district->model->GetUnlockCost());
    // A locked district the player can pay for looks as bright as an unlocked one. With an unlock
    // cost of 500, the card brightens at the first game minute or refresh after the money
    // suffices.
    const bool bright = unlocked || affordable;
    if (auto* icon = _icon.get()) {
        const std::string& material = bright ? _regularMaterial : _greyMaterial;
        if (icon->materialName != material) icon->materialName = material;
    }
    // Marks a district that can be bought now; the mark goes once it is unlocked or the money is
    // spent.
    SetShown(_newTab, affordable && !unlocked);
    Tint(_titleLabel, bright ? _unlockedTitleColor : _lockedTitleColor);
    Tint(_header, bright ? _unlockedHeaderColor : _lockedHeaderColor);
    Tint(_content, bright ? _unlockedContentColor : _lockedContentColor);
    // The description has no locked colour of its own and borrows the header's.
    Tint(_descriptionLabel, bright ? _descriptionColor : _lockedHeaderColor);
    if (auto* button = _unlockButton.get()) button->Tick(0.0f);
    if (auto* button = _upgradeButton.get()) {
        button->Tick(0.0f);
        auto* progress = district->Progress();
        // Set after Tick, so whatever Tick does to the button, CanLevelUp has the last word here.
        button->SetInteractable(progress && progress->CanLevelUp());
    }
}

// Only passes the request on. The card is not redrawn here, so it keeps its locked look until the
// next refresh.
void DistrictInfoWidget::OnUnlockClicked()
{
    if (_district && _listener) _listener->OnDistrictUnlockClick(*_district);
}

void DistrictInfoWidget::OnUpgradeClicked()
{
    if (!_district || !_listener) return;
    // The listener decides whether the level is really bought. Refresh follows either way and
    // checks _district again, in case the card was disposed during the call.
    _listener->OnDistrictLevelUp(*_district);
    Refresh();
}

void DistrictInfoWidget::AppendDumpTags(std::vector<std::string>& tags) const
{
    if (!_district || !_district->model) return;
    tags.push_back(fmt::format("district({} {} level={})", _district->Number(),
                               _district->IsUnlocked() ? "unlocked" : "locked", _district->Level()));
}

} // namespace ui
