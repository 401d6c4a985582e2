/*
 * Holds an ordered list of distinct elements next to a hash map that records a completeness mark
 * and an update time for each of them. Adding and removing change both containers together, while
 * the marking and expiry methods go through Node, which looks the element up in the map and throws
 * when it isn't there. Expiry is worked out on demand from the time provider, so nothing has to
 * run in the background.
 */
#pragma once

#include "kernel/collections/CollectionExceptions.h"
#include "kernel/collections/ITimeProvider.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kernel {

template <class T>
class IExpirableCollection {
public:
    virtual ~IExpirableCollection() = default;
    virtual bool IsExpired(const T& element) const = 0;
    virtual float LastUpdateTime(const T& element) const = 0;
    virtual void SetAsUpdated(const T& element) = 0;
    virtual int CalculateTimeToExpire(const T& element) const = 0;
};

template <class T>
class IPartialDataCollection {
public:
    virtual ~IPartialDataCollection() = default;
    virtual bool IsComplete(const T& element) const = 0;
    virtual bool IsPartial(const T& element) const = 0;
    virtual void SetAsPartial(const T& element) = 0;
    virtual void SetAsComplete(const T& element) = 0;
};

// Unique elements in order, each with a partial/complete mark and the time of its last update.
// Expired elements are never dropped: callers ask and refresh. The indexer is read-only, so every
// listed element has exactly one mark entry.
template <class T, class Hash = std::hash<T>>
class ExpirablePartialUniqueList : public IExpirableCollection<T>, public IPartialDataCollection<T> {
public:
    ExpirablePartialUniqueList(std::shared_ptr<ITimeProvider> timeProvider, int expirationDuration)
        : _timeProvider(std::move(timeProvider)), _expirationDuration(expirationDuration)
    {
    }

    void Add(const T& item) { Insert(static_cast<int>(_list.size()), item); }

    // The duplicate check comes first, so a rejected item leaves both containers unchanged. A new
    // element starts as partial and counts as updated now. The index may run from 0 to Count(),
    // and Count() itself appends, which is how Add uses it.
    void Insert(int index, const T& item)
    {
        if (_info.count(item) != 0)
            throw DuplicateItemException("Element " + ElementText(item) + " is already present in list.");
        _list.insert(_list.begin() + index, item);
        _info[item] = InfoNode{true, _timeProvider->Time()};
    }

    bool Remove(const T& item)
    {
        auto it = std::find(_list.begin(), _list.end(), item);
        if (it == _list.end()) return false;
        _list.erase(it);
        _info.erase(item);
        return true;
    }

    // The mark is erased first because the element in the list is the key for finding it. A bad
    // index throws from at() before either container changes.
    void RemoveAt(int index)
    {
        _info.erase(_list.at(static_cast<std::size_t>(index)));
        _list.erase(_list.begin() + index);
    }

    void Clear()
    {
        _list.clear();
        _info.clear();
    }

    // Answers from the hash map, while IndexOf has to scan the list, so this is the cheaper test
    // for membership.
    bool Contains(const T& item) const { return _info.count(item) != 0; }
    int IndexOf(const T& item) const
    {
        auto it = std::find(_list.begin(), _list.end(), item);
        return it == _list.end() ? -1 : static_cast<int>(it - _list.begin());
    }
    int Count() const { return static_cast<int>(_list.size()); }
    bool IsReadOnly() const { return false; }
    const T& operator[](int index) const { return _list.at(static_cast<std::size_t>(index)); }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    void SetAsPartial(const T& element) override { Node(element).isPartial = true; }
    void SetAsComplete(const T& element) override { Node(element).isPartial = false; }
    bool IsComplete(const T& element) const override { return !Node(element).isPartial; }
    bool IsPartial(const T& element) const override { return Node(element).isPartial; }

    // Restarts the expiry period but leaves the partial mark alone; a caller that has received
    // full data must also call SetAsComplete.
    void SetAsUpdated(const T& element) override { Node(element).lastUpdateTime = _timeProvider->Time(); }
    float LastUpdateTime(const T& element) const override { return static_cast<float>(Node(element).lastUpdateTime); }
    // Gives the time left in the provider's units, negative once overdue. An element updated at
    // 100 with a duration of 30 has 10 left at time 120 and 0 at time 130, which IsExpired already
    // counts as expired.
    int CalculateTimeToExpire(const T& element) const override
    {
        return Node(element).lastUpdateTime + _expirationDuration - _timeProvider->Time();
    }
    bool IsExpired(const T& element) const override { return CalculateTimeToExpire(element) <= 0; }

private:
    struct InfoNode {
        bool isPartial = true;
        int lastUpdateTime = 0;
    };

    // Queries and updates on an unlisted element throw here rather than creating an entry, which
    // operator[] on the map would do.
    InfoNode& Node(const T& element)
    {
        auto it = _info.find(element);
        if (it == _info.end()) throw ItemNotFoundException("Element " + ElementText(element) + " is not present in collection.");
        return it->second;
    }
    // Casting const away lets both overloads share one lookup; the non-const version changes
    // nothing itself.
    const InfoNode& Node(const T& element) const { return const_cast<ExpirablePartialUniqueList*>(this)->Node(element); }

    std::vector<T> _list;
    std::unordered_map<T, InfoNode, Hash> _info;
    std::shared_ptr<ITimeProvider> _timeProvider;
    int _expirationDuration;
};

} // namespace kernel
