#include "scene/units/WorkersSystem.h"

#include <algorithm>

#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "scene/people/IPeopleSystem.h"
#include "scene/units/WorkerController.h"
#include "scene/units/WorkersGame.h"

namespace scene {

using kernel::Debug;

platform::di::NeedList WorkersSystem::Needs()
{
    return {platform::di::Need::Optional<IPeopleSystem>(), platform::di::Need::Optional<IWorkersPool>(),
            platform::di::Need::Optional<IWorkersSettings>(), platform::di::Need::Optional<platform::di::Container>()};
}

void WorkersSystem::Inject(platform::di::Container& container)
{
    _peopleSystem = container.TryResolve<IPeopleSystem>();
    _pool = container.TryResolve<IWorkersPool>();
    _settings = container.TryResolve<IWorkersSettings>();
    _container = container.weak_from_this();
}

std::vector<std::shared_ptr<WorkerController>> WorkersSystem::Workers() const
{
    std::vector<std::shared_ptr<WorkerController>> out;
    out.reserve(_workers.size());
    for (const auto& [id, worker] : _workers) out.push_back(worker);
    return out;
}

void WorkersSystem::Initialize()
{
    if (_pool) _pool->Initialize();
    // Units made before the pool was there reserved their crews already.
    MakeReservedRoom();
}

void WorkersSystem::Dispose()
{
    std::vector<int> ids;
    ids.reserve(_workers.size());
    for (const auto& [id, worker] : _workers) ids.push_back(id);
    for (int id : ids) Remove(id);
    _spare.clear();
    _ahead.clear();
    _reserved = 0;
    if (_pool) _pool->Dispose();
}

std::shared_ptr<WorkerController> WorkersSystem::CreateWorker()
{
    if (!_peopleSystem || !_pool) {
        Debug::LogError("Unable to create a crew member: no people system or crew pool.");
        return nullptr;
    }
    const std::vector<PrefabFolderData>* folders = _settings ? &_settings->GetWorkerPrefabFolders() : nullptr;
    if (!folders || folders->empty()) {
        // A random pick from an empty list would read before its start: no member is made.
        Debug::LogError("Unable to create a crew member: no crew visuals folders are set.");
        return nullptr;
    }
    // A member that left makes the next one: a crew getting out of its truck takes no heap for it.
    std::shared_ptr<WorkerController> worker;
    auto spare = std::find_if(_spare.begin(), _spare.end(), [](const auto& w) { return w.use_count() == 1; });
    if (spare != _spare.end()) {
        const std::shared_ptr<WorkerController> reused = std::move(*spare);
        _spare.erase(spare);
        worker = _peopleSystem->Readmit(reused);
    } else if (!_ahead.empty()) {
        const std::shared_ptr<WorkerController> reserved = std::move(_ahead.back());
        _ahead.pop_back();
        worker = _peopleSystem->Readmit(reserved);
    } else {
        worker = _peopleSystem->Create<WorkerController, WorkerModel>();
        // Room to keep every member made so far when they have all left, taken on this frame, which
        // makes a member anyway, rather than on the one some later member leaves.
        const size_t made = _workers.size() + _spare.size() + _ahead.size() + 1;
        if (_spare.capacity() < made) _spare.reserve(2 * made);
    }
    if (!worker) return nullptr;
    WorkerView* view = _pool->Spawn();
    if (!view) {
        Debug::LogError("Unable to create a crew member: the crew pool has no view.");
        _peopleSystem->Remove(worker->model->id());
        return nullptr;
    }
    const int folder = platform::engine::Random::Shared().Range(0, static_cast<int>(folders->size()));
    view->SetVisualsFolder((*folders)[static_cast<size_t>(folder)]);
    view->PrepareVisuals();
    view->RandomizeVisual();
    worker->BindView(view);
    const int id = worker->model->id();
    _workers.insert(std::lower_bound(_workers.begin(), _workers.end(), id,
                                     [](const Entry& e, int v) { return e.first < v; }),
                    Entry{id, worker});
    return worker;
}

void WorkersSystem::Reserve(int members)
{
    if (members <= 0) return;
    _reserved += members;
    if (_peopleSystem) _peopleSystem->Reserve(members);
    MakeReservedRoom();
}

void WorkersSystem::MakeReservedRoom()
{
    if (_reserved <= 0) return;
    const size_t room = static_cast<size_t>(_reserved);
    std::shared_ptr<platform::di::Container> container = _container.lock();
    const std::vector<PrefabFolderData>* folders = _settings ? &_settings->GetWorkerPrefabFolders() : nullptr;
    if (!container || !_peopleSystem || !_pool || !folders || folders->empty()) return;
    // Each made as the people system makes a person, then left as a member that left is (its parts
    // kept for its next life), under no id: Readmit gives it the next one when it is first made.
    while (_workers.size() + _spare.size() + _ahead.size() < room) {
        std::shared_ptr<WorkerModel> model = container->Instantiate<WorkerModel>(-1);
        std::shared_ptr<WorkerController> worker = container->Instantiate<WorkerController>(model);
        if (!worker) break;
        worker->Initialize();
        worker->Dispose();
        _ahead.push_back(std::move(worker));
    }
    _workers.reserve(room);
    _spare.reserve(room);
    _ahead.reserve(room);
    // The first folder's looks: the only one of the game's crews (a member of another makes its own).
    _pool->Reserve(_reserved, folders->front());
}

void WorkersSystem::Unreserve(int members) { _reserved = std::max(0, _reserved - std::max(0, members)); }

std::vector<WorkersSystem::Entry>::const_iterator WorkersSystem::FindEntry(int id) const
{
    auto it = std::lower_bound(_workers.begin(), _workers.end(), id, [](const Entry& e, int v) { return e.first < v; });
    return it != _workers.end() && it->first == id ? it : _workers.end();
}

void WorkersSystem::Remove(int id)
{
    auto it = FindEntry(id);
    if (it == _workers.end()) {
        Debug::LogError("Invalid worker view to remove.");
        return;
    }
    const std::shared_ptr<WorkerController> worker = it->second;
    // A member that leaves keeps no point reserved under an id that never returns.
    worker->UnassignPoint();
    auto* view = dynamic_cast<WorkerView*>(worker->View());
    if (_peopleSystem) _peopleSystem->Remove(id);
    else {
        worker->UnbindView();
        worker->Dispose();
    }
    if (_pool && view) _pool->Despawn(view);
    // Looked up again: leaving may have removed or made other members.
    it = FindEntry(id);
    if (it != _workers.end()) {
        _workers.erase(it);
        _spare.push_back(worker);
    }
}

std::shared_ptr<WorkerController> WorkersSystem::Find(int id) const
{
    auto it = FindEntry(id);
    return it == _workers.end() ? nullptr : it->second;
}

std::shared_ptr<WorkerController> WorkersSystem::Find(const Filter& filter) const
{
    for (const auto& [id, worker] : _workers)
        if (!filter || filter(*worker)) return worker;
    return nullptr;
}

std::vector<std::shared_ptr<WorkerController>> WorkersSystem::FindAll(const Filter& filter) const
{
    std::vector<std::shared_ptr<WorkerController>> out;
    for (const auto& [id, worker] : _workers)
        if (!filter || filter(*worker)) out.push_back(worker);
    return out;
}

} // namespace scene
