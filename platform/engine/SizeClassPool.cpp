#include "platform/engine/SizeClassPool.h"

#include <algorithm>
#include <new>

namespace platform::engine::detail {

SizeClassPool::~SizeClassPool()
{
    for (const Chunk& c : chunks_) ::operator delete(reinterpret_cast<void*>(c.base), std::align_val_t{kLine});
}

void* SizeClassPool::Allocate(std::size_t size)
{
    const std::size_t cls = ClassOf(size);
    if (cls >= kClasses) return ::operator new(size);
    std::lock_guard<std::mutex> lock(mutex_);
    if (FreeBlock* b = free_[cls]) {
        free_[cls] = b->next;
        return b;
    }
    // A block larger than four lines takes whole lines, so an object lies across lines the same
    // way in every block of its class: the fields a hot loop reads together (a transform's pose
    // marks, positions and parent) then share one line in each object instead of straddling two
    // in every other one. At most an eighth more memory.
    std::size_t bytes = (cls + 1) * kGranule;
    if (bytes > 4 * kLine) bytes = (bytes + kLine - 1) / kLine * kLine;
    Bump& bump = bump_[cls];
    if (bump.left < bytes) {
        // Room first, so that a throw never loses the chunk below.
        if (chunks_.size() == chunks_.capacity()) chunks_.reserve(2 * chunks_.size() + 8);
        // Line-aligned, so that blocks of a class lie across lines the same way in every chunk.
        auto* start = static_cast<std::byte*>(::operator new(kChunk, std::align_val_t{kLine}));
        const auto base = reinterpret_cast<std::uintptr_t>(start);
        chunks_.insert(std::upper_bound(chunks_.begin(), chunks_.end(), base,
                                        [](std::uintptr_t a, const Chunk& c) { return a < c.base; }),
                       Chunk{base, cls});
        bump.next = start;
        bump.left = kChunk;
    }
    std::byte* block = bump.next;
    bump.next += bytes;
    bump.left -= bytes;
    return block;
}

void SizeClassPool::Free(void* p) noexcept
{
    if (p == nullptr) return;
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = std::upper_bound(chunks_.begin(), chunks_.end(), address,
                                   [](std::uintptr_t a, const Chunk& c) { return a < c.base; });
        if (it != chunks_.begin() && address - (--it)->base < kChunk) {
            auto* b = static_cast<FreeBlock*>(p);
            b->next = free_[it->sizeClass];
            free_[it->sizeClass] = b;
            return;
        }
    }
    ::operator delete(p);  // larger than any class: it came from the global heap
}

} // namespace platform::engine::detail
