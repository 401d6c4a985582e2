#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/di/IInjectable.h"
#include "scene/people/IPeopleSystem.h"

namespace scene {

// Ids from 0, never reused; persons tick in id order. A person removed while the tick walks (a crew
// member whose machine despawns it) is skipped from then on and kept alive until the tick ends; one
// made meanwhile waits for the next tick.
class PeopleSystem : public IPeopleSystem, public platform::di::IInjectable {
public:
    static platform::di::NeedList Needs();
    void Inject(platform::di::Container& container) override;

    void Initialize() override {}
    void Dispose() override;
    void Tick(float deltaTime) override;
    bool Remove(int id) override;
    std::shared_ptr<IPersonController> Find(int id) const override;
    std::vector<std::shared_ptr<IPersonController>> FindAll(const Filter& filter) const override;
    std::shared_ptr<IPersonController> FindFirst(const Filter& filter) const override;
    void Reserve(int persons) override;

    int Count() const { return _count; }
    // Persons made while the system lived: the next id.
    int MadeCount() const { return _lastGeneratedId; }
    int MovingCount() const;

protected:
    std::shared_ptr<IPersonController> CreatePerson(const Maker& maker) override;

private:
    struct Entry {
        int id;
        std::shared_ptr<IPersonController> person;
    };
    // In id order (ids only grow, so a new person goes last); a removal during the tick leaves a
    // hole that the tick's end closes.
    std::vector<Entry> _people;
    std::vector<std::shared_ptr<IPersonController>> _removedWhileTicking;
    bool _ticking = false;
    int _count = 0;
    int _reserved = 0;

    std::vector<Entry>::iterator FindEntry(int id);
    std::vector<Entry>::const_iterator FindEntry(int id) const;
    std::weak_ptr<platform::di::Container> _container;
    int _lastGeneratedId = 0;
};

} // namespace scene
