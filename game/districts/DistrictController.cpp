/*
 * Turns a district's balance record into live names and prices, and runs the district through a
 * set of sub-controllers that share its model. Inject stores the services, Initialize makes the
 * sub-controllers, and BindView fills them with the buildings and squares of the loaded scene;
 * Dispose cleans them up and drops them. Unlock, UnlockFree, Lock and LoadPersistentData write the
 * level and the unlocked flag into the model, and the rest of the district reads them from there.
 * A paid unlock checks the money first, changes the state, spends, and tells the listener last.
 */
#include "game/districts/DistrictController.h"

#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingView.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/resources/IResourceContainerTransferService.h"
#include "game/squares/ISquareView.h"
#include "game/squares/SquareController.h"
#include "kernel/assertions/Debug.h"
#include "meta/cards/CardBonus.h"
#include "platform/di/Container.h"
#include "platform/localization/Localization.h"
#include "scene/loading/DistrictDecorationSubController.h"
#include "scene/loading/DistrictSceneSubController.h"
#include "scene/loading/DistrictTrafficSubController.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <limits>

namespace game::districts {

using platform::di::Need;

// ---- model ----

DistrictModel::DistrictModel(std::shared_ptr<DistrictStaticModel> record) : staticModel(std::move(record))
{
    // A null record is accepted: the id stays empty and the number 0, so later readers of
    // staticModel have to test it.
    if (staticModel) {
        id = staticModel->id;
        number = staticModel->number;
    }
}

// The cards are optional. Without them the pointer stays null and the price methods hand it to
// CardBonus as it is.
platform::di::NeedList DistrictModel::Needs() { return {Need::Optional<meta::ICardsService>()}; }

void DistrictModel::Inject(platform::di::Container& container) { _cardsService = container.TryResolve<meta::ICardsService>(); }

namespace {
std::string Upper(std::string text)
{
    // toupper takes only EOF and values that fit an unsigned char, so a negative char must be cast
    // first or the call is undefined.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
std::string Lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
std::string Localized(const std::string& key)
{
    platform::localization::Localization* texts = platform::localization::Localization::Shared();
    // With no shared Localization the caller gets the key back instead of an empty text.
    return texts ? texts->Get(key, "DISTRICTS") : key;
}
} // namespace

// An id "district_01" gives the keys "DISTRICT_01_NAME" and "DISTRICT_01_DESC" and the icon
// "icon_district_01", whatever letter case the record uses.
std::string DistrictModel::Name() const { return Localized(Upper(id) + "_NAME"); }
std::string DistrictModel::Description() const { return Localized(Upper(id) + "_DESC"); }
std::string DistrictModel::IconName() const { return "icon_" + Lower(id); }

namespace {
// Past the short-string size: made once, so the badges and markers pricing districts every frame allocate nothing.
const std::string& RealEstateContract()
{
    static const std::string id = "REAL_ESTATE_CONTRACT";
    return id;
}
} // namespace

double DistrictModel::GetUnlockCost() const
{
    const double price = staticModel ? staticModel->price : 0.0;
    const double bonus = meta::CardBonus(_cardsService.get(), RealEstateContract());
    // The bonus is a fraction of the price: 1000 with a bonus of 0.25 gives 750.
    return price - price * bonus;
}

double DistrictModel::GetUpgradeCost() const
{
    if (!staticModel || staticModel->upgradeCost.empty()) {
        // No price list: level-ups must not become free.
        if (!_reportedNoUpgradeCost) {
            // The price can be asked for again and again, so the flag limits the error to one line
            // per model.
            _reportedNoUpgradeCost = true;
            kernel::Debug::LogError("#Districts# District " + id + " has no upgrade costs; it cannot level up.");
        }
        // Infinity goes through the same affordability check as a real price, so callers need no
        // separate case for a missing list.
        return std::numeric_limits<double>::infinity();
    }
    const auto& costs = staticModel->upgradeCost;
    // Levels outside the list use its ends: with three costs, level 0 reads index 0, level 2 reads
    // index 2 and level 5 also reads index 2. The list is not empty here, so the upper bound of
    // the clamp is never below the lower one.
    const size_t index = static_cast<size_t>(std::clamp<int64_t>(level, 0, static_cast<int64_t>(costs.size()) - 1));
    const double cost = costs[index];
    const double bonus = meta::CardBonus(_cardsService.get(), RealEstateContract());
    return cost - cost * bonus;
}

// ---- controller ----

DistrictController::~DistrictController() = default;

platform::di::NeedList DistrictController::Needs()
{
    // The factories are listed although Inject does not take them: Initialize resolves them later
    // through the container.
    return {Need::Of<scene::DistrictSceneSubController::Factory>(),
            Need::Of<scene::DistrictTrafficSubController::Factory>(),
            Need::Of<scene::DistrictDecorationSubController::Factory>(),
            Need::Of<DistrictFiresSubController::Factory>(),
            Need::Of<DistrictDisastersSubController::Factory>(),
            Need::Of<DistrictFireStationSubController::Factory>(),
            Need::Of<DistrictBuildingsSubController::Factory>(),
            Need::Of<DistrictSpecialBuildingsSubController::Factory>(),
            Need::Of<DistrictProgressSubController::Factory>(),
            Need::Of<DistrictSquaresSubController::Factory>(),
            Need::Of<DistrictWorkshopSubController::Factory>(),
            Need::Of<IDistrictsEventsListener>(),
            Need::Optional<meta::ICardsService>(),
            Need::Of<currencies::ICurrenciesService>()};
}

void DistrictController::Inject(platform::di::Container& container)
{
    // Kept weak, so the district does not prolong the container's life. weak_from_this gives an
    // empty pointer unless a shared_ptr owns the container, and Initialize would then make
    // nothing.
    _containerRef = container.weak_from_this();
    _listener = container.Resolve<IDistrictsEventsListener>();
    _cardsService = container.TryResolve<meta::ICardsService>();
    _currencies = container.Resolve<currencies::ICurrenciesService>();
}

int32_t DistrictController::MaxLevel() const
{
    // No record gives 0, which the progress sub-controller takes to mean that there are no
    // thresholds to read.
    return model->staticModel ? static_cast<int32_t>(model->staticModel->firesRequiredByLevel.size()) : 0;
}

// Makes all the sub-controllers before it initializes some of them, since they reach one another
// through the district: the first fire delay, for example, asks Buildings() for the unlocked
// count. If the container is gone, nothing is made and the pointers stay null.
void DistrictController::Initialize()
{
    auto container = _containerRef.lock();
    if (!container) return;
    _scene = container->Resolve<scene::DistrictSceneSubController::Factory>()->Create(this);
    _traffic = container->Resolve<scene::DistrictTrafficSubController::Factory>()->Create(this);
    _decoration = container->Resolve<scene::DistrictDecorationSubController::Factory>()->Create(this);
    _fires = container->Resolve<DistrictFiresSubController::Factory>()->Create(this);
    _disasters = container->Resolve<DistrictDisastersSubController::Factory>()->Create(this);
    _fireStation = container->Resolve<DistrictFireStationSubController::Factory>()->Create(this);
    _buildings = container->Resolve<DistrictBuildingsSubController::Factory>()->Create(this);
    _specialBuildings = container->Resolve<DistrictSpecialBuildingsSubController::Factory>()->Create(this);
    _progress = container->Resolve<DistrictProgressSubController::Factory>()->Create(this);
    _squares = container->Resolve<DistrictSquaresSubController::Factory>()->Create(this);
    _workshop = container->Resolve<DistrictWorkshopSubController::Factory>()->Create(this);
    _traffic->Initialize();
    _fires->Initialize();
    _disasters->Initialize();
    _fireStation->Initialize();
}

// Lets the sub-controllers clean up while all of them still exist, and only then resets the
// pointers, because one may still reach another through the district. The null tests allow a call
// before Initialize or a second call.
void DistrictController::Dispose()
{
    if (_decoration) _decoration->RemoveAll();
    if (_fires) _fires->Dispose();
    if (_disasters) _disasters->Dispose();
    if (_fireStation) _fireStation->Dispose();
    if (_buildings) _buildings->Dispose();
    if (_squares) _squares->Dispose();
    // The scene goes last: its unload may destroy the views at once, and the station, buildings and squares
    // above still unbind theirs.
    if (_scene) _scene->Dispose();
    // With the view forgotten, a later UnbindView returns at once and does not touch the pointers
    // reset below.
    _view = nullptr;
    _scene.reset();
    _traffic.reset();
    _decoration.reset();
    _fires.reset();
    _disasters.reset();
    _fireStation.reset();
    _buildings.reset();
    _specialBuildings.reset();
    _progress.reset();
    _squares.reset();
    _workshop.reset();
}

void DistrictController::Tick(float deltaTime)
{
    // The sub-controllers are made and reset together, so this one test stands for all of them.
    if (!_squares) return;
    if (model->isUnlocked) {
        _fires->Tick(deltaTime);
        // Only the waiting time runs down here; a disaster is started by TryStartDisaster.
        _disasters->RefreshDisasterTime(deltaTime);
        _specialBuildings->Tick(deltaTime);
    }
    // Outside the unlocked test, so the build marker is ticked in a locked district too.
    _squares->Tick(deltaTime);
}

bool DistrictController::Unlock()
{
    // Read once, so the amount checked and the amount spent are the same.
    const double cost = model->GetUnlockCost();
    auto money = _currencies ? _currencies->Money() : nullptr;
    // Spending without the price would make a failed spend a free unlock.
    if (!money || !money->CanAffordCurrencyPrice(cost)) {
        kernel::Debug::LogWarning(fmt::format("#Districts# District {} cannot be unlocked: it costs {} money.",
                                              model->id, cost));
        return false;
    }
    model->isUnlocked = true;
    model->level = 1;
    // Comes after the level is written, so a square that looks at its district finds it already
    // unlocked.
    if (_progress) _progress->RefreshBuildings();
    money->SpendAmount(cost, "DISTRICT", model->id, "");
    ChechCardBonus();
    // Told last, when the model, the buildings and the money are all up to date.
    if (_listener) _listener->OnDistrictUnlocked(*this);
    return true;
}

void DistrictController::ChechCardBonus()
{
    // The refund is a share of the discounted price: a cost of 750 with a bonus of 0.1 pays back
    // 75. Unlock calls this after the spend, so the player must still be able to pay the whole 750
    // first.
    const double refund = model->GetUnlockCost() * static_cast<double>(meta::CardBonus(_cardsService.get(), "LUCRATIVE_CONTRACT"));
    if (refund > 0) {
        if (auto money = _currencies ? _currencies->Money() : nullptr)
            money->AddAmount(refund, "DISTRICT", "DISTRICT_MONEY_BONUS", "");
    }
}

// Makes the same state change as Unlock with no price check, spend or refund. The listener gets
// the same call in both cases.
void DistrictController::UnlockFree()
{
    model->isUnlocked = true;
    model->level = 1;
    if (_progress) _progress->RefreshBuildings();
    if (_listener) _listener->OnDistrictUnlocked(*this);
}

void DistrictController::Lock()
{
    // Only the flag and the level go back here; money spent and level-ups already shown are left
    // as they are.
    model->isUnlocked = false;
    model->level = 0;
    if (_listener) _listener->OnDistrictLocked(*this);
}

platform::engine::Task<void> DistrictController::BindView(IDistrictView* view)
{
    // The view is kept even when the sub-controllers do not exist, but then nothing is made from
    // it.
    _view = view;
    if (!view || !_buildings) co_return;
    // Buildings come before squares, because each square looks up its buildings by id among those
    // already made.
    for (buildings::IBuildingView* buildingView : view->Buildings()) {
        if (!buildingView) continue;
        buildingView->Initialize();
        _buildings->CreateBuilding(buildingView);
    }
    for (squares::ISquareView* squareView : view->Squares()) {
        if (!squareView) continue;
        squareView->Initialize();
        auto square = _squares->Create(squareView->Number());
        if (!square) {
            kernel::Debug::LogError(fmt::format("Failed to create controller for square {} in district {}",
                                                squareView->Number(), Number()));
            continue;
        }
        square->Views()->BindView(squareView);
        for (buildings::IBuildingView* buildingView : squareView->Buildings()) {
            // A fire station is not held in _buildings, so FindById gives null for it and it joins
            // no square.
            if (auto building = buildingView ? _buildings->FindById(buildingView->Id()) : nullptr)
                square->Buildings()->Add(building);
        }
        // The initial level is a target: a saved game, or a second binding, buys nothing again.
        const int32_t missing = squareView->InitialLevel() - square->Progress()->Level();
        // A square at level 1 with an initial level of 3 gains two levels; one already at 3 or
        // above gains none.
        if (missing > 0) square->Progress()->LevelUpMultiple(missing);
        square->Progress()->RefreshBuildings();
        _squares->RefreshBuildIndicator();
    }
    // The counts are final only now that the views have their buildings, so the lists that fires
    // and disasters pick from get their room here.
    if (_fires) _fires->ReserveCandidates(_buildings->Count());
    if (_disasters && _specialBuildings) _disasters->ReserveCandidates(_specialBuildings->Count());
    // The district's transfers are prepared with its scene: the first fire it has in play would
    // otherwise match the workshop and make the rule's records on its frame.
    if (auto container = _containerRef.lock())
        if (auto transfers = container->TryResolve<resources::IResourceContainerTransferService>())
            transfers->PrepareDistrict(Number());
}

platform::engine::Task<void> DistrictController::UnbindView()
{
    // The view's own lists say what to remove, so _view is cleared only after both loops. A square
    // that was never made is not found and is skipped.
    if (!_view) co_return;
    IDistrictView* view = _view;
    for (buildings::IBuildingView* buildingView : view->Buildings())
        if (buildingView) _buildings->RemoveBuilding(buildingView->Id());
    for (squares::ISquareView* squareView : view->Squares()) {
        if (!squareView) continue;
        if (auto square = _squares->FindByNumber(squareView->Number())) _squares->Remove(square);
    }
    _view = nullptr;
}

DistrictPersistentModel DistrictController::GeneratePersistentData() const
{
    DistrictPersistentModel data;
    data.level = model->level;
    data.isUnlocked = model->isUnlocked;
    if (_progress) {
        // The current level is included. A level not yet shown leaves no entry, and level 1 is
        // written as shown for a district at level 1 or more, since HasShownLevelUp answers true
        // for it.
        for (int32_t level = 0; level <= model->level; ++level)
            if (_progress->HasShownLevelUp(level)) data.levelUpShown[level] = true;
    }
    return data;
}

void DistrictController::LoadPersistentData(const DistrictPersistentModel& persistentData)
{
    // The state is restored without spending anything and without telling the listener of an
    // unlock.
    model->level = persistentData.level;
    model->isUnlocked = persistentData.isUnlocked;
    if (_progress) {
        // Marks are only added: a false entry is skipped and does not clear a mark already set.
        for (const auto& [level, shown] : persistentData.levelUpShown)
            if (shown) _progress->SetAsLevelUpShown(level);
        _progress->RefreshBuildings();
    }
    if (_squares) _squares->RefreshBuildIndicator();
}

} // namespace game::districts
