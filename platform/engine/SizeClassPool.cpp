#include "platform/engine/SizeClassPool.h"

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
            const std::size_t bytes = (cls + 1) * kGranule;
            if (left_ < bytes) {
                chunks_.push_back(std::make_unique<std::byte[]>(kChunk));
                bump_ = chunks_.back().get();
                left_ = kChunk;
            }
            block = bump_;
            bump_ += bytes;
            left_ -= bytes;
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
