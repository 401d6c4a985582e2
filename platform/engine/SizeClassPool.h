#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform::engine::detail {

// Size-classed free lists over bump-allocated chunks, one chunk in use per size class. Blocks of
// one class allocated one after another sit next to each other even when other sizes are
// allocated in between, so objects made together (the components of one type in a populated
// scene, made alternately with their transforms; the frames of routines started in one go) are
// walked in memory order later.
//
// A block carries no header: the chunk it lies in names its class. The walks that made the
// objects contiguous then stream nothing but the objects, and a chunk's blocks start where the
// chunk does, so a line-sized object is exactly one line. Releasing a block never relies on the
// size a caller passes (g++ 12 does not always pass a coroutine frame's sized delete the size it
// allocated). Sizes over the largest class go to the global heap and come back through Free all
// the same.
//
// Blocks are aligned as operator new aligns them; over-aligned types must not come here. Chunks are
// given back only when the pool is destroyed, so a pool serving the whole process is never
// destroyed: blocks may be released during static destruction. Thread-safe.
class SizeClassPool {
public:
    SizeClassPool() = default;
    SizeClassPool(const SizeClassPool&) = delete;
    SizeClassPool& operator=(const SizeClassPool&) = delete;
    ~SizeClassPool();

    void* Allocate(std::size_t size);
    // Any block this pool handed out, or null.
    void Free(void* p) noexcept;

    static constexpr std::size_t kAlignment = alignof(std::max_align_t);
    static constexpr std::size_t kLargestPooled = 512;

private:
    static constexpr std::size_t kGranule = kAlignment;
    static constexpr std::size_t kClasses = kLargestPooled / kGranule;
    static constexpr std::size_t kChunk = 64 * 1024;
    static constexpr std::size_t kLine = 64;
    static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

    struct FreeBlock {
        FreeBlock* next;
    };
    struct Bump {
        std::byte* next = nullptr;
        std::size_t left = 0;
    };
    struct Chunk {
        std::uintptr_t base;
        std::size_t sizeClass;
    };

    std::mutex mutex_;
    FreeBlock* free_[kClasses] = {};
    Bump bump_[kClasses];
    std::vector<Chunk> chunks_;  // by address
};

// Sanitizer builds use the global heap, so that misuse of pooled objects is still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPoolAllocations = false;
#else
inline constexpr bool kPoolAllocations = true;
#endif

} // namespace platform::engine::detail
