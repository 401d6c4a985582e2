#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace platform::engine {

// Original -> copy, for the objects and components of a tree being copied. References into the
// copied tree map to the copies; references outside it map to themselves.
// Filled once, then sealed; lookups are binary searches over a sorted array.
class ObjectRemap {
public:
    void Reserve(size_t n) { pairs_.reserve(n); }
    void Add(const Object* original, Object* copy)
    {
        pairs_.emplace_back(original, copy);
        sorted_ = false;
    }
    void Seal()
    {
        std::sort(pairs_.begin(), pairs_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        sorted_ = true;
    }

    Object* Map(Object* original) const
    {
        if (!sorted_) const_cast<ObjectRemap*>(this)->Seal();
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), original,
                                   [](const auto& p, const Object* o) { return p.first < o; });
        return it != pairs_.end() && it->first == original ? it->second : original;
    }
    template <class T>
    T* Map(T* original) const
    {
        if (!original) return nullptr;
        Object* o = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) o = original;
        else o = dynamic_cast<Object*>(original);
        if (!o) return original;
        Object* m = Map(o);
        if (m == o) return original;
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(m);
        else return dynamic_cast<T*>(m);
    }
    template <class T>
    Handle<T> Map(const Handle<T>& h) const
    {
        T* p = h.get();
        return p ? Handle<T>::From(Map(p)) : h;
    }
    bool Contains(const Object* original) const { return Map(const_cast<Object*>(original)) != original; }

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
    bool sorted_ = true;
};

} // namespace platform::engine
