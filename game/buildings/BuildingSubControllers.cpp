/*
 * Tracks the money and parts waiting on a building and plays its glow, borrowing the views from
 * pools. Changes of an amount go through Add or Remove, which refresh the marker and then tell the
 * listener. Delayed steps run in static coroutines that hold only a weak pointer, because the
 * building may be disposed while they wait; after each wait they check that the view they started
 * with is still the current one before using it.
 */
#include "game/buildings/BuildingSubControllers.h"

#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingEventsListener.h"
#include "game/globals/IGlobalsService.h"
#include "kernel/assertions/Debug.h"
#include "meta/cards/CardBonus.h"
#include "platform/di/Container.h"
#include "platform/engine/Await.h"
#include "scene/points/PointsSubController.h"

#include <cmath>

namespace game::buildings {

using platform::di::Need;

template <class VIEW, class POOL>
void BuildingAmountSubController<VIEW, POOL>::Inject(platform::di::Container& container)
{
    _pool = container.Resolve<POOL>();
    _listener = container.Resolve<IBuildingEventsListener>();
}

template <class VIEW, class POOL>
void BuildingAmountSubController<VIEW, POOL>::Dispose()
{
    if (_view && _pool) _pool->Despawn(_view);
    // Clearing _view and raising the generation stops a ReturnLater still waiting from giving the
    // same marker back twice.
    _view = nullptr;
    ++_generation;
}

template <class VIEW, class POOL>
void BuildingAmountSubController<VIEW, POOL>::Add(double amount, bool money)
{
    // Written as !(amount > 0) so that NaN is refused along with zero and negatives; the second
    // test refuses infinity.
    if (!(amount > 0) || !std::isfinite(amount)) return;
    _amount += amount;
    RefreshView();
    if (_listener && building) {
        if (money) _listener->OnMoneyAddedToBuilding(*building, amount);
        else _listener->OnPartsAddedToBuilding(*building, amount);
    }
}

template <class VIEW, class POOL>
double BuildingAmountSubController<VIEW, POOL>::Remove(double amount, bool money)
{
    // Example: with 30 waiting, a request for 50 takes 30, leaves 0 and returns 30. A NaN or
    // negative request takes 0, and the listener is still told.
    double taken = std::min(amount, _amount);
    if (!(taken > 0)) taken = 0;
    _amount -= taken;
    RefreshView();
    if (_listener && building) {
        if (money) _listener->OnMoneyRemovedFromBuilding(*building, taken);
        else _listener->OnPartsRemovedFromBuilding(*building, taken);
    }
    return taken;
}

template <class VIEW, class POOL>
platform::engine::Task<void> BuildingAmountSubController<VIEW, POOL>::RefreshView()
{
    if (!_view) {
        _view = _pool ? _pool->Spawn() : nullptr;
        if (!_view) co_return;
        _view->Initialize();
        glm::vec3 position(0.0f);
        auto point = building && building->Points() ? building->Points()->FindFirstOfType(scene::ePointType::WorldUI)
                                                     : nullptr;
        if (point) {
            position = point->View()->Position();
        } else if (!_reportedNoPoint) {
            _reportedNoPoint = true;
            kernel::Debug::LogError("#Buildings# Building " + (building ? building->Id() : std::string()) +
                                    " has no WorldUI point; its marker stands at the origin.");
        }
        // Set only when the marker is spawned, so one that stays out keeps this place.
        _view->SetPosition(position + MarkerOffset());
    }
    if (_amount > 0) {
        _hidden = false;
        // Cancels a return still waiting from an earlier hide. Example: hidden under generation 5,
        // money arrives and makes it 6, so the wait for 5 ends without touching the marker.
        ++_generation;
        _view->ShowAmount(_amount);
        co_return;
    }
    _view->Hide();
    _hidden = true;
    ReturnLater(this->weak_from_this(), _view, ++_generation);
}

template <class VIEW, class POOL>
platform::engine::Task<void> BuildingAmountSubController<VIEW, POOL>::ReturnLater(
    std::weak_ptr<BuildingAmountSubController> self, VIEW* view, uint64_t generation)
{
    co_await platform::engine::WaitForSeconds(kReturnDelaySeconds);
    auto me = self.lock();
    if (!me || me->_view != view || me->_generation != generation || !me->_hidden) co_return;
    if (me->_pool) me->_pool->Despawn(view);
    me->_view = nullptr;
    me->_hidden = false;
}

// The template bodies are in this source file, so a new pair of view and pool needs its own line
// here or it will not link.
template class BuildingAmountSubController<IBuildingMoneyView, IBuildingMoneyPool>;
template class BuildingAmountSubController<IBuildingPartsView, IBuildingPartsPool>;

platform::di::NeedList BuildingMoneySubController::Needs()
{
    return {Need::Of<IBuildingMoneyPool>(), Need::Of<IBuildingEventsListener>()};
}

platform::di::NeedList BuildingPartsSubController::Needs()
{
    return {Need::Of<IBuildingPartsPool>(), Need::Of<IBuildingEventsListener>(), Need::Optional<meta::ICardsService>(),
            Need::Of<IGlobalsService>()};
}

void BuildingPartsSubController::Inject(platform::di::Container& container)
{
    BuildingAmountSubController::Inject(container);
    _cardsService = container.TryResolve<meta::ICardsService>();
    _globals = container.Resolve<IGlobalsService>();
}

double BuildingPartsSubController::CalculateParts(double money) const
{
    const double base = _globals ? _globals->GetFloat("PARTS_REWARD_BASE") : 0.0;
    const float bonus = meta::CardBonus(_cardsService.get(), "MECHANICS_COMMISSION");
    // Example: base 5, money 40000 and bonus 0.5 give 5 x 2 x 1.5 = 15. Negative money gives NaN,
    // which AddParts ignores.
    return base * std::sqrt(money / 10000.0) * (1.0 + static_cast<double>(bonus));
}

platform::di::NeedList BuildingGlowSubController::Needs() { return {Need::Of<IBuildingGlowPoolService>()}; }

void BuildingGlowSubController::Inject(platform::di::Container& container)
{
    _glowPool = container.Resolve<IBuildingGlowPoolService>();
}

void BuildingGlowSubController::Dispose()
{
    if (_isGlowing && _glowView && _glowPool) _glowPool->DespawnGlow(_glowView);
    _glowView = nullptr;
    _isGlowing = false;
}

platform::engine::Task<void> BuildingGlowSubController::ShowGlow()
{
    // A request made while a glow is playing is ignored, so this controller has at most one glow
    // view out.
    if (_isGlowing || !_glowPool || !building) co_return;
    IBuildingGlowView* view = _glowPool->SpawnGlow(*building);
    if (!view) co_return;
    _glowView = view;
    _isGlowing = true;
    co_await Play(weak_from_this(), view);
}

platform::engine::Task<void> BuildingGlowSubController::Play(std::weak_ptr<BuildingGlowSubController> self,
                                                             IBuildingGlowView* view)
{
    co_await view->ShowGlow();
    // A Dispose during the glow has already given the view back, so hiding it now would act on a
    // view that may be in use elsewhere.
    if (auto me = self.lock(); !me || me->_glowView != view) co_return;
    co_await view->HideGlow();
    auto me = self.lock();
    if (!me || me->_glowView != view || !me->_isGlowing) co_return;
    me->_glowPool->DespawnGlow(view);
    me->_glowView = nullptr;
    me->_isGlowing = false;
}

} // namespace game::buildings
