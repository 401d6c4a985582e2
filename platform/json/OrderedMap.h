/*
 * Stores entries in a vector and, for each key, its position in a hash index. The rule to keep is
 * that index_ holds exactly the keys of items_, each mapped to its current place. Insertions
 * therefore all go through try_emplace and single erasures through erase_at, while clear empties
 * both containers. Because the index holds positions and not pointers, it stays right when the
 * vector reallocates or the map is copied.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::json {

// A map that iterates in insertion order and looks keys up by hash.
// Entries live in a vector (so iteration is a plain walk); the index maps each key to
// its position. Erasing shifts later entries, so it costs O(n); inserting and lookup
// are O(1). Iterators and references are invalidated by insertion and erasure, like a
// vector's. Keys must not be changed through iterators.
template<class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using size_type = std::size_t;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items)
    {
        // A key listed twice keeps its first place but takes the last value: {a,1}, {b,2}, {a,3}
        // gives a=3, b=2.
        for (const auto& item : items)
            insert_or_assign(item.first, item.second);
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    const_iterator cbegin() const { return items_.begin(); }
    const_iterator cend() const { return items_.end(); }

    size_type size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear()
    {
        items_.clear();
        index_.clear();
    }
    void reserve(size_type n)
    {
        items_.reserve(n);
        index_.reserve(n);
    }

    iterator find(const K& key)
    {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : items_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const
    {
        auto it = index_.find(key);
        return it == index_.end() ? items_.end() : items_.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    size_type count(const K& key) const { return index_.count(key); }

    V& at(const K& key)
    {
        // Unlike operator[], a missing key throws and adds nothing.
        auto it = find(key);
        if (it == end())
            throw std::out_of_range("OrderedMap::at: no such key");
        return it->second;
    }
    const V& at(const K& key) const
    {
        auto it = find(key);
        if (it == end())
            throw std::out_of_range("OrderedMap::at: no such key");
        return it->second;
    }

    // A missing key is appended with a value-initialized V (0 for an int), so V must be
    // constructible without arguments, and even a lookup can invalidate iterators.
    V& operator[](const K& key) { return try_emplace(key).first->second; }

    template<class... Args>
    std::pair<iterator, bool> try_emplace(const K& key, Args&&... args)
    {
        auto it = index_.find(key);
        // For a key already present the arguments are not touched, which insert_or_assign relies
        // on.
        if (it != index_.end())
            return {items_.begin() + static_cast<std::ptrdiff_t>(it->second), false};
        // The size before the append is the position the new entry will get.
        index_.emplace(key, items_.size());
        // Piecewise construction builds V in place from the arguments, including from none at all.
        items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                            std::forward_as_tuple(std::forward<Args>(args)...));
        return {items_.end() - 1, true};
    }
    template<class... Args>
    std::pair<iterator, bool> emplace(const K& key, Args&&... args) { return try_emplace(key, std::forward<Args>(args)...); }
    std::pair<iterator, bool> insert(const value_type& item) { return try_emplace(item.first, item.second); }
    std::pair<iterator, bool> insert(value_type&& item) { return try_emplace(item.first, std::move(item.second)); }

    template<class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value)
    {
        // Forwarding `value` twice is sound: try_emplace consumes it only when it inserts, and the
        // assignment below runs only when it did not.
        auto r = try_emplace(key, std::forward<M>(value));
        if (!r.second)
            r.first->second = std::forward<M>(value);
        return r;
    }

    size_type erase(const K& key)
    {
        auto it = index_.find(key);
        if (it == index_.end())
            return 0;
        // The position is passed by value, since erase_at destroys the index node that `it` refers
        // to.
        erase_at(it->second);
        return 1;
    }
    iterator erase(const_iterator pos)
    {
        // Taken before the erasure, which invalidates `pos`. The result points at the entry that
        // moved into the gap, or is end() if the last one was erased; `pos` itself must not be
        // end().
        std::size_t at = static_cast<std::size_t>(pos - items_.cbegin());
        erase_at(at);
        return items_.begin() + static_cast<std::ptrdiff_t>(at);
    }

    // Order counts: the same pairs inserted in a different order compare unequal.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    void erase_at(std::size_t at)
    {
        // The index entry goes first, because its key is read from the item about to be removed.
        index_.erase(items_[at].first);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        // Entries behind the gap have moved down by one. Erasing position 1 of a, b, c moves c
        // from 2 to 1, and its index must follow; erasing the last entry leaves nothing to
        // renumber.
        for (std::size_t i = at; i < items_.size(); ++i)
            index_[items_[i].first] = i;
    }

    std::vector<value_type> items_;
    std::unordered_map<K, std::size_t, Hash, Eq> index_;
};

} // namespace platform::json
