#pragma once

// Replaces the program's global operator new so that a benchmark can count heap allocations. Include it
// in exactly one file of a benchmark program. The replacement hands out malloc memory, which GCC cannot
// tell when it sees new paired with free, hence the pragma.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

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

} // namespace bench

void* operator new(std::size_t size)
{
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++bench::t_allocations;
    if (auto hook = bench::g_onAllocation.load(std::memory_order_relaxed)) hook(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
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
