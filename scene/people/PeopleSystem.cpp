#include "scene/people/PeopleSystem.h"

#include "kernel/assertions/Debug.h"
#include "platform/di/Container.h"

namespace scene {

platform::di::NeedList PeopleSystem::Needs() { return {platform::di::Need::Optional<platform::di::Container>()}; }

void PeopleSystem::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

void PeopleSystem::Dispose()
{
    std::vector<int> ids;
    ids.reserve(_people.size());
    for (const auto& [id, person] : _people) ids.push_back(id);
    for (int id : ids) Remove(id);
}

void PeopleSystem::Tick(float deltaTime)
{
    // The ids are taken first: a person's step may remove persons (itself included).
    _tickIds.clear();
    for (const auto& [id, person] : _people) _tickIds.push_back(id);
    for (int id : _tickIds) {
        auto it = _people.find(id);
        if (it == _people.end()) continue;
        const std::shared_ptr<IPersonController> person = it->second;
        person->Tick(deltaTime);
    }
}

std::shared_ptr<IPersonController> PeopleSystem::CreatePerson(const Maker& maker)
{
    const int id = _lastGeneratedId++;
    std::shared_ptr<platform::di::Container> container = _container.lock();
    if (!container) {
        kernel::Debug::LogError("The people system has no container to make person " + std::to_string(id));
        return nullptr;
    }
    std::shared_ptr<IPersonController> person = maker(*container, id);
    if (!person) return nullptr;
    person->Initialize();
    _people.emplace(id, person);
    return person;
}

bool PeopleSystem::Remove(int id)
{
    auto it = _people.find(id);
    if (it == _people.end()) return false;
    const std::shared_ptr<IPersonController> person = it->second;
    person->UnbindView();
    person->Dispose();
    _people.erase(id);
    return true;
}

std::shared_ptr<IPersonController> PeopleSystem::Find(int id) const
{
    auto it = _people.find(id);
    return it == _people.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<IPersonController>> PeopleSystem::FindAll(const Filter& filter) const
{
    std::vector<std::shared_ptr<IPersonController>> out;
    for (const auto& [id, person] : _people)
        if (!filter || filter(*person)) out.push_back(person);
    return out;
}

std::shared_ptr<IPersonController> PeopleSystem::FindFirst(const Filter& filter) const
{
    for (const auto& [id, person] : _people)
        if (!filter || filter(*person)) return person;
    return nullptr;
}

int PeopleSystem::MovingCount() const
{
    int moving = 0;
    for (const auto& [id, person] : _people)
        if (person->View() && person->View()->IsMoving()) ++moving;
    return moving;
}

} // namespace scene
