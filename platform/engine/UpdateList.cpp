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

size_t UpdateList::ChunkFor(const Component* c) const
{
    size_t lo = 0;
    size_t hi = chunks_.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (Before(last_[mid], c)) lo = mid + 1;
        else hi = mid;
    }
    return lo < chunks_.size() ? lo : chunks_.size() - 1;
}

std::unique_ptr<UpdateList::Chunk> UpdateList::NewChunk()
{
    if (spare_.empty()) return std::make_unique<Chunk>();
    std::unique_ptr<Chunk> chunk = std::move(spare_.back());
    spare_.pop_back();
    chunk->count = 0;
    return chunk;
}

void UpdateList::Insert(Component* c)
{
    if (chunks_.empty()) {
        chunks_.push_back(NewChunk());
        chunks_[0]->items[0] = c;
        chunks_[0]->count = 1;
        last_.push_back(KeyOf(c));
        return;
    }
    size_t ci = ChunkFor(c);
    if (chunks_[ci]->count == kChunk) {
        // Split in halves; the entry then goes to whichever half it belongs in.
        auto second = NewChunk();
        Chunk& first = *chunks_[ci];
        const uint32_t keep = kChunk / 2;
        second->count = first.count - keep;
        std::memcpy(second->items, first.items + keep, second->count * sizeof(Component*));
        first.count = keep;
        chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(ci) + 1, std::move(second));
        last_.insert(last_.begin() + static_cast<std::ptrdiff_t>(ci) + 1, last_[ci]);
        NoteLast(ci);
        if (Less(first.items[keep - 1], c)) ++ci;
    }
    Chunk& k = *chunks_[ci];
    Component** at = std::upper_bound(k.items, k.items + k.count, c, Less);
    std::memmove(at + 1, at, static_cast<size_t>(k.items + k.count - at) * sizeof(Component*));
    *at = c;
    ++k.count;
    if (at == k.items + k.count - 1) NoteLast(ci);
}

bool UpdateList::Remove(Component* c)
{
    if (chunks_.empty()) return false;
    const size_t ci = ChunkFor(c);
    Chunk& k = *chunks_[ci];
    Component** end = k.items + k.count;
    for (Component** at = std::lower_bound(k.items, end, c, Less); at != end && !Less(c, *at); ++at) {
        if (*at != c) continue;
        std::memmove(at, at + 1, static_cast<size_t>(end - at - 1) * sizeof(Component*));
        if (--k.count == 0) {
            if (spare_.size() < 4) spare_.push_back(std::move(chunks_[ci]));
            chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(ci));
            last_.erase(last_.begin() + static_cast<std::ptrdiff_t>(ci));
        } else if (at == end - 1) {
            NoteLast(ci);
        }
        return true;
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
    ForEach([](Component* c) { c->listKey_ = c->gameObject_->orderKey_; });
    for (size_t i = 0; i < chunks_.size(); ++i) NoteLast(i);
}

} // namespace platform::engine
