/*
 * Defines the registry contract that the warehouses share, and the filtered view that its
 * predicate lookup returns. The view copies nothing: it points at the warehouse's map and holds
 * the filter, and its iterators point at both. A view must therefore not outlive its warehouse,
 * nor an iterator its view. Plain enumeration goes through Entities, so an implementation supplies
 * the map and gets begin, end and Count from it.
 */
#pragma once

#include "platform/json/OrderedMap.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace server::gamedata {

// The registered entities, in registration order, that a filter accepts. Lazy: the filter runs while
// the sequence is walked, and each walk starts afresh.
template <class T>
class FilteredEntities {
public:
    using Map = platform::json::OrderedMap<std::string, std::shared_ptr<T>>;
    using Filter = std::function<bool(const std::shared_ptr<T>&)>;

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        iterator() = default;
        iterator(typename Map::const_iterator at, typename Map::const_iterator end, const Filter* filter)
            : _at(at), _end(end), _filter(filter)
        {
            // Skipping at construction puts begin() on an accepted entity. With a, b, c registered
            // and only c accepted, begin() lands on c and one increment reaches the end.
            Skip();
        }
        reference operator*() const { return _at->second; }
        pointer operator->() const { return &_at->second; }
        iterator& operator++()
        {
            ++_at;
            Skip();
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        // Only positions are compared, so iterators are comparable only within walks of the same
        // map.
        friend bool operator==(const iterator& a, const iterator& b) { return a._at == b._at; }

    private:
        // The end test comes first because the end position has no entity to hand to the filter.
        // An empty filter accepts everything.
        void Skip()
        {
            while (_at != _end && _filter && *_filter && !(*_filter)(_at->second)) ++_at;
        }
        typename Map::const_iterator _at{};
        typename Map::const_iterator _end{};
        // Points into the view that made the iterator; null only in a default-constructed
        // iterator.
        const Filter* _filter = nullptr;
    };

    FilteredEntities(const Map& map, Filter filter) : _map(&map), _filter(std::move(filter)) {}
    iterator begin() const { return iterator(_map->begin(), _map->end(), &_filter); }
    iterator end() const { return iterator(_map->end(), _map->end(), &_filter); }

private:
    const Map* _map;
    Filter _filter;
};

// The registry of the live entities of one kind, by id. Operations in slot order.
template <class T>
class IWarehouse {
public:
    using Ptr = std::shared_ptr<T>;
    using Map = platform::json::OrderedMap<std::string, Ptr>;

    virtual ~IWarehouse() = default;
    virtual void Register(const std::string& id, Ptr entity) = 0;
    virtual void Unregister(const std::string& id) = 0;
    virtual void RegisterAndResolve(const std::string& id, Ptr entity) = 0;
    // Gives null for an unknown id, which resolving code takes as "not registered yet".
    virtual Ptr Find(const std::string& id) const = 0;
    virtual FilteredEntities<T> Find(std::function<bool(const Ptr&)> filter) const = 0;
    virtual void Clear() = 0;
    virtual bool ResolveReferences(const std::string& id) = 0;
    virtual bool ResolveReferences(const Ptr& entity) = 0;
    virtual bool ResolveAllReferences() = 0;
    virtual bool ResolvePending() = 0;
    virtual bool ResolveFailed() = 0;

    // Enumerating a warehouse yields its entities in registration order.
    virtual const Map& Entities() const = 0;
    // These let a warehouse be used in a range-for, where each element is a pair of id and entity.
    typename Map::const_iterator begin() const { return Entities().begin(); }
    typename Map::const_iterator end() const { return Entities().end(); }
    // Counts entities still waiting for their references too.
    std::size_t Count() const { return Entities().size(); }
};

} // namespace server::gamedata
