#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::engine::detail {

// Size-classed free lists over bump-allocated chunks, one chunk in use per size class. Blocks of
// one class allocated one after another sit next to each other even when other sizes are
// allocated in between, so objects made together (the components of one type in a populated
// scene, made alternately with their transforms) are walked in memory order later. Chunks start
// on a cache line, so a 64-byte block is exactly one line. Chunks are never given back; a pool
// lives for the whole process, since blocks may be released during static destruction.
//
// Each block starts with a small header naming its size class, so releasing a block never relies
// on the size a caller passes (g++ 12 does not always pass a coroutine frame's sized delete the
// size it allocated). Thread-safe.
class SizeClassPool {
public:
    void* Allocate(std::size_t size);
    static void Free(void* p) noexcept;

    // Keeps blocks at the alignment operator new gives.
    static constexpr std::size_t kHeader = alignof(std::max_align_t);

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Header {
        SizeClassPool* pool;  // null: the block came from the global heap
        std::size_t sizeClass;
    };
    static_assert(sizeof(Header) <= kHeader);
    static constexpr std::size_t kGranule = 32;
    static constexpr std::size_t kClasses = 16;  // blocks up to 512 bytes
    static constexpr std::size_t kChunk = 64 * 1024;
    static constexpr std::size_t kLine = 64;
    static std::size_t ClassOf(std::size_t size) { return (size - 1) / kGranule; }
    void Release(std::byte* block, std::size_t sizeClass) noexcept;

    std::mutex mutex_;
    FreeBlock* free_[kClasses] = {};
    struct Bump {
        std::byte* next = nullptr;
        std::size_t left = 0;
    };
    Bump bump_[kClasses];
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

// Sanitizer builds use the global heap, so that misuse of pooled objects is still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPoolAllocations = false;
#else
inline constexpr bool kPoolAllocations = true;
#endif

} // namespace platform::engine::detail
