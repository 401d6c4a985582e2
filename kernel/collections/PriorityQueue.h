/*
 * Hands out the smallest element first from a heap laid out in a vector, where the parent of slot
 * n is n / 2 and its children are 2n and 2n + 1. Enqueue moves larger parents down until the new
 * value fits, and Dequeue refills the root from the last slot. Occupied slots are 1 to _length,
 * and the rest are empty.
 */
#pragma once

#include "kernel/collections/CollectionExceptions.h"

#include <functional>
#include <optional>
#include <vector>

namespace kernel {

// A binary min-heap over a comparison (negative: the first comes out earlier), stored from index 1.
// It grows one slot at a time and keeps no first-in first-out order among equal elements.
template <class T>
class PriorityQueue {
public:
    using Compare = std::function<int(const T&, const T&)>;

    // A size below 1 has no room for the unused slot 0, so it counts as 1.
    PriorityQueue(Compare compareFunction, int size)
        : _compare(std::move(compareFunction)), _queue(static_cast<std::size_t>(size < 1 ? 1 : size))
    {
    }

    // Parents are shifted into the gap and the value is stored once at the end, which saves a swap
    // per level. An equal parent stops the climb.
    PriorityQueue& Enqueue(T value)
    {
        // Slot 0 holds no element, so the storage is full when _length is one less than its size.
        // With size 1 and length 0 it grows to 2, making room for slot 1.
        if (_length == static_cast<int>(_queue.size()) - 1) _queue.resize(static_cast<std::size_t>(_length + 2));
        ++_length;
        int pos = _length;
        while (pos > 1 && _compare(value, *_queue[static_cast<std::size_t>(pos / 2)]) < 0) {
            _queue[static_cast<std::size_t>(pos)] = std::move(_queue[static_cast<std::size_t>(pos / 2)]);
            pos /= 2;
        }
        _queue[static_cast<std::size_t>(pos)] = std::move(value);
        return *this;
    }

    PriorityQueue& EnqueueArray(const std::vector<T>& values)
    {
        for (const auto& v : values) Enqueue(v);
        return *this;
    }

    // With 1, 3, 2, 5 in slots 1 to 4, this returns 1 and takes 5 out as the value to place. The
    // smaller child 2 moves up to slot 1, slot 3 has no children, and 5 lands there, leaving 2, 3,
    // 5.
    std::optional<T> Dequeue()
    {
        if (_length == 0) return std::nullopt;
        std::optional<T> first = std::move(_queue[1]);
        std::optional<T> last = std::move(_queue[static_cast<std::size_t>(_length)]);
        _queue[static_cast<std::size_t>(_length)].reset();
        --_length;
        // When the only element was removed, first already holds it and last is dropped.
        if (_length > 0) {
            int pos = 1;
            for (;;) {
                int child = pos * 2;
                if (child > _length) break;
                if (child + 1 <= _length && _compare(*_queue[static_cast<std::size_t>(child + 1)],
                                                     *_queue[static_cast<std::size_t>(child)]) < 0)
                    ++child;
                if (_compare(*_queue[static_cast<std::size_t>(child)], *last) >= 0) break;
                _queue[static_cast<std::size_t>(pos)] = std::move(_queue[static_cast<std::size_t>(child)]);
                pos = child;
            }
            _queue[static_cast<std::size_t>(pos)] = std::move(last);
        }
        return first;
    }

    std::optional<T> Peek() const { return _length == 0 ? std::nullopt : _queue[1]; }
    bool IsEmpty() const { return _length == 0; }
    int length() const { return _length; }
    int StorageSize() const { return static_cast<int>(_queue.size()); }

    PriorityQueue Clone() const { return *this; }

    // Drains a copy, so the result is in priority order and this queue keeps its elements.
    std::vector<T> ToArray() const
    {
        PriorityQueue copy = Clone();
        std::vector<T> out;
        while (auto v = copy.Dequeue()) out.push_back(std::move(*v));
        return out;
    }

    std::string ToString() const
    {
        std::string text = "[";
        bool first = true;
        for (const auto& v : ToArray()) {
            if (!first) text += ",";
            text += ElementText(v);
            first = false;
        }
        return text + "]";
    }

    // Drops the elements but keeps the storage, so the queue stays usable.
    void Clear()
    {
        for (auto& slot : _queue) slot.reset();
        _length = 0;
    }

    // One slot must remain because Enqueue's growth test counts on slot 0 being there; the queue
    // can be filled again afterwards.
    void Dispose()
    {
        _queue.assign(1, std::nullopt);
        _length = 0;
    }

private:
    Compare _compare;
    std::vector<std::optional<T>> _queue;
    int _length = 0;
};

} // namespace kernel
