/*
 * Stores entities by id and links them to one another as their targets arrive. Registration puts
 * an entity both in the dictionary and in the pending queue, and a resolution pass takes it out of
 * the queue once ResolveEntity accepts it. Derived warehouses supply only ResolveEntity; queueing
 * and retrying stay here. ResolveEntity may run many times on the same entity, so an override must
 * tolerate links it has already made.
 */
#pragma once

#include "kernel/collections/LinkedQueue.h"
#include "platform/engine/Log.h"
#include "server/gamedata/warehouses/IWarehouse.h"

#include <string>
#include <utility>

namespace server::gamedata {

// The base of every warehouse. Entities may name others not registered yet; such an entity stays in
// the pending queue (FailedElements) and is resolved again by later passes.
template <class T>
class DataWarehouse : public IWarehouse<T> {
public:
    using typename IWarehouse<T>::Ptr;
    using typename IWarehouse<T>::Map;

    explicit DataWarehouse(std::string typeName) : _typeName(std::move(typeName)) {}

    void Register(const std::string& id, Ptr entity) override { DoRegister(id, std::move(entity)); }

    void Unregister(const std::string& id) override
    {
        auto it = dictionary.find(id);
        if (it == dictionary.end()) {
            platform::engine::Log::Warning("#Warehouse# Model elemen with id " + id + " is not registered in the warehouse " +
                                           _typeName);
            return;
        }
        // The copy keeps the entity at hand after the erase, which invalidates the iterator; the
        // queue is searched by entity, not by id.
        Ptr entity = it->second;
        dictionary.erase(id);
        FailedElements.Remove(entity);
    }

    void RegisterAndResolve(const std::string& id, Ptr entity) override
    {
        // With an id already taken, the new entity is dropped and the next line resolves the one
        // registered earlier.
        DoRegister(id, std::move(entity));
        ResolveReferences(id);
    }

    Ptr Find(const std::string& id) const override
    {
        auto it = dictionary.find(id);
        return it == dictionary.end() ? nullptr : it->second;
    }
    FilteredEntities<T> Find(std::function<bool(const Ptr&)> filter) const override
    {
        return FilteredEntities<T>(dictionary, std::move(filter));
    }

    void Clear() override
    {
        dictionary.clear();
        // The queue shares ownership, so leaving it filled would keep removed entities alive and
        // retry them later.
        FailedElements.Clear();
    }

    bool ResolveReferences(const std::string& id) override
    {
        auto it = dictionary.find(id);
        if (it == dictionary.end()) return false;
        Ptr entity = it->second;
        if (ResolveEntity(entity)) {
            FailedElements.Remove(entity);
            // The others are retried here because one of them may have been waiting for this
            // entity; their outcome does not change the answer.
            ResolveFailed();
            return true;
        }
        return ResolveFailed();
    }
    // Works on the entity directly: it need not be registered, and the pending queue is left as it
    // was.
    bool ResolveReferences(const Ptr& entity) override { return ResolveEntity(entity); }

    bool ResolveAllReferences() override
    {
        // The queue is rebuilt from the dictionary, so an entity already pending does not end up
        // in it twice.
        FailedElements.Clear();
        bool all = true;
        for (const auto& [id, entity] : dictionary) {
            if (!ResolveEntity(entity)) {
                FailedElements.Enqueue(entity);
                all = false;
            }
        }
        return all ? true : ResolveFailed();
    }

    // At most two passes; what stays unresolved waits for a later resolution.
    bool ResolvePending() override { return ResolveFailed() ? true : ResolveFailed(); }

    bool ResolveFailed() override
    {
        // The count is taken before the loop because failures go back to the end of the same
        // queue; looping until empty would never finish with an unresolvable entity. With A, B, C
        // pending and only B failing, three turns leave B queued and return false. An empty queue
        // returns true.
        const int pending = FailedElements.Count();
        bool all = true;
        for (int i = 0; i < pending; ++i) {
            auto entity = FailedElements.Dequeue();
            if (!entity) break;
            if (!ResolveEntity(*entity)) {
                FailedElements.Enqueue(std::move(*entity));
                all = false;
            }
        }
        return all;
    }

    const Map& Entities() const override { return dictionary; }
    const std::string& TypeName() const { return _typeName; }

    kernel::LinkedQueue<Ptr> FailedElements;

protected:
    // The overridable registration that RegisterAndResolve goes through.
    virtual void DoRegister(const std::string& id, Ptr entity)
    {
        // The map gets a copy of the pointer so that the original can still be moved into the
        // queue below.
        if (!dictionary.try_emplace(id, entity).second) {
            platform::engine::Log::Warning("#Warehouse# Model element with id " + id + " is already in warehouse " +
                                           _typeName);
            return;
        }
        FailedElements.Enqueue(std::move(entity));
    }
    // Resolves one entity's references; true when complete. The base has none to resolve.
    virtual bool ResolveEntity(const Ptr& entity)
    {
        (void)entity;
        return true;
    }

private:
    Map dictionary;
    std::string _typeName;
};

} // namespace server::gamedata
