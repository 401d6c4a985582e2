/*
 * Drives one building's state, its money, parts and glow sub-controllers, and its link to a view.
 * Injection comes first, then Initialize builds the sub-controllers, and views can be bound after
 * that. State requests go through ChangeState, which marks the model TRANSITIONING and lets the
 * view play the change; the view reports back through the OnTransition methods, which settle the
 * model and tell the listeners. With no view those methods are called directly, so the model
 * settles at once. Saved records carry states and amounts, but the default load brings back only
 * the amounts.
 */
#pragma once

#include "game/buildings/BuildingStatesRevision.h"
#include "game/buildings/BuildingSubControllers.h"
#include "game/buildings/IBuildingController.h"
#include "game/buildings/IBuildingEventsListener.h"
#include "game/buildings/IBuildingView.h"
#include "game/buildings/IBuildingViewEventsListener.h"
#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "scene/points/PointsSubController.h"

#include <limits>
#include <memory>
#include <typeinfo>

namespace game::buildings {

// The one controller of every kind of building over its model. Every operation is sealed; a kind
// changes behaviour only through the eight protected hooks.
template <class MODEL>
class BuildingController : public IBuildingController, public IBuildingViewEventsListener, public platform::di::IInjectable {
public:
    using Factory = platform::di::PlaceholderFactory<BuildingController, std::shared_ptr<MODEL>>;

    explicit BuildingController(std::shared_ptr<MODEL> buildingModel) : model(std::move(buildingModel)) {}
    ~BuildingController() override = default;

    static platform::di::NeedList Needs()
    {
        using platform::di::Need;
        return {Need::Of<IBuildingEventsListener>(), Need::Of<scene::PointsSubController::Factory>(),
                Need::Of<BuildingMoneySubController::Factory>(), Need::Of<BuildingPartsSubController::Factory>(),
                Need::Of<BuildingGlowSubController::Factory>()};
    }
    void Inject(platform::di::Container& container) override
    {
        _globalListener = container.Resolve<IBuildingEventsListener>();
        _pointsFactory = container.Resolve<scene::PointsSubController::Factory>();
        _moneyFactory = container.Resolve<BuildingMoneySubController::Factory>();
        _partsFactory = container.Resolve<BuildingPartsSubController::Factory>();
        _glowFactory = container.Resolve<BuildingGlowSubController::Factory>();
    }

    MODEL& Model() const { return *model; }

    BuildingModel& BaseModel() const final { return *model; }
    int32_t DistrictNumber() const final { return model->districtNumber; }
    // With no view there is no tier to read, so the largest int32_t is returned and a test for a
    // reached tier fails at every lower value.
    int32_t UnlockedAtSquareTier() const final
    {
        return _view ? _view->SquareTier() : std::numeric_limits<int32_t>::max();
    }
    bool IsLocked() const final { return model->currentState == eBuildingState::LOCKED; }
    bool IsOnFire() const final { return model->currentState == eBuildingState::ON_FIRE; }
    bool IsTransitioning() const final { return model->currentState == eBuildingState::TRANSITIONING; }
    bool IsGoingOnFire() const final { return IsTransitioning() && model->nextState == eBuildingState::ON_FIRE; }
    // Only the way back from a fire: such a building reads as unlocked and no longer counts as burning.
    bool IsPuttingDownFire() const final
    {
        return IsTransitioning() && model->previousState == eBuildingState::ON_FIRE &&
               model->nextState == eBuildingState::UNLOCKED;
    }
    // A fire does not lock a building, so burning, catching fire and being put out all read as
    // unlocked. A change from LOCKED to UNLOCKED reads as neither locked nor unlocked until it
    // finishes.
    bool IsUnlocked() const final
    {
        return IsOnFire() || model->currentState == eBuildingState::UNLOCKED || IsGoingOnFire() || IsPuttingDownFire();
    }
    scene::PointsSubController* Points() const final { return _points.get(); }
    BuildingMoneySubController* Money() const final { return _money.get(); }
    BuildingPartsSubController* Parts() const final { return _parts.get(); }
    BuildingGlowSubController* Glow() const final { return _glow.get(); }
    IBuildingView* BaseView() const final { return _view; }

    // Needs Inject first, as the money, parts and glow factories must be set. The sub-controllers
    // receive a plain pointer to this controller, so they must not use it after it is gone.
    // InitializeInternal comes after them, so an override can already use Money(), Parts() and
    // Glow().
    void Initialize() final
    {
        _points = _pointsFactory ? _pointsFactory->Create() : std::make_shared<scene::PointsSubController>();
        _money = _moneyFactory->Create(this);
        _parts = _partsFactory->Create(this);
        _glow = _glowFactory->Create(this);
        _money->Initialize();
        _parts->Initialize();
        _glow->Initialize();
        InitializeInternal();
        RefreshTicksNothing();
    }

    // DisposeInternal runs last, so an override finds Points(), Money(), Parts() and Glow() null.
    // The null checks allow a call before Initialize or a second one; DisposeInternal runs each
    // time.
    void Dispose() final
    {
        UnbindView();
        if (_points) _points->Dispose();
        if (_money) _money->Dispose();
        if (_parts) _parts->Dispose();
        if (_glow) _glow->Dispose();
        _points.reset();
        _money.reset();
        _parts.reset();
        _glow.reset();
        _externalListener = nullptr;
        DisposeInternal();
    }

    void Tick(float deltaTime) final
    {
        TickInternal(deltaTime);
        if (_view) _view->Tick(deltaTime);
    }

    // The view is stored before BindViewInternal runs, so an override can already reach it through
    // BaseView(), with its points refreshed if Initialize has run.
    platform::engine::Task<void> BindView(IBuildingView* view) final
    {
        if (_view) UnbindView();
        _view = view;
        RefreshTicksNothing();
        if (_points) _points->RefreshPoints(view);
        co_await BindViewInternal(view);
    }

    platform::engine::Task<void> UnbindView() final
    {
        if (!_view) co_return;
        co_await UnbindViewInternal();
        // Cleared only after UnbindViewInternal ends, so an override can still use BaseView() to
        // undo what it did on binding.
        _view = nullptr;
        RefreshTicksNothing();
    }

    void SetExternalListener(IBuildingEventsListener* listener) final { _externalListener = listener; }

    bool Lock() final
    {
        ChangeState(eBuildingState::LOCKED);
        return true;
    }
    bool Unlock() final
    {
        // Unlocked while its view still plays a lock: the change turns back from the lock it was heading
        // for, so the view clears the locked flag rather than one it never set.
        if (IsTransitioning() && model->nextState == eBuildingState::LOCKED) {
            model->currentState = eBuildingState::LOCKED;
            MarkBuildingStatesChanged();
        }
        ChangeState(eBuildingState::UNLOCKED);
        return true;
    }
    bool SetOnFire() final
    {
        if (model->currentState == eBuildingState::LOCKED) return false;
        ChangeState(eBuildingState::ON_FIRE);
        return true;
    }
    bool TryPutDownFire() final
    {
        // Put out while its view still plays the catch: the change turns back from the fire it was heading
        // for, or it would end burning with no fire left to put out and never be offered a fire again.
        if (IsGoingOnFire()) {
            // Example: TRANSITIONING towards ON_FIRE becomes ON_FIRE here, IsOnFire() then holds,
            // and ChangeState records ON_FIRE as previous and UNLOCKED as next, which is what
            // IsPuttingDownFire() looks for.
            model->currentState = eBuildingState::ON_FIRE;
            MarkBuildingStatesChanged();
        }
        if (IsOnFire()) {
            ChangeState(eBuildingState::UNLOCKED);
            return true;
        }
        kernel::Debug::LogWarning("#Buildings# Couldn't put down the fire on building " + model->id +
                                  ", as it wasn't on fire on the first place.");
        return false;
    }

    std::shared_ptr<BuildingPersistentModel> GeneratePersistentData() final { return GeneratePersistentDataInternal(); }
    void LoadPersistentData(const BuildingPersistentModel& persistentData) final
    {
        LoadPersistentDataInternal(persistentData);
    }

    // The arguments are ignored. Listeners get the states held in the model, so if a second change
    // began while the view was playing the first, they hear of the newer one.
    void OnTransitionStarted(eBuildingState, eBuildingState) final
    {
        if (_globalListener) _globalListener->OnBuildingTransitionStarted(*this, model->previousState, model->nextState);
        if (_externalListener) _externalListener->OnBuildingTransitionStarted(*this, model->previousState, model->nextState);
    }

    void OnTransitionFinished(eBuildingState, eBuildingState) final
    {
        // The model is settled before the listeners are called, so a listener that reads it sees
        // the new state and not TRANSITIONING.
        model->currentState = model->nextState;
        MarkBuildingStatesChanged();
        if (_globalListener)
            _globalListener->OnBuildingTransitionFinished(*this, model->previousState, model->currentState);
        if (_externalListener)
            _externalListener->OnBuildingTransitionFinished(*this, model->previousState, model->currentState);
        if (_points && _view) _points->RefreshPoints(_view);
    }

protected:
    virtual std::shared_ptr<BuildingPersistentModel> GeneratePersistentDataInternal()
    {
        auto data = std::make_shared<BuildingPersistentModel>();
        WriteBuildingRecord(*data);
        return data;
    }
    // Amounts are added to what already waits: loading a record of 50 twice leaves 100. Run it
    // after Initialize, as without sub-controllers the amounts are dropped.
    virtual void LoadPersistentDataInternal(const BuildingPersistentModel& persistentData)
    {
        // The saved states are not applied: the squares and the fires set them again after loading.
        if (persistentData.moneyToCollect > 0 && _money) _money->AddMoney(persistentData.moneyToCollect);
        if (persistentData.partsToCollect > 0 && _parts) _parts->AddParts(persistentData.partsToCollect);
    }
    void WriteBuildingRecord(BuildingPersistentModel& data) const
    {
        data.id = model->id;
        data.currentState = static_cast<int32_t>(model->currentState);
        data.previousState = static_cast<int32_t>(model->previousState);
        data.nextState = static_cast<int32_t>(model->nextState);
        data.moneyToCollect = _money ? _money->Amount() : 0.0;
        data.partsToCollect = _parts ? _parts->Amount() : 0.0;
    }

    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void TickInternal(float) {}
    virtual platform::engine::Task<void> BindViewInternal(IBuildingView*) { co_return; }
    virtual platform::engine::Task<void> UnbindViewInternal() { co_return; }
    virtual void OnStateChangedInternal(eBuildingState) {}

    std::shared_ptr<MODEL> model;

private:
    // A tick is TickInternal and the view's tick: this class's TickInternal does nothing (a derived class
    // may give it work), so an object of exactly this class ticks nothing when its view ticks nothing.
    void RefreshTicksNothing()
    {
        // The view is asked only here, so a later change in its answer is not seen until this runs
        // again.
        _ticksNothing = typeid(*this) == typeid(BuildingController) && (!_view || _view->TicksNothing());
    }

    // Every state request ends up here. A change begun during another one records TRANSITIONING as
    // the previous state, unless the caller first sets currentState to the state it turns back
    // from, as Unlock and TryPutDownFire do.
    void ChangeState(eBuildingState newState)
    {
        // Copied before currentState is overwritten below. Example with no view: unlocking gives
        // previous LOCKED, next UNLOCKED, current TRANSITIONING, and then current UNLOCKED.
        model->previousState = model->currentState;
        model->nextState = newState;
        model->currentState = eBuildingState::TRANSITIONING;
        MarkBuildingStatesChanged();
        if (_view) {
            // The view receives this controller as its events listener. The building stays
            // TRANSITIONING until OnTransitionFinished is called.
            _view->StartStateTransition(model->previousState, model->nextState, this);
        } else {
            // No view to play the change: it ends at once.
            OnTransitionStarted(model->previousState, model->nextState);
            OnTransitionFinished(model->previousState, model->nextState);
        }
        // With a view the change may still be playing, without one it has already finished, so an
        // override should rely on its argument and not on currentState.
        OnStateChangedInternal(newState);
        if (model->previousState == model->nextState) OnTransitionFinished(model->previousState, model->previousState);
    }

    // Not owned: the listener must stay alive until it is replaced through SetExternalListener or
    // cleared by Dispose.
    IBuildingEventsListener* _externalListener = nullptr;
    std::shared_ptr<scene::PointsSubController> _points;
    std::shared_ptr<BuildingMoneySubController> _money;
    std::shared_ptr<BuildingPartsSubController> _parts;
    std::shared_ptr<BuildingGlowSubController> _glow;
    IBuildingView* _view = nullptr;
    std::shared_ptr<IBuildingEventsListener> _globalListener;
    std::shared_ptr<scene::PointsSubController::Factory> _pointsFactory;
    std::shared_ptr<BuildingMoneySubController::Factory> _moneyFactory;
    std::shared_ptr<BuildingPartsSubController::Factory> _partsFactory;
    std::shared_ptr<BuildingGlowSubController::Factory> _glowFactory;
};

// Adds no behaviour, yet its type differs from the base, so RefreshTicksNothing never marks it
// idle and its ticks are kept. Its own Factory alias names this class, not the base, as the type
// to build.
class SpecialBuildingController final : public BuildingController<SpecialBuildingModel> {
public:
    using Factory = platform::di::PlaceholderFactory<SpecialBuildingController, std::shared_ptr<SpecialBuildingModel>>;
    using BuildingController::BuildingController;
};

using NormalBuildingController = BuildingController<BuildingModel>;

} // namespace game::buildings
