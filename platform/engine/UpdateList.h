#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

namespace platform::engine {

// One update list (update, late update or fixed update): components in the order their key gives
// (object order key, then place among the object's components). Stored in chunks of a few dozen,
// each with its entries' keys beside them, so an insertion or removal searches and moves one small
// chunk's own arrays (never the components themselves), and a walk costs about what a flat array
// costs. Not changed while it is walked: the world queues edits and applies them between walks.
class UpdateList {
public:
    static constexpr uint32_t kChunk = 64;

    void Insert(Component* c);
    // Finds the component by the key it was inserted under; false when it is not here.
    bool Remove(Component* c);
    void Clear()
    {
        chunks_.clear();
        last_.clear();
        spare_.clear();
    }
    size_t size() const;

    // Calls fn(Component*) for each entry in order.
    template <class Fn>
    void ForEach(Fn&& fn) const
    {
        for (const auto& chunk : chunks_) {
            Component* const* items = chunk->items;
            const uint32_t n = chunk->count;
            for (uint32_t i = 0; i < n; ++i) fn(items[i]);
        }
    }
    std::vector<Component*> Flatten() const;
    // After the objects' keys were renumbered (order unchanged): takes each entry's key from its object.
    void RefreshKeys();

private:
    struct Key {
        uint64_t key;
        uint32_t ordinal;
    };
    struct Chunk {
        uint32_t count = 0;
        Key keys[kChunk];
        Component* items[kChunk];
    };
    static bool Less(const Key& a, const Key& b) { return a.key != b.key ? a.key < b.key : a.ordinal < b.ordinal; }
    static Key KeyOf(const Component* c) { return Key{c->listKey_, c->listOrdinal_}; }
    // First chunk whose last entry is not before `k` (the chunk it belongs in), or the last chunk.
    size_t ChunkFor(const Key& k) const;

    std::unique_ptr<Chunk> NewChunk();
    void NoteLast(size_t ci) { last_[ci] = chunks_[ci]->keys[chunks_[ci]->count - 1]; }

    std::vector<std::unique_ptr<Chunk>> chunks_;
    // Each chunk's last key, so finding a chunk reads one small array.
    std::vector<Key> last_;
    // Emptied chunks, kept for the next split: a list whose entries drain at one end and grow at
    // the other (a pool's parking spot) would otherwise allocate every few frames.
    std::vector<std::unique_ptr<Chunk>> spare_;
};

} // namespace platform::engine
