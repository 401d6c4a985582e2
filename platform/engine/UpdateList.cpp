#include "platform/engine/UpdateList.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/GameObject.h"

namespace platform::engine {

size_t UpdateList::size() const
{
    size_t n = 0;
    for (const auto& c : chunks_) n += c->count;
    return n;
}

size_t UpdateList::FirstChunkWith(uint64_t key) const
{
    return static_cast<size_t>(std::lower_bound(last_.begin(), last_.end(), key) - last_.begin());
}

size_t UpdateList::ChunkFor(const Key& k) const
{
    // Object keys alone decide each step; only a tie (components of one object) reads ordinals.
    const size_t n = last_.size();
    size_t lo = FirstChunkWith(k.key);
    while (lo < n && last_[lo] == k.key && Less(KeyAt(*chunks_[lo], chunks_[lo]->count - 1), k)) ++lo;
    return lo < n ? lo : n - 1;
}

std::unique_ptr<UpdateList::Chunk> UpdateList::NewChunk()
{
    if (spare_.empty()) {
        // Out of chunks: the list doubles what it holds, as a vector's room grows, so that a list
        // growing past its size at load (objects made then, listed at the next walk) takes the heap
        // seldom. Its arrays get room for every chunk held: using or keeping one never allocates.
        const size_t held = 2 * std::max<size_t>(chunks_.size(), 1);
        chunks_.reserve(held);
        last_.reserve(held);
        spare_.reserve(held);
        while (chunks_.size() + spare_.size() + 1 < held) spare_.push_back(std::make_unique<Chunk>());
        return std::make_unique<Chunk>();
    }
    std::unique_ptr<Chunk> chunk = std::move(spare_.back());
    spare_.pop_back();
    chunk->begin = 0;
    chunk->count = 0;
    return chunk;
}

void UpdateList::Insert(Component* c)
{
    const Key key = KeyOf(c);
    if (chunks_.empty()) {
        chunks_.push_back(NewChunk());
        chunks_[0]->keys[0] = key.key;
        chunks_[0]->items[0] = c;
        chunks_[0]->count = 1;
        last_.push_back(key.key);
        return;
    }
    size_t ci = ChunkFor(key);
    if (chunks_[ci]->count == kChunk) {
        // Split in halves; the entry then goes to whichever half it belongs in.
        auto second = NewChunk();
        Chunk& first = *chunks_[ci];
        const uint32_t keep = kChunk / 2;
        second->count = first.count - keep;
        std::memcpy(second->keys, first.keys + first.begin + keep, second->count * sizeof(uint64_t));
        std::memcpy(second->items, first.items + first.begin + keep, second->count * sizeof(Component*));
        first.count = keep;
        chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(ci) + 1, std::move(second));
        last_.insert(last_.begin() + static_cast<std::ptrdiff_t>(ci) + 1, last_[ci]);
        NoteLast(ci);
        if (Less(KeyAt(first, keep - 1), key)) ++ci;
    }
    Chunk& k = *chunks_[ci];
    uint64_t* keys = k.keys + k.begin;
    Component** items = k.items + k.begin;
    uint32_t at = static_cast<uint32_t>(std::upper_bound(keys, keys + k.count, key.key) - keys);
    while (at > 0 && keys[at - 1] == key.key && items[at - 1]->listOrdinal_ > key.ordinal) --at;
    const uint32_t tail = k.count - at;
    // The shorter side moves, if there is room on that side; there is on one of them.
    const bool roomAfter = k.begin + k.count < kChunk;
    if (k.begin > 0 && (at < tail || !roomAfter)) {
        std::memmove(keys - 1, keys, at * sizeof(uint64_t));
        std::memmove(items - 1, items, at * sizeof(Component*));
        --k.begin;
        --keys;
        --items;
    } else {
        std::memmove(keys + at + 1, keys + at, tail * sizeof(uint64_t));
        std::memmove(items + at + 1, items + at, tail * sizeof(Component*));
    }
    keys[at] = key.key;
    items[at] = c;
    ++k.count;
    if (tail == 0) last_[ci] = key.key;
    c->listChunkHint_ = static_cast<uint32_t>(ci);
}

bool UpdateList::Remove(Component* c)
{
    // By key alone: entries under one key (components of one object) may run over into the chunks
    // after the first that holds it, so those are looked at too, and no ordinal is read.
    const uint64_t key = c->listKey_;
    // The chunk it was put in, if that is still the first chunk that can hold its key (the one the
    // search would find): chunks split or emptied since, or another list's chunk, fail the test.
    size_t first = c->listChunkHint_;
    if (!(first < last_.size() && last_[first] >= key && (first == 0 || last_[first - 1] < key)))
        first = FirstChunkWith(key);
    for (size_t ci = first; ci < chunks_.size(); ++ci) {
        Chunk& k = *chunks_[ci];
        uint64_t* keys = k.keys + k.begin;
        Component** items = k.items + k.begin;
        // Every walk reads the items, so they are at hand where the keys may not be: the component
        // is looked for among them instead of searched for among the keys.
        for (uint32_t at = 0; at < k.count; ++at) {
            if (items[at] != c) continue;
            const uint32_t tail = k.count - at - 1;
            if (at < tail) {
                std::memmove(keys + 1, keys, at * sizeof(uint64_t));
                std::memmove(items + 1, items, at * sizeof(Component*));
                ++k.begin;
            } else {
                std::memmove(keys + at, keys + at + 1, tail * sizeof(uint64_t));
                std::memmove(items + at, items + at + 1, tail * sizeof(Component*));
            }
            if (--k.count == 0) {
                spare_.push_back(std::move(chunks_[ci]));
                chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(ci));
                last_.erase(last_.begin() + static_cast<std::ptrdiff_t>(ci));
            } else if (tail == 0) {
                NoteLast(ci);
            }
            return true;
        }
        if (last_[ci] != key) break;
    }
    return false;
}

std::vector<Component*> UpdateList::Flatten() const
{
    std::vector<Component*> out;
    out.reserve(size());
    ForEach([&](Component* c) { out.push_back(c); });
    return out;
}

void UpdateList::RefreshKeys()
{
    for (auto& chunk : chunks_)
        for (uint32_t i = chunk->begin; i < chunk->begin + chunk->count; ++i) {
            Component* c = chunk->items[i];
            c->listKey_ = c->gameObject_->orderKey_;
            chunk->keys[i] = c->listKey_;
        }
    for (size_t i = 0; i < chunks_.size(); ++i) NoteLast(i);
}

} // namespace platform::engine
