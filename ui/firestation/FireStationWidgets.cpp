/*
 * Fills the station screen's widgets: pooled tabs of vehicle or perk cards, the water tank and the
 * captain. The tab contents build a pool when initialized, spawn tabs from it on request and hand
 * them back in DespawnTabs, while Show and Hide return sequences for the menu to chain. The tank
 * redraws in its tick what has changed, and reprices its buttons when the generators' revision
 * moves. Clicks on the tank level up a generator and then tell the listener, whereas the captain's
 * click leaves payment to the listener.
 */
#include "ui/firestation/FireStationWidgets.h"

#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/idle/IdleGeneratorsRevision.h"
#include "game/researches/IResearchesSystem.h"
#include "game/researches/ResearchController.h"
#include "game/resources/WaterContainer.h"
#include "game/stations/FireStationController.h"
#include "kernel/assertions/Debug.h"
#include "kernel/utils/ExtensionsUtil.h"
#include "meta/formats/Formats.h"
#include "platform/di/Container.h"
#include "platform/localization/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WidgetShortcuts.h"
#include "ui/firestation/IFireStationMenuEventsListener.h"
#include "ui/generators/GeneratorWidgetsSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

using generators_detail::SetLabel;
using generators_detail::SetShown;
using platform::di::Need;
using platform::engine::Handle;

namespace {

std::string Localized(const std::string& key, const std::string& sheet)
{
    auto* texts = platform::localization::Localization::Shared();
    return texts ? texts->Get(key, sheet) : key;
}

// The name completes a text key: Truck gives UI_VEHICLES_TYPE_TRUCK in SpawnTabs. A new vehicle
// type needs a case here, or its tab is titled from the UNKNOWN key.
const char* VehicleTypeName(game::generators::eGeneratorType type)
{
    switch (type) {
    case game::generators::eGeneratorType::Truck: return "TRUCK";
    case game::generators::eGeneratorType::Helicopter: return "HELICOPTER";
    case game::generators::eGeneratorType::Seaplane: return "SEAPLANE";
    default: return "UNKNOWN";
    }
}

// A missing generator counts as maxed, so its button is hidden and nothing can be bought from it.
bool AtMax(const game::generators::IGeneratorController* generator) { return !generator || generator->IsAtMaxLevel(); }

void PriceNextLevel(BuyButton* button, const game::generators::IGeneratorController* generator)
{
    if (!button || !generator) return;
    const auto& calculator = generator->GeneratorCalculator();
    if (!calculator) return;
    // The price is that of the level to be bought: at level 4 it asks for the cost of level 5.
    const double price = calculator->GetCost(generator->Level() + 1);
    if (price != button->price) button->SetPrice(price);
}

} // namespace

// ---- tab contents ----

platform::di::NeedList FireStationTabGroupContent::Needs() { return {Need::Optional<platform::di::Container>()}; }

void FireStationTabGroupContent::Inject(platform::di::Container& container)
{
    // Held weakly, so the content does not keep the container alive; it still has to be alive when
    // InitializeInternal locks it.
    _injectionContainer = container.weak_from_this();
}

void FireStationTabGroupContent::InitializeInternal()
{
    _widgets.clear();
    auto container = _injectionContainer.lock();
    // Without a pool the content stays empty but usable: SpawnTab returns null and DespawnTabs
    // finds nothing to return.
    if (!container || !_widgetTemplate.get()) {
        kernel::Debug::LogError("#UI# Station tab content " + name() + " has no tab template or injection container");
        return;
    }
    _pool = std::make_unique<kernel::InternalPool<GeneratorsTabWidget>>(_widgetTemplate.get(), _container.get(), 2,
                                                                        *container);
}

void FireStationTabGroupContent::DisposeInternal()
{
    // Tabs go back while the pool still exists; after the reset there would be nothing to return
    // them to.
    DespawnTabs();
    if (_pool) _pool->Dispose();
    _pool.reset();
}

// Disposes the tabs before the pool takes them back, matching the Initialize in SpawnTab. A tab
// already destroyed is passed over, and the list ends up empty, so a second call has nothing to
// do.
void FireStationTabGroupContent::DespawnTabs()
{
    for (const auto& handle : _widgets) {
        auto* tab = handle.get();
        if (!tab) continue;
        tab->Dispose();
        if (_pool) _pool->Despawn(tab);
    }
    _widgets.clear();
}

std::vector<GeneratorsTabWidget*> FireStationTabGroupContent::Tabs() const
{
    std::vector<GeneratorsTabWidget*> out;
    for (const auto& handle : _widgets)
        if (auto* tab = handle.get()) out.push_back(tab);
    return out;
}

// `generators` holds borrowed pointers, so the tabs must be despawned before those generators go
// away.
GeneratorsTabWidget* FireStationTabGroupContent::SpawnTab(const std::string& title,
                                                          std::vector<game::generators::IGeneratorController*> generators,
                                                          bool showAll)
{
    if (!_pool) return nullptr;
    GeneratorsTabWidget* tab = _pool->Spawn();
    if (!tab) return nullptr;
    tab->Initialize();
    tab->SetData(title, std::move(generators), _infoWidgetListener, showAll);
    // A tab from the pool may sit anywhere among its siblings; moving it last makes the order on
    // screen follow the spawn order.
    tab->transform()->SetAsLastSibling();
    _widgets.push_back(Handle<GeneratorsTabWidget>::From(tab));
    return tab;
}

void FireStationTabGroupContent::RefreshTabs()
{
    for (const auto& handle : _widgets)
        if (auto* tab = handle.get()) tab->RefreshWidgets();
}

void FireStationTabGroupContent::TickInternal(float deltaTime)
{
    // A hidden content's cards do not tick.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    for (const auto& handle : _widgets)
        if (auto* tab = handle.get()) tab->Tick(deltaTime);
}

// Activation comes first in the sequence, since a fade on an inactive object would not be seen.
// The callback checks its handle because it runs later, when the content may be gone.
platform::tween::Sequence FireStationTabGroupContent::Show()
{
    auto sequence = platform::tween::TweenManager::Current().NewSequence();
    const Handle<FireStationTabGroupContent> self = Handle<FireStationTabGroupContent>::From(this);
    sequence.AppendCallback([self] {
        if (auto* content = self.get(); content && !content->gameObject()->activeSelf()) content->gameObject()->SetActive(true);
    });
    if (auto* group = _canvasGroup.get()) sequence.Append(platform::tween::DoFade(*group, 1.0f, FADE_SECONDS));
    return sequence;
}

// The reverse of Show: fade out, then deactivate, which also stops the cards' ticks. Deactivating
// first would cut the fade off.
platform::tween::Sequence FireStationTabGroupContent::Hide()
{
    auto sequence = platform::tween::TweenManager::Current().NewSequence();
    const Handle<FireStationTabGroupContent> self = Handle<FireStationTabGroupContent>::From(this);
    if (auto* group = _canvasGroup.get()) sequence.Append(platform::tween::DoFade(*group, 0.0f, FADE_SECONDS));
    sequence.AppendCallback([self] {
        if (auto* content = self.get(); content && content->gameObject()->activeSelf()) content->gameObject()->SetActive(false);
    });
    return sequence;
}

void FireStationTabGroupContent::ShowInstantly()
{
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (auto* group = _canvasGroup.get()) group->alpha = 1.0f;
}

// Reaches the end state of Hide at once: alpha 0 and inactive.
void FireStationTabGroupContent::HideInstantly()
{
    if (auto* group = _canvasGroup.get()) group->alpha = 0.0f;
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void FireStationVehiclesContent::SetData(game::stations::FireStationController* station) { _fireStation = station; }

void FireStationVehiclesContent::SpawnTabs()
{
    // Old tabs go first, so a repeated call does not double them and a null station leaves the
    // content empty.
    DespawnTabs();
    if (!_fireStation) return;
    // One tab for each entry of GetVehicleTypes(): with trucks T1 and T2 and helicopter H1, the
    // truck tab gets T1 and T2 and the helicopter tab H1, in the order of Vehicles().
    for (const auto type : _fireStation->GetVehicleTypes()) {
        std::vector<game::generators::IGeneratorController*> generators;
        for (const auto& vehicle : _fireStation->Vehicles()) {
            const auto model = vehicle ? vehicle->GeneratorBaseModel() : nullptr;
            if (model && model->type == type) generators.push_back(vehicle.get());
        }
        SpawnTab(Localized(std::string("UI_VEHICLES_TYPE_") + VehicleTypeName(type), "UI"), std::move(generators), false);
    }
}

platform::di::NeedList FireStationPerksContent::Needs()
{
    platform::di::NeedList needs = FireStationTabGroupContent::Needs();
    needs.push_back(Need::Optional<game::generators::IGeneratorsSystem>());
    needs.push_back(Need::Optional<game::IResearchesSystem>());
    return needs;
}

void FireStationPerksContent::Inject(platform::di::Container& container)
{
    FireStationTabGroupContent::Inject(container);
    _generatorsSystem = container.TryResolve<game::generators::IGeneratorsSystem>();
    _researchesSystem = container.TryResolve<game::IResearchesSystem>();
}

// Gives a research its own tab, holding the upgrades that name it as their first requirement; a
// research without such upgrades gets none.
void FireStationPerksContent::SpawnTabs()
{
    DespawnTabs();
    if (!_generatorsSystem || !_researchesSystem) return;
    using game::generators::IGeneratorController;
    auto all = _generatorsSystem->All();
    std::vector<IGeneratorController*> researches;
    for (const auto& generator : all) {
        const auto model = generator ? generator->GeneratorBaseModel() : nullptr;
        if (model && model->category == game::generators::eGeneratorCategory::Research) researches.push_back(generator.get());
    }
    // The model is not checked again: everything in `researches` passed the null check above. A
    // missing static model sorts as 0.
    auto order = [](const IGeneratorController* g) { return g->GeneratorBaseModel()->generatorStaticModel ? g->GeneratorBaseModel()->generatorStaticModel->orderInMenu : 0; };
    // Stable, so equal orders keep the system's sequence: orders 2, 0, 2 become 0, 2, 2 with the
    // two 2s as they were.
    std::stable_sort(researches.begin(), researches.end(),
                     [&order](const auto* a, const auto* b) { return order(a) < order(b); });
    for (auto* research : researches) {
        const auto model = research->GeneratorBaseModel();
        if (!_researchesSystem->Find(model->id)) continue;
        std::vector<IGeneratorController*> upgrades;
        for (const auto& generator : all) {
            const auto upgrade = generator ? generator->GeneratorBaseModel() : nullptr;
            if (!upgrade || upgrade->type != game::generators::eGeneratorType::Upgrade || !upgrade->generatorStaticModel)
                continue;
            // Just the first requirement decides: an upgrade requiring A and then B is listed
            // under A and not under B.
            const auto& required = upgrade->generatorStaticModel->requiredGeneratorsIds;
            if (!required.empty() && required.front() == model->id) upgrades.push_back(generator.get());
        }
        if (upgrades.empty()) continue;
        SpawnTab(model->Name(), std::move(upgrades), true);
    }
}

// ---- water tank ----

platform::di::NeedList WaterTankWidget::Needs() { return {Need::Optional<IFireStationMenuEventsListener>()}; }

void WaterTankWidget::Inject(platform::di::Container& container)
{
    _listener = container.TryResolve<IFireStationMenuEventsListener>();
}

void WaterTankWidget::InitializeInternal()
{
    if (auto* button = _expandButton.get()) button->Initialize();
    if (auto* button = _upgradeButton.get()) button->Initialize();
}

void WaterTankWidget::DisposeInternal()
{
    if (auto* button = _expandButton.get()) button->Dispose();
    if (auto* button = _upgradeButton.get()) button->Dispose();
}

void WaterTankWidget::SubscribeToEventsInternal()
{
    // A second subscribe would add the callbacks again and lose the first ids, so one click could
    // buy twice.
    if (_listening) return;
    const Handle<WaterTankWidget> self = Handle<WaterTankWidget>::From(this);
    if (auto* button = _expandButton.get())
        _expandListener = button->onClick.Add([self] {
            if (auto* tank = self.get()) tank->OnExpandClicked();
        });
    if (auto* button = _upgradeButton.get())
        _upgradeListener = button->onClick.Add([self] {
            if (auto* tank = self.get()) tank->OnUpgradeClicked();
        });
    _listening = true;
}

void WaterTankWidget::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    if (auto* button = _expandButton.get()) button->onClick.Remove(_expandListener);
    if (auto* button = _upgradeButton.get()) button->onClick.Remove(_upgradeListener);
    _listening = false;
}

void WaterTankWidget::SetData(game::stations::FireStationController* station)
{
    _fireStation = station;
    // -1 stands for nothing drawn yet, so even an amount of 0 differs and is written for the new
    // station.
    _shownAmount = _shownCapacity = _shownRate = -1.0f;
    // Written afresh for the new station, even where the price is the same.
    if (auto* button = _expandButton.get()) button->price = std::numeric_limits<double>::quiet_NaN();
    // NaN differs from every number, so PriceNextLevel's comparison lets the next price through
    // whatever it is.
    if (auto* button = _upgradeButton.get()) button->price = std::numeric_limits<double>::quiet_NaN();
    Refresh();
}

void WaterTankWidget::Refresh()
{
    // Forgets the revision last priced, so that a non-zero revision sends FollowTank through caps
    // and prices again; the labels still skip unchanged values.
    _pricedRevision = 0;
    FollowTank();
}

// Redraws by comparison: amount, capacity and rate are checked against those last shown, so
// running it every frame writes a label only when its value moved. Without a station or deposit it
// leaves everything as it is.
void WaterTankWidget::FollowTank()
{
    const auto* deposit = _fireStation ? _fireStation->Deposit() : nullptr;
    if (!deposit) return;
    if (const auto* water = deposit->Water()) {
        const float amount = water->Amount();
        if (amount != _shownAmount) {
            _shownAmount = amount;
            std::string whole;
            float fill = 0.0f;
            meta::Formats::ToFillableContainerFormat(amount, whole, fill);
            SetLabel(_capacityLabel, whole);
            if (auto* slider = _tankProgress.get()) slider->SetValueWithoutNotify(fill);
        }
        const float capacity = water->Capacity();
        if (capacity != _shownCapacity) {
            _shownCapacity = capacity;
            SetLabel(_maxCapacityLabel, kernel::ExtensionsUtil::ToDotSeparated(capacity, "N2"));
        }
        const float rate = water->DeltaPerSecond();
        // The label shows seconds per unit, not units per second: a rate of 0.5 gives 2 seconds, a
        // rate of 0 gives a dash.
        if (rate != _shownRate) {
            _shownRate = rate;
            // A tank that does not fill takes no finite time per unit.
            const float seconds = rate > 0.0f ? 1.0f / rate : INFINITY;
            SetLabel(_generationLabel, std::isfinite(seconds) ? kernel::ExtensionsUtil::ToDotSeparated(seconds, "N2") + " " +
                                                                    Localized("CM_SECONDS_SHORT", "COMMON")
                                                              : std::string("-"));
        }
    }
    // Caps and prices move only with the generators' levels and the cards; the tank fills every frame.
    const std::uint64_t revision = game::idle::GeneratorsRevision();
    // An unchanged revision means the same caps and prices, so the generators are not asked.
    if (revision == _pricedRevision) return;
    _pricedRevision = revision;
    const bool capacityAtMax = AtMax(deposit->CapacityGenerator());
    const bool generationAtMax = AtMax(deposit->GenerationGenerator());
    // Button and max sign are opposites: one of each pair is shown and the other hidden.
    SetShown(_expanseMaxTab, capacityAtMax);
    SetShown(_expandButton, !capacityAtMax);
    SetShown(_upgradeMaxTab, generationAtMax);
    SetShown(_upgradeButton, !generationAtMax);
    if (!capacityAtMax) PriceNextLevel(_expandButton.get(), deposit->CapacityGenerator());
    if (!generationAtMax) PriceNextLevel(_upgradeButton.get(), deposit->GenerationGenerator());
}

void WaterTankWidget::TickInternal(float deltaTime)
{
    if (auto* button = _expandButton.get()) button->Tick(deltaTime);
    if (auto* button = _upgradeButton.get()) button->Tick(deltaTime);
    FollowTank();
}

void WaterTankWidget::OnExpandClicked()
{
    auto* deposit = _fireStation ? _fireStation->Deposit() : nullptr;
    auto* generator = deposit ? deposit->CapacityGenerator() : nullptr;
    // A refused purchase changes nothing.
    if (!generator || !generator->LevelUp()) return;
    // The listener hears of it after the level-up has succeeded; its refresh of the menu brings
    // the new price and cap into this widget.
    if (_listener) _listener->OnWaterCapacityUpgraded();
}

void WaterTankWidget::OnUpgradeClicked()
{
    auto* deposit = _fireStation ? _fireStation->Deposit() : nullptr;
    auto* generator = deposit ? deposit->GenerationGenerator() : nullptr;
    if (!generator || !generator->LevelUp()) return;
    if (_listener) _listener->OnWaterGenerationUpgraded();
}

// ---- captain ----

platform::di::NeedList CaptainWidget::Needs() { return {Need::Optional<IFireStationMenuEventsListener>()}; }

void CaptainWidget::Inject(platform::di::Container& container)
{
    _listener = container.TryResolve<IFireStationMenuEventsListener>();
}

void CaptainWidget::InitializeInternal()
{
    if (auto* button = _unlockButton.get()) button->Initialize();
}

void CaptainWidget::DisposeInternal()
{
    if (auto* button = _unlockButton.get()) button->Dispose();
}

void CaptainWidget::SubscribeToEventsInternal()
{
    if (_listening) return;
    const Handle<CaptainWidget> self = Handle<CaptainWidget>::From(this);
    if (auto* button = _unlockButton.get())
        _unlockListener = button->onClick.Add([self] {
            // The widget does not pay: the listener checks the price, spends and unlocks, then
            // refreshes the menu. Without a listener the click does nothing.
            auto* captain = self.get();
            if (captain && captain->_listener) captain->_listener->OnUnlockCaptainButtonClick();
        });
    _listening = true;
}

void CaptainWidget::UnSubscribeToEventsInternal()
{
    if (!_listening) return;
    if (auto* button = _unlockButton.get()) button->onClick.Remove(_unlockListener);
    _listening = false;
}

void CaptainWidget::SetData(game::stations::FireStationController* station)
{
    _fireStation = station;
    // The price is read here, when a station is set; Refresh changes just what is shown. A null
    // station leaves the button's price alone.
    if (auto* button = _unlockButton.get(); button && station) button->SetPrice(station->GetCaptainPrice());
    Refresh();
}

void CaptainWidget::Refresh()
{
    if (!_fireStation) return;
    const bool hasCaptain = _fireStation->Model().HasCaptain();
    SetShown(_unlockButton, !hasCaptain);
    SetShown(_unlockedTab, hasCaptain);
}

void CaptainWidget::TickInternal(float deltaTime)
{
    // Just the button needs the tick; the captain's state is picked up in Refresh.
    if (auto* button = _unlockButton.get()) button->Tick(deltaTime);
}

} // namespace ui
