#pragma once

#include <memory>
#include <string>

#include "platform/di/PlaceholderFactory.h"
#include "scene/people/PersonController.h"
#include "scene/people/PersonModel.h"

namespace game::resources {
class FireContainer;
}

namespace scene {

class IPointController;
class IPointView;
class IPointsSystem;
class UnitController;
class WorkerController;

// A crew member's view: a person view that flinches at explosions nearby.
class IWorkerView {
public:
    virtual ~IWorkerView() = default;
    virtual void OnExplosionNearby() = 0;
};

class WorkerModel : public PersonModel {
public:
    class Factory : public platform::di::PlaceholderFactory<WorkerModel, int> {};
    // Room for an ordinary point id from the start: a member takes its first point on a frame that
    // makes nothing else.
    explicit WorkerModel(int personId) : PersonModel(personId) { PointId.reserve(kPointIdRoom); }
    static constexpr std::size_t kPointIdRoom = 48;
    void Renew(int personId) override
    {
        PersonModel::Renew(personId);
        Unit = nullptr;
        Point = nullptr;
        PointId.clear();
    }

    // The unit the member belongs to; the unit outlives its crew (it removes them when it goes).
    UnitController* Unit = nullptr;
    // Read through WorkerController::Point(), which finds it again by id: a district that unloads
    // takes its points with it.
    IPointController* Point = nullptr;
    std::string PointId;
};

class WorkerUnitSubController {
public:
    class Factory : public platform::di::PlaceholderFactory<WorkerUnitSubController, WorkerController*> {};
    explicit WorkerUnitSubController(WorkerController* worker) : _worker(worker) {}
    void Initialize() {}
    void Dispose() {}
    WorkerController* worker() const { return _worker; }

private:
    WorkerController* const _worker;
};

class WorkerDangerSubController {
public:
    class Factory : public platform::di::PlaceholderFactory<WorkerDangerSubController, WorkerController*> {};
    explicit WorkerDangerSubController(WorkerController* worker) : _worker(worker) {}
    void Initialize() {}
    // The member's controller keeps this part for its next life (see WorkersSystem), which starts without a fire.
    void Dispose() { _fire.reset(); }
    void AssignFire(std::shared_ptr<game::resources::FireContainer> fire);
    void UnassignFire();
    const std::shared_ptr<game::resources::FireContainer>& Fire() const { return _fire; }

private:
    WorkerController* const _worker;
    std::shared_ptr<game::resources::FireContainer> _fire;
};

// Plays a work point's animation on the member's visual.
class WorkerAnimationSubController {
public:
    class Factory : public platform::di::PlaceholderFactory<WorkerAnimationSubController, WorkerController*> {};
    explicit WorkerAnimationSubController(WorkerController* worker) : _worker(worker) {}
    void Initialize() {}
    void Dispose() {}
    void EnterPointAnimation(const IPointController* point);
    void ExitPointAnimation(const IPointController* point);

private:
    void SetPointAnimation(const IPointController* point, bool entering);
    WorkerController* const _worker;
};

// A person that belongs to a fire unit and holds at most one point.
class WorkerController : public PersonController<WorkerModel> {
public:
    class Factory : public platform::di::PlaceholderFactory<WorkerController, std::shared_ptr<WorkerModel>> {};

    using PersonController<WorkerModel>::PersonController;
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void BindView(IPersonView* view) override;
    void AssignPoint(IPointController* point);
    void UnassignPoint();
    // The held point while it is still registered, else none.
    IPointController* Point() const;

    IWorkerView* WorkerView() const { return _workerView; }
    WorkerModel& workerModel() const { return *model; }

    std::shared_ptr<WorkerUnitSubController> Unit;
    std::shared_ptr<WorkerDangerSubController> Danger;
    std::shared_ptr<WorkerAnimationSubController> Animation;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void BindViewInternal(IPersonView* view) override;
    void UnbindViewInternal() override;

private:
    std::weak_ptr<platform::di::Container> _workerContainer;
    std::shared_ptr<IPointsSystem> _pointsSystem;
    // The parts of an earlier life, taken again by the next Initialize.
    std::shared_ptr<WorkerUnitSubController> _spareUnit;
    std::shared_ptr<WorkerDangerSubController> _spareDanger;
    std::shared_ptr<WorkerAnimationSubController> _spareAnimation;
    IWorkerView* _workerView = nullptr;
};

} // namespace scene
