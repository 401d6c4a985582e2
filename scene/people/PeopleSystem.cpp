/*
 * Owns the persons of the city and gives them their ids, their steps and their end. Persons sit in
 * a vector sorted by id, which lets FindEntry search by halves. Remove unbinds and disposes a
 * person at once, but during a tick it only empties the entry, and Tick closes such holes after
 * its walk. Every reader of _people therefore has to reckon with entries whose person is null.
 */
#include "scene/people/PeopleSystem.h"

#include <algorithm>

#include "kernel/assertions/Debug.h"
#include "kernel/fsm/Fsm.h"
#include "platform/di/Container.h"

namespace scene {

platform::di::NeedList PeopleSystem::Needs() { return {platform::di::Need::Optional<platform::di::Container>()}; }

// Held weakly, so the system does not keep the container alive; CreatePerson locks it for each
// person.
void PeopleSystem::Inject(platform::di::Container& container) { _container = container.weak_from_this(); }

// A hole left by a removal keeps its id but counts as not found.
std::vector<PeopleSystem::Entry>::iterator PeopleSystem::FindEntry(int id)
{
    auto it = std::lower_bound(_people.begin(), _people.end(), id, [](const Entry& e, int v) { return e.id < v; });
    return it != _people.end() && it->id == id && it->person ? it : _people.end();
}

std::vector<PeopleSystem::Entry>::const_iterator PeopleSystem::FindEntry(int id) const
{
    auto it = std::lower_bound(_people.begin(), _people.end(), id, [](const Entry& e, int v) { return e.id < v; });
    return it != _people.end() && it->id == id && it->person ? it : _people.end();
}

void PeopleSystem::Dispose()
{
    // The ids are copied first, since Remove changes the vector that would otherwise be walked.
    std::vector<int> ids;
    ids.reserve(_people.size());
    for (const Entry& entry : _people)
        if (entry.person) ids.push_back(entry.id);
    for (int id : ids) Remove(id);
}

void PeopleSystem::Tick(float deltaTime)
{
    // A person's step may remove persons (itself included) or make new ones: the walk is by index over
    // the entries present at its start, and removals only clear their entry until it ends.
    _ticking = true;
    // Fixed before the walk, so persons added during it are not stepped. An index also stays valid
    // when adding one moves the vector's storage.
    const size_t count = _people.size();
    for (size_t i = 0; i < count; ++i) {
        IPersonController* person = _people[i].person.get();
        if (!person) continue;
        if (kernel::Fsm* host = person->TickOnlyHost()) host->Tick(deltaTime);
        else person->Tick(deltaTime);
    }
    _ticking = false;
    if (!_removedWhileTicking.empty()) {
        // All holes go in one pass, which keeps the id order; then the removed persons are let go.
        std::erase_if(_people, [](const Entry& e) { return !e.person; });
        _removedWhileTicking.clear();
    }
}

std::shared_ptr<IPersonController> PeopleSystem::CreatePerson(const Maker& maker)
{
    // The id is used up even when no person comes of it, so ids may have gaps.
    const int id = _lastGeneratedId++;
    std::shared_ptr<platform::di::Container> container = _container.lock();
    if (!container) {
        kernel::Debug::LogError("The people system has no container to make person " + std::to_string(id));
        return nullptr;
    }
    std::shared_ptr<IPersonController> person = maker(*container, id);
    if (!person) return nullptr;
    person->Initialize();
    // Listed only after Initialize, so Find does not see a person that is still being set up.
    _people.push_back(Entry{id, person});
    ++_count;
    return person;
}

bool PeopleSystem::Remove(int id)
{
    auto it = FindEntry(id);
    if (it == _people.end()) return false;
    // A copy, not a reference: it keeps the person alive through its own disposal, even if the
    // entry goes meanwhile.
    const std::shared_ptr<IPersonController> person = it->person;
    person->UnbindView();
    person->Dispose();
    // The entry is looked up again: disposing may have removed others.
    it = FindEntry(id);
    if (it != _people.end()) {
        if (_ticking) {
            // The person may be the one whose step runs now: it lives until the tick ends.
            _removedWhileTicking.push_back(std::move(it->person));
        } else {
            _people.erase(it);
        }
    }
    --_count;
    return true;
}

void PeopleSystem::Reserve(int persons)
{
    if (persons <= 0) return;
    _reserved += persons;
    // Requests add up: with 5 persons present and 10 reserved before, asking for 3 more makes room
    // for 5 + 13 = 18.
    const size_t room = static_cast<size_t>(_count + _reserved);
    _people.reserve(room);
    _removedWhileTicking.reserve(room);
}

std::shared_ptr<IPersonController> PeopleSystem::Find(int id) const
{
    auto it = FindEntry(id);
    return it == _people.end() ? nullptr : it->person;
}

std::vector<std::shared_ptr<IPersonController>> PeopleSystem::FindAll(const Filter& filter) const
{
    std::vector<std::shared_ptr<IPersonController>> out;
    // An empty filter accepts everyone.
    for (const Entry& entry : _people)
        if (entry.person && (!filter || filter(*entry.person))) out.push_back(entry.person);
    return out;
}

std::shared_ptr<IPersonController> PeopleSystem::FindFirst(const Filter& filter) const
{
    for (const Entry& entry : _people)
        if (entry.person && (!filter || filter(*entry.person))) return entry.person;
    return nullptr;
}

int PeopleSystem::MovingCount() const
{
    int moving = 0;
    for (const Entry& entry : _people)
        if (entry.person && entry.person->View() && entry.person->View()->IsMoving()) ++moving;
    return moving;
}

} // namespace scene
