/*
 * Runs one city square as a set of parts that reach each other through the owning
 * SquareController. Progress reads and changes the level held by the generator with the square's
 * id, then announces the change through the events part. The events part passes it on to the bound
 * views and the other listeners, and on a tier change first has progress lock or unlock the
 * square's buildings. Progress asks the generator for the level each time, so a value read during
 * an event is already the new one. The parts exist only between Initialize and Dispose.
 */
#include "game/squares/SquareController.h"

#include "game/buildings/IBuildingController.h"
#include "game/currencies/ICurrenciesService.h"
#include "game/currencies/MoneyCurrencyController.h"
#include "game/generators/GeneratorCalculator.h"
#include "game/generators/GeneratorRequirementsSubController.h"
#include "game/generators/IGeneratorController.h"
#include "game/generators/IGeneratorsSystem.h"
#include "game/idle/IdleGeneratorsRevision.h"
#include "game/squares/SquaresSystem.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "scene/points/PointsSubController.h"

#include <algorithm>

namespace game::squares {

using buildings::eBuildingState;
using platform::di::Need;

// The id follows from the two numbers and is also the key under which the square's generator is
// looked up, so both ids have to be built the same way.
SquareModel::SquareModel(int32_t district, int32_t square)
    : id(SquaresSystem::GenerateSquareId(district, square)), districtNumber(district), squareNumber(square)
{
}

// ---- progress ----

platform::di::NeedList SquareProgressSubController::Needs()
{
    return {Need::Of<generators::IGeneratorsSystem>(), Need::Of<currencies::ICurrenciesService>()};
}

void SquareProgressSubController::Inject(platform::di::Container& container)
{
    _generators = container.Resolve<generators::IGeneratorsSystem>();
    _currencies = container.Resolve<currencies::ICurrenciesService>();
}

void SquareProgressSubController::Initialize()
{
    // Without a generator the square stays at level 0: the readers below answer 0 and the actions
    // return early.
    _generator = _generators ? _generators->Find(square->Id()) : nullptr;
    _calculator = _generator ? _generator->GeneratorCalculator() : nullptr;
    if (!_generator) kernel::Debug::LogError("Failed to find generator with ID " + square->Id() + " for square.");
}

int32_t SquareProgressSubController::Level() const { return _generator ? _generator->Level() : 0; }

int32_t SquareProgressSubController::TierIndex() const
{
    return _generator ? _generator->GeneratorCalculator()->GetCurrentTier() : 0;
}

double SquareProgressSubController::UnlockCost() const
{
    // Unlocking is the step from level 0 to level 1, so the price is that of level 1 whatever the
    // current level.
    return _generator ? _generator->GeneratorCalculator()->GetCost(1) : 0.0;
}

double SquareProgressSubController::LevelUpCost() const
{
    return _generator ? _generator->GeneratorCalculator()->GetCost(Level() + 1) : 0.0;
}

double SquareProgressSubController::MoneyPerSecond() const
{
    return _generator ? _generator->GeneratorCalculator()->GetProduction(Level()) : 0.0;
}

double SquareProgressSubController::MoneyPerSecondDeltaOnLevelUp() const
{
    // With 40 per second at the current level and 55 at the next, this gives 15.
    return _generator ? _generator->GeneratorCalculator()->GetProduction(Level() + 1) - MoneyPerSecond() : 0.0;
}

float SquareProgressSubController::TotalBonus() const
{
    return _generator ? _generator->GeneratorCalculator()->GetTotalBonusForLevel(Level()) : 0.0f;
}

float SquareProgressSubController::TotalBonusDeltaOnLevelUp() const
{
    return _generator ? _generator->GeneratorCalculator()->GetTotalBonusForLevel(Level() + 1) - TotalBonus() : 0.0f;
}

void SquareProgressSubController::Unlock()
{
    if (!_generator || Level() > 0) return;
    // A refused level-up (short of money) unlocks nothing, so nobody is told of an unlock.
    if (!_generator->LevelUp()) return;
    // The tier event is sent even if the tier index is 0 before and after, because it is what
    // makes the events part run RefreshBuildings; without it the buildings would stay locked.
    square->Events()->OnSquareUnlocked(*square);
    square->Events()->OnSquareLevelUp(*square, Level());
    square->Events()->OnSquareTierChanged(*square, TierIndex());
}

void SquareProgressSubController::Lock()
{
    if (!_generator || Level() <= 0) return;
    // The level is written straight into the model, past the generator's own methods, so the
    // change is marked explicitly on the next line.
    _generator->GeneratorBaseModel()->level = 0;
    game::idle::MarkGeneratorsChanged();
    square->Events()->OnSquareLocked(*square);
    square->Events()->OnSquareLevelUp(*square, 0);
    square->Events()->OnSquareTierChanged(*square, TierIndex());
}

bool SquareProgressSubController::CanLevelUp() const
{
    if (!_generator || _generator->IsAtMaxLevel()) return false;
    if (auto requirements = _generator->Requirements()) {
        // One unmet requirement is enough to refuse; a generator with no requirements, or a count
        // of 0, passes.
        for (int32_t i = 0; i < requirements->RequirementsCount; ++i)
            if (!requirements->IsRequirementMet(i)) return false;
    }
    auto money = _currencies ? _currencies->Money() : nullptr;
    return money && money->CanAffordCurrencyPrice(LevelUpCost());
}

void SquareProgressSubController::LevelUp()
{
    if (!_generator) return;
    // Remembered before the level changes: the tier event goes out only if the index differs
    // afterwards, which spares the buildings a refresh on levels within one tier.
    const int32_t tier = TierIndex();
    _generator->LevelUp();
    square->Events()->OnSquareLevelUp(*square, Level());
    if (TierIndex() != tier) square->Events()->OnSquareTierChanged(*square, TierIndex());
}

void SquareProgressSubController::LevelUpMultiple(int32_t levels)
{
    if (!_generator) return;
    const int32_t tier = TierIndex();
    // The whole batch is announced once: going from tier index 0 to 2 reports 2 and never 1.
    _generator->LevelUpMultiple(levels);
    square->Events()->OnSquareLevelUp(*square, Level());
    if (TierIndex() != tier) square->Events()->OnSquareTierChanged(*square, TierIndex());
}

void SquareProgressSubController::RefreshBuildings()
{
    const int32_t level = Level();
    const int32_t tierNumber = TierNumber();
    // A snapshot: a listener of a building's change may touch the square's list.
    const auto all = square->Buildings()->Buildings();
    for (const auto& building : all) {
        // A building still changing counts as the state it is heading for: every building locks as its
        // district loads, and an unlock skipped while that lock plays would be lost until the next level.
        const auto& model = building->BaseModel();
        const eBuildingState state =
            model.currentState == eBuildingState::TRANSITIONING ? model.nextState : model.currentState;
        const int32_t needed = building->UnlockedAtSquareTier();
        // At level 5 and tier number 2, a LOCKED building needing tier 2 unlocks and one needing
        // tier 3 locks; a building already past LOCKED whose tier is reached is left alone. The
        // two flags exclude each other, since lock holds exactly when the level or tier condition
        // of unlock fails.
        const bool unlock = level > 0 && (state == eBuildingState::LOCKED || state == eBuildingState::UNKNOWN) &&
                            tierNumber >= needed;
        const bool lock = tierNumber < needed || level <= 0;
        if (unlock) building->Unlock();
        else if (lock) building->Lock();
    }
}

// ---- events ----

platform::di::NeedList SquareEventsSubController::Needs() { return {Need::Of<ISquareEventsListener>()}; }

void SquareEventsSubController::Inject(platform::di::Container& container)
{
    _globalListener = container.Resolve<ISquareEventsListener>();
}

void SquareEventsSubController::Initialize() { AddListener(_globalListener.get()); }

void SquareEventsSubController::Dispose()
{
    RemoveListener(_globalListener.get());
    while (!_listeners.empty()) _listeners.pop_back();
}

void SquareEventsSubController::AddListener(ISquareEventsListener* listener)
{
    // A listener added twice still hears an event once, and null is ignored, so callers need not
    // check.
    if (listener && std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end())
        _listeners.push_back(listener);
}

void SquareEventsSubController::RemoveListener(ISquareEventsListener* listener)
{
    std::erase(_listeners, listener);
}

void SquareEventsSubController::OnSquareUnlocked(SquareController& s)
{
    for (auto* l : Snapshot()) l->OnSquareUnlocked(s);
}

void SquareEventsSubController::OnSquareLocked(SquareController& s)
{
    for (auto* l : Snapshot()) l->OnSquareLocked(s);
}

void SquareEventsSubController::OnSquareLevelUp(SquareController& s, int level)
{
    for (auto* l : Snapshot()) l->OnSquareLevelUp(s, level);
}

void SquareEventsSubController::OnSquareTierChanged(SquareController& s, int tier)
{
    // Done before the listeners are told, so they find the buildings already asked to lock or
    // unlock for the new tier.
    if (square && square->Progress()) square->Progress()->RefreshBuildings();
    for (auto* l : Snapshot()) l->OnSquareTierChanged(s, tier);
}

// ---- views ----

void SquareViewsSubController::Initialize() { square->Events()->AddListener(this); }

void SquareViewsSubController::Dispose()
{
    // Listening ends first, so no new event is sent to this part while its views are being
    // unbound.
    if (square->Events()) square->Events()->RemoveListener(this);
    while (!_views.empty()) UnbindView(_views.back());
}

void SquareViewsSubController::BindView(ISquareView* view)
{
    if (!view || std::find(_views.begin(), _views.end(), view) != _views.end()) return;
    // The pointer is not owned, so a view has to be unbound before it is destroyed. Show and the
    // points bring a late view up to date, as it has missed earlier events.
    _views.push_back(view);
    view->Show(*square);
    if (square->Points()) square->Points()->RefreshPoints(view);
}

void SquareViewsSubController::UnbindView(ISquareView* view)
{
    auto it = std::find(_views.begin(), _views.end(), view);
    if (it == _views.end()) return;
    _views.erase(it);
    if (square->Points()) square->Points()->RemoveAllPoints(view);
}

void SquareViewsSubController::Refresh()
{
    for (auto* view : _views) {
        view->Show(*square);
        // IsUnlocked is asked separately because CanLevelUp does not look at it: a locked square
        // with enough money could otherwise show the indicator.
        if (square->Progress()->IsUnlocked() && square->Progress()->CanLevelUp()) view->ShowUpgradeIndicator();
        else view->HideUpgradeIndicator();
    }
    for (auto* view : _views) view->Show(*square);
}

void SquareViewsSubController::OnSquareUnlocked(SquareController& s)
{
    // Goes over a copy, since a view that binds or unbinds views in its handler would invalidate
    // iterators into _views.
    for (auto* v : std::vector<ISquareView*>(_views)) v->OnSquareUnlocked(s);
}
void SquareViewsSubController::OnSquareLocked(SquareController& s)
{
    for (auto* v : std::vector<ISquareView*>(_views)) v->OnSquareLocked(s);
}
void SquareViewsSubController::OnSquareLevelUp(SquareController& s, int level)
{
    for (auto* v : std::vector<ISquareView*>(_views)) v->OnSquareLevelUp(s, level);
}
void SquareViewsSubController::OnSquareTierChanged(SquareController& s, int tier)
{
    for (auto* v : std::vector<ISquareView*>(_views)) v->OnSquareTierChanged(s, tier);
}

// ---- buildings ----

void SquareBuildingsSubController::Add(const Building& building)
{
    if (!building || std::find(_buildings.begin(), _buildings.end(), building) != _buildings.end()) return;
    _buildings.push_back(building);
    // _models runs parallel to _buildings, index for index. The address stays valid because the
    // shared pointer in _buildings keeps the building alive.
    _models.push_back(&building->BaseModel());
}

void SquareBuildingsSubController::Remove(const Building& building)
{
    auto it = std::find(_buildings.begin(), _buildings.end(), building);
    if (it == _buildings.end()) return;
    // The index comes from the iterator, so this has to precede the erase from _buildings, which
    // invalidates it.
    _models.erase(_models.begin() + (it - _buildings.begin()));
    _buildings.erase(it);
}

void SquareBuildingsSubController::Dispose()
{
    while (!_buildings.empty()) {
        _buildings.pop_back();
        _models.pop_back();
    }
}

std::vector<SquareBuildingsSubController::Building> SquareBuildingsSubController::BuildingsUnlocked() const
{
    return FindAll([](const buildings::IBuildingController& b) { return !b.IsLocked(); });
}

std::vector<SquareBuildingsSubController::Building> SquareBuildingsSubController::BuildingsOnFire() const
{
    return FindAll([](const buildings::IBuildingController& b) { return b.IsOnFire(); });
}

std::vector<SquareBuildingsSubController::Building> SquareBuildingsSubController::BuildingsGeneratingMoney() const
{
    return FindAll([](const buildings::IBuildingController& b) {
        // A building still in transition is left out, even when it is heading for UNLOCKED.
        return b.BaseModel().currentState == eBuildingState::UNLOCKED;
    });
}

SquareBuildingsSubController::Building SquareBuildingsSubController::FindFirst(const Predicate& predicate) const
{
    // Searches in the order the buildings were added; an empty predicate matches the first one.
    for (const auto& b : _buildings)
        if (!predicate || predicate(*b)) return b;
    return nullptr;
}

std::vector<SquareBuildingsSubController::Building> SquareBuildingsSubController::FindAll(const Predicate& predicate) const
{
    std::vector<Building> out;
    for (const auto& b : _buildings)
        if (!predicate || predicate(*b)) out.push_back(b);
    return out;
}

// ---- the square ----

platform::di::NeedList SquareController::Needs()
{
    return {Need::Of<SquareViewsSubController::Factory>(), Need::Of<SquareProgressSubController::Factory>(),
            Need::Of<SquareEventsSubController::Factory>(), Need::Of<SquareBuildingsSubController::Factory>(),
            Need::Of<scene::PointsSubController::Factory>()};
}

void SquareController::Inject(platform::di::Container& container)
{
    _viewsFactory = container.Resolve<SquareViewsSubController::Factory>();
    _progressFactory = container.Resolve<SquareProgressSubController::Factory>();
    _eventsFactory = container.Resolve<SquareEventsSubController::Factory>();
    _buildingsFactory = container.Resolve<SquareBuildingsSubController::Factory>();
    _pointsFactory = container.Resolve<scene::PointsSubController::Factory>();
}

void SquareController::Initialize()
{
    // The parts are all created before one is initialised, because initialising reaches across
    // them: the views, for instance, register with the events part.
    _views = _viewsFactory->Create(this);
    _progress = _progressFactory->Create(this);
    _buildings = _buildingsFactory->Create(this);
    _events = _eventsFactory->Create(this);
    _points = _pointsFactory->Create();
    // The views hear every event first, then the game's listener, then listeners added later.
    _views->Initialize();
    _progress->Initialize();
    _events->Initialize();
}

void SquareController::Dispose()
{
    // The views go first, as they still need the events part to unregister and the points part to
    // drop their points; the pointers are reset only after the disposing is done. The null checks
    // let a second call pass without effect.
    if (_views) _views->Dispose();
    if (_buildings) _buildings->Dispose();
    if (_events) _events->Dispose();
    if (_points) _points->Dispose();
    _views.reset();
    _progress.reset();
    _events.reset();
    _buildings.reset();
    _points.reset();
}

} // namespace game::squares
