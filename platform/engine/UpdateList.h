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
// costs. A chunk's entries may start anywhere in its arrays, so an insertion or removal moves
// whichever side of its place is shorter: a quarter of a chunk on average instead of half. Not changed while it is walked: the world queues edits and applies them between walks.
class UpdateList {
public:
    static constexpr uint32_t kChunk = 32;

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
            Component* const* items = chunk->items + chunk->begin;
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
    // The chunk keeps its entries' object keys alone: an insertion or removal moves half a chunk of
    // them, and that many fewer lines to move pays for reading a component's ordinal on a tie
    // (between components of one object, which are few).
    struct Chunk {
        // The entries are [begin, begin + count) of both arrays.
        uint32_t begin = 0;
        uint32_t count = 0;
        uint64_t keys[kChunk];
        Component* items[kChunk];
    };
    static bool Less(const Key& a, const Key& b) { return a.key != b.key ? a.key < b.key : a.ordinal < b.ordinal; }
    static Key KeyOf(const Component* c) { return Key{c->listKey_, c->listOrdinal_}; }
    // A listed component's key and ordinal are the ones it was inserted under until it is removed.
    static Key KeyAt(const Chunk& chunk, uint32_t i)
    {
        return Key{chunk.keys[chunk.begin + i], chunk.items[chunk.begin + i]->listOrdinal_};
    }
    // First chunk whose last key is not below `key`: the first that can hold an entry under it.
    size_t FirstChunkWith(uint64_t key) const;
    // First chunk whose last entry is not before `k` (the chunk it belongs in), or the last chunk.
    size_t ChunkFor(const Key& k) const;

    std::unique_ptr<Chunk> NewChunk();
    void NoteLast(size_t ci) { last_[ci] = chunks_[ci]->keys[chunks_[ci]->begin + chunks_[ci]->count - 1]; }

    std::vector<std::unique_ptr<Chunk>> chunks_;
    // Each chunk's last key, so finding a chunk reads one small array: of keys alone, since the
    // lines its search touches come from memory after every frame's walk, and a tie (components of
    // one object at a chunk's end) reads the chunk's last ordinal instead.
    std::vector<uint64_t> last_;
    // Emptied chunks, kept for the next split: a list whose entries drain at one end and grow at
    // the other (a pool's parking spot) would otherwise allocate every few frames, and a batch of
    // moves (a pool's views taken out at once) drains chunks before it splits others. Every one is
    // kept, as a vector keeps its room, and they are made ahead (see NewChunk).
    std::vector<std::unique_ptr<Chunk>> spare_;
};

} // namespace platform::engine
