#pragma once

// Replaces the program's global operator new so that a benchmark can count heap allocations. Include it
// in exactly one file of a benchmark program. The replacement hands out malloc memory, which GCC cannot
// tell when it sees new paired with free, hence the pragma.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include <pthread.h>

#include "platform/engine/JobSystem.h"

namespace bench {

inline std::atomic<long long> g_allocations{0};

// When set, called with the size of every allocation, on the thread that makes it: lets a benchmark find
// where a frame allocates (for example by recording the call stack). It must not allocate itself.
inline std::atomic<void (*)(std::size_t)> g_onAllocation{nullptr};

// Operator-new calls so far, on every thread.
inline long long Allocations()
{
    return g_allocations.load(std::memory_order_relaxed);
}

// Those of the calling thread alone: a booted game's server and HTTP threads allocate on their own time.
inline thread_local long long t_allocations = 0;
inline long long ThreadAllocations()
{
    return t_allocations;
}

// Those of the job system's workers, which run parts of the frame that the frame waits for.
inline std::atomic<long long> g_jobAllocations{0};
inline thread_local int t_threadKind = 0; // 0 not asked yet, 1 a job worker, 2 any other thread
inline bool OnJobWorker()
{
    if (t_threadKind == 0) {
        char name[16] = {};
        const bool worker = ::pthread_getname_np(::pthread_self(), name, sizeof name) == 0 &&
                            std::strcmp(name, platform::engine::ThreadPoolJobSystem::kWorkerThreadName) == 0;
        t_threadKind = worker ? 1 : 2;
    }
    return t_threadKind == 1;
}

// What a frame run on the calling thread allocates: that thread's allocations and the job workers'. The
// built-in server's and the HTTP client's threads are left out: they serve calls on their own time, and
// the frame never waits for them.
inline long long FrameAllocations()
{
    return t_allocations + g_jobAllocations.load(std::memory_order_relaxed);
}

} // namespace bench

void* operator new(std::size_t size)
{
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++bench::t_allocations;
    if (bench::OnJobWorker()) bench::g_jobAllocations.fetch_add(1, std::memory_order_relaxed);
    if (auto hook = bench::g_onAllocation.load(std::memory_order_relaxed)) hook(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
// Over-aligned types (a cache-line-aligned record, say) come through these, and count the same.
void* operator new(std::size_t size, std::align_val_t align)
{
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++bench::t_allocations;
    if (bench::OnJobWorker()) bench::g_jobAllocations.fetch_add(1, std::memory_order_relaxed);
    if (auto hook = bench::g_onAllocation.load(std::memory_order_relaxed)) hook(size);
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc takes a size that is a multiple of the alignment.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a + (size ? 0 : a))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align)
{
    return operator new(size, align);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
