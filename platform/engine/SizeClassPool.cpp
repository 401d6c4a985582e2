#include "platform/engine/SizeClassPool.h"

#include <cstdint>
#include <new>

namespace platform::engine::detail {

void* SizeClassPool::Allocate(std::size_t size)
{
    const std::size_t total = size + kHeader;
    const std::size_t cls = ClassOf(total);
    std::byte* block = nullptr;
    SizeClassPool* owner = this;
    if (cls >= kClasses) {
        block = static_cast<std::byte*>(::operator new(total));
        owner = nullptr;
    } else {
        std::lock_guard<std::mutex> lock(mutex_);
        if (FreeBlock* b = free_[cls]) {
            free_[cls] = b->next;
            block = reinterpret_cast<std::byte*>(b);
        } else {
            // A block larger than four lines takes whole lines, so an object lies across lines the
            // same way in every block of its class: the fields a hot loop reads together (a
            // transform's pose marks, positions and parent) then share one line in each object
            // instead of straddling two in every other one. At most an eighth more memory.
            std::size_t bytes = (cls + 1) * kGranule;
            if (bytes > 4 * kLine) bytes = (bytes + kLine - 1) / kLine * kLine;
            Bump& bump = bump_[cls];
            if (bump.left < bytes) {
                chunks_.push_back(std::make_unique<std::byte[]>(kChunk + kLine));
                std::byte* start = chunks_.back().get();
                const auto misalign = reinterpret_cast<std::uintptr_t>(start) % kLine;
                bump.next = misalign == 0 ? start : start + (kLine - misalign);
                bump.left = kChunk;
            }
            block = bump.next;
            bump.next += bytes;
            bump.left -= bytes;
        }
    }
    ::new (block) Header{owner, cls};
    return block + kHeader;
}

void SizeClassPool::Free(void* p) noexcept
{
    if (p == nullptr) return;
    std::byte* block = static_cast<std::byte*>(p) - kHeader;
    const Header header = *reinterpret_cast<const Header*>(block);
    if (header.pool == nullptr) {
        ::operator delete(block);
        return;
    }
    header.pool->Release(block, header.sizeClass);
}

void SizeClassPool::Release(std::byte* block, std::size_t sizeClass) noexcept
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto* b = reinterpret_cast<FreeBlock*>(block);
    b->next = free_[sizeClass];
    free_[sizeClass] = b;
}

} // namespace platform::engine::detail
