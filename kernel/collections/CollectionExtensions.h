#pragma once

#include "platform/engine/Random.h"

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace kernel {

// Searches over id-keyed maps in their own enumeration order. Any map whose iteration yields
// (key, value) pairs works, ordered maps included.

template <class Map, class Pred>
auto FindKey(const Map& dictionary, Pred predicate) -> std::decay_t<decltype(dictionary.begin()->first)>
{
    for (const auto& [key, value] : dictionary)
        if (predicate(value)) return key;
    return {};
}

// The value under FindKey. A found key equal to the key type's default counts as no match, so an
// entry under key 0 (or "") is never returned.
template <class Map, class Pred>
auto FindValue(const Map& dictionary, Pred predicate) -> const std::decay_t<decltype(dictionary.begin()->second)>*
{
    using Key = std::decay_t<decltype(dictionary.begin()->first)>;
    for (const auto& [key, value] : dictionary) {
        if (!predicate(value)) continue;
        if (key == Key{}) return nullptr;
        return &value;
    }
    return nullptr;
}

template <class Map, class Pred>
auto FindAllKeys(const Map& dictionary, Pred predicate)
{
    std::vector<std::decay_t<decltype(dictionary.begin()->first)>> keys;
    for (const auto& [key, value] : dictionary)
        if (predicate(value)) keys.push_back(key);
    return keys;
}

template <class Map, class Pred>
auto FindAllValues(const Map& dictionary, Pred predicate)
{
    std::vector<std::decay_t<decltype(dictionary.begin()->second)>> values;
    for (const auto& [key, value] : dictionary)
        if (predicate(value)) values.push_back(value);
    return values;
}

// A key drawn uniformly with the engine's shared generator; the default key when empty.
template <class Map>
auto GetRandomKey(const Map& dictionary) -> std::decay_t<decltype(dictionary.begin()->first)>
{
    if (dictionary.empty()) return {};
    int n = platform::engine::Random::Shared().Range(0, static_cast<int>(dictionary.size()));
    auto it = dictionary.begin();
    std::advance(it, n);
    return it->first;
}

template <class Map>
auto GetRandomValue(const Map& dictionary) -> const std::decay_t<decltype(dictionary.begin()->second)>*
{
    if (dictionary.empty()) return nullptr;
    int n = platform::engine::Random::Shared().Range(0, static_cast<int>(dictionary.size()));
    auto it = dictionary.begin();
    std::advance(it, n);
    return &it->second;
}

template <class List>
auto GetRandom(const List& list) -> const std::decay_t<decltype(*list.begin())>*
{
    if (list.empty()) return nullptr;
    int n = platform::engine::Random::Shared().Range(0, static_cast<int>(list.size()));
    auto it = list.begin();
    std::advance(it, n);
    return &*it;
}

// A lazily shuffled view: every enumeration copies the source as it is then and shuffles the copy
// (Fisher-Yates from the last index down to 1), so elements added before enumeration are seen and
// each enumeration reshuffles.
template <class Source>
class ShuffledSequence {
public:
    using Value = std::decay_t<decltype(*std::declval<const Source&>().begin())>;

    ShuffledSequence(const Source& source, platform::engine::Random& rng) : _source(&source), _rng(&rng) {}

    std::vector<Value> Enumerate() const
    {
        std::vector<Value> items(_source->begin(), _source->end());
        for (int i = static_cast<int>(items.size()) - 1; i >= 1; --i) {
            int j = _rng->Range(0, i + 1);
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
        }
        return items;
    }

private:
    const Source* _source;
    platform::engine::Random* _rng;
};

template <class Source>
ShuffledSequence<Source> Shuffle(const Source& source, platform::engine::Random& rng)
{
    return ShuffledSequence<Source>(source, rng);
}

} // namespace kernel
