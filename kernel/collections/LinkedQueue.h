#pragma once

#include <algorithm>
#include <list>
#include <optional>

namespace kernel {

// A first-in first-out queue that can also drop any element.
template <class T>
class LinkedQueue {
public:
    void Enqueue(T t) { list.push_back(std::move(t)); }

    std::optional<T> Dequeue()
    {
        if (list.empty()) return std::nullopt;
        T front = std::move(list.front());
        list.pop_front();
        return front;
    }

    std::optional<T> Peek() const { return list.empty() ? std::nullopt : std::optional<T>(list.front()); }

    // Removes the first equal element.
    bool Remove(const T& t)
    {
        auto it = std::find(list.begin(), list.end(), t);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }

    void Clear() { list.clear(); }
    int Count() const { return static_cast<int>(list.size()); }

    std::list<T> list;
};

} // namespace kernel
