#pragma once

#include "platform/json/OrderedMap.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace meta::statistics::Primary {

// Named counters of one kind in the order they were first written, as the save lists them.
// A name the game knows it will write can be expected: its text is made then, and its first write
// moves that text in instead of making it, so a counter's first write on an event's frame takes no
// heap. An expected name is no counter: it is not read, listed or saved until it is written.
template <class T>
class StatisticCounters {
public:
    const T* Find(const std::string& id) const
    {
        const auto at = LowerBound(id);
        return at != _byName.end() && _items[*at].first == id ? &_items[*at].second : nullptr;
    }

    void Set(const std::string& id, T value)
    {
        auto at = LowerBound(id);
        if (at != _byName.end() && _items[*at].first == id) {
            _items[*at].second = value;
            return;
        }
        const auto index = static_cast<std::uint32_t>(_items.size());
        std::string name = TakeExpected(id);
        // A name not expected grows the room when it would take what an expected one counts on.
        if (_items.size() + _expected.size() + 1 > _items.capacity()) {
            const auto offset = at - _byName.cbegin();
            const size_t room = std::max(_items.size() + _expected.size() + 1, 2 * _items.capacity());
            _items.reserve(room);
            _byName.reserve(room);
            at = _byName.cbegin() + offset;
        }
        _items.emplace_back(std::move(name), value);
        _byName.insert(at, index);
    }

    void Expect(const std::string& id)
    {
        if (Find(id) || std::find(_expected.begin(), _expected.end(), id) != _expected.end()) return;
        _expected.push_back(id);
        ReserveExpected();
    }

    // Room for every expected name beside the counters held (again after a load filled them).
    void ReserveExpected()
    {
        _items.reserve(_items.size() + _expected.size());
        _byName.reserve(_items.size() + _expected.size());
    }

    // The written counters; what is expected stays expected.
    void Clear()
    {
        _items.clear();
        _byName.clear();
    }

    void Fill(platform::json::OrderedMap<std::string, T>& out) const
    {
        for (const auto& [id, value] : _items) out.insert_or_assign(id, value);
    }

private:
    std::vector<std::uint32_t>::const_iterator LowerBound(const std::string& id) const
    {
        return std::lower_bound(_byName.begin(), _byName.end(), id,
                                [this](std::uint32_t index, const std::string& name) { return _items[index].first < name; });
    }

    std::string TakeExpected(const std::string& id)
    {
        const auto held = std::find(_expected.begin(), _expected.end(), id);
        if (held == _expected.end()) return id;
        std::string text = std::move(*held);
        *held = std::move(_expected.back());
        _expected.pop_back();
        return text;
    }

    std::vector<std::pair<std::string, T>> _items;
    // Indices into _items in the order of their names.
    std::vector<std::uint32_t> _byName;
    std::vector<std::string> _expected;
};

} // namespace meta::statistics::Primary
