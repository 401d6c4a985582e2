#pragma once

#include "platform/json/OrderedMap.h"

#include <string>
#include <utility>

namespace ornavik {

// The rules' text-keyed map: the JSON layer's insertion-ordered hashed map, with the few lookups the rules
// use. The order matters: the templates list is written in map order and the premium id is the last met.
template <class V>
class RuleMap : public platform::json::OrderedMap<std::string, V> {
    using Base = platform::json::OrderedMap<std::string, V>;

public:
    V* Find(const std::string& key)
    {
        auto it = Base::find(key);
        return it == Base::end() ? nullptr : &it->second;
    }
    const V* Find(const std::string& key) const
    {
        auto it = Base::find(key);
        return it == Base::end() ? nullptr : &it->second;
    }
    bool Contains(const std::string& key) const { return Base::contains(key); }
    // Replaces the value of a present key in place, keeping its position.
    V& Set(const std::string& key, V value) { return Base::insert_or_assign(key, std::move(value)).first->second; }
    bool Erase(const std::string& key) { return Base::erase(key) != 0; }
    void Clear() { Base::clear(); }
    std::size_t Size() const { return Base::size(); }
    bool Empty() const { return Base::empty(); }
};

} // namespace ornavik
