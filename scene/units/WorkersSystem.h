#pragma once

#include <utility>
#include <memory>
#include <vector>

#include "platform/di/IInjectable.h"
#include "scene/loading/PrefabFolderData.h"
#include "scene/units/IWorkersSystem.h"

namespace scene {

class IPeopleSystem;
class WorkerView;

// Makes and takes back the crew views, from "Pool_Workers".
class IWorkersPool {
public:
    virtual ~IWorkersPool() = default;
    virtual void Initialize() = 0;
    virtual WorkerView* Spawn() = 0;
    virtual void Despawn(WorkerView* view) = 0;
    // At least `views` views, those not handed out yet with the visuals of `folder` made (see
    // PersonView::PrepareVisualsAhead).
    virtual void Reserve(int views, const PrefabFolderData& folder)
    {
        (void)views;
        (void)folder;
    }
    virtual void Dispose() = 0;
};

class IWorkersSettings {
public:
    virtual ~IWorkersSettings() = default;
    virtual const WorkerView* GetWorkerPrefab() const = 0;
    virtual const std::vector<PrefabFolderData>& GetWorkerPrefabFolders() const = 0;
};

// Every crew member by person id; they are ticked as persons by the people system.
class WorkersSystem : public IWorkersSystem, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    std::vector<std::shared_ptr<WorkerController>> Workers() const override;
    void Initialize() override;
    void Dispose() override;
    void Remove(int id) override;
    void Reserve(int members) override;
    void Unreserve(int members) override;
    std::shared_ptr<WorkerController> Find(int id) const override;
    std::shared_ptr<WorkerController> Find(const Filter& filter) const override;
    std::vector<std::shared_ptr<WorkerController>> FindAll(const Filter& filter) const override;

    int Count() const { return static_cast<int>(_workers.size()); }
    int Reserved() const { return _reserved; }

protected:
    std::shared_ptr<WorkerController> CreateWorker() override;

private:
    using Entry = std::pair<int, std::shared_ptr<WorkerController>>;
    std::vector<Entry>::const_iterator FindEntry(int id) const;
    // Members, views and visuals for the crews reserved so far, made where missing.
    void MakeReservedRoom();

    // By id, kept with its capacity: a crew getting out of its truck makes no node per member.
    std::vector<Entry> _workers;
    // Members that left, kept with their models and parts for the crews to come: one is reused only
    // once this list alone holds it, so no one who kept a handle sees it come back under a new id.
    std::vector<std::shared_ptr<WorkerController>> _spare;
    // Members made for the reservations, never out yet: taken after those that left, so that a
    // member leaving is still the next one made.
    std::vector<std::shared_ptr<WorkerController>> _ahead;
    int _reserved = 0;
    std::weak_ptr<platform::di::Container> _container;
    std::shared_ptr<IPeopleSystem> _peopleSystem;
    std::shared_ptr<IWorkersPool> _pool;
    std::shared_ptr<IWorkersSettings> _settings;
};

} // namespace scene
