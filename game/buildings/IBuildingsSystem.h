#pragma once

#include "game/buildings/IBuildingController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::buildings {

// One registry of every building of the loaded city (ordinary, special and stations), by id.
class IBuildingsSystem {
public:
    using Predicate = std::function<bool(const IBuildingController&)>;

    virtual ~IBuildingsSystem() = default;
    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    // An ordinary building; none for an empty id or an id registered to another kind.
    virtual std::shared_ptr<IBuildingController> Create(const std::string& id, int32_t districtNumber) = 0;
    virtual void Remove(const std::string& id) = 0;
    virtual std::shared_ptr<IBuildingController> Find(const std::string& id) const = 0;
    virtual std::vector<std::shared_ptr<IBuildingController>> Find(const Predicate& predicate) const = 0;
    virtual std::shared_ptr<IBuildingController> FindFirst(const Predicate& predicate) const = 0;
    // Every registered building, in registry order.
    virtual std::vector<std::shared_ptr<IBuildingController>> All() const = 0;
    virtual size_t Count() const = 0;

    // The typed create of one kind T over its model R: a registered id answers its controller when it is
    // a T and none otherwise; a new one is made through the container, registered and initialised.
    template <class T, class R>
    std::shared_ptr<T> Create(const std::string& id, int32_t districtNumber)
    {
        if (id.empty()) return nullptr;
        if (auto existing = Find(id)) return std::dynamic_pointer_cast<T>(existing);
        std::shared_ptr<T> made = MakeController<T, R>(id, districtNumber);
        if (!made) return nullptr;
        Register(id, made);
        made->Initialize();
        return made;
    }

protected:
    virtual void Register(const std::string& id, std::shared_ptr<IBuildingController> building) = 0;
    virtual platform::di::Container* InjectionContainer() const = 0;

private:
    template <class T, class R>
    std::shared_ptr<T> MakeController(const std::string& id, int32_t districtNumber)
    {
        platform::di::Container* container = InjectionContainer();
        if (!container) return nullptr;
        auto model = std::make_shared<R>(id, districtNumber);
        return container->Instantiate<T>(model);
    }
};

} // namespace game::buildings
